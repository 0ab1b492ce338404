// Writes the coast lines the map of harbours draws, in Tidora's own compact
// binary form, from Natural Earth's land as the pinned world-atlas package
// carries it (TopoJSON, quantised to a grid of 100,000 steps each way).
//
//   node generate.mjs OUTPUT_FILE
//
// Two levels of detail: Natural Earth's 1:50m land for the whole world and
// its 1:10m land for a closer look. Each polygon's rings (outer ones and
// holes alike; the map fills them with the odd-even rule) are stitched from
// their arcs and kept on the source's own grid, so nothing is lost. The
// layout (all numbers little-endian) is read by coasts/coast_data.cpp:
//
//   "TMAP" u32 version (1)
//   u8 length, the Natural Earth version as ASCII ("4.1.0")
//   u8 count of levels, per level (coarsest first):
//     u32 scale denominator in millions (50, 10)
//     f64 longitude step, latitude step, longitude origin, latitude origin
//         (degrees): a grid point (x, y) lies at origin + step * (x, y)
//     u32 count of rings, u32 byte length of the rings that follow
//     per ring: varint count of points (at least 3), then per point the
//         zigzag varint steps in x and in y from the ring's previous point
//         (the first from (0, 0))
//
// The whole is deflated with zlib.
import { readFileSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";
import { createRequire } from "node:module";

const [output] = process.argv.slice(2);
if (!output) {
  console.error("usage: node generate.mjs OUTPUT_FILE");
  process.exit(2);
}

const require = createRequire(import.meta.url);
const atlasDir = require.resolve("world-atlas/package.json").replace(/package\.json$/, "");
// The Natural Earth edition this world-atlas release is built from (its README).
const NATURAL_EARTH = "4.1.0";
const readme = readFileSync(atlasDir + "README.md", "utf8");
if (!readme.includes(`version ${NATURAL_EARTH}`)) {
  throw new Error(`world-atlas no longer says it carries Natural Earth ${NATURAL_EARTH}`);
}

// The rings of a topology's "land" object, as arrays of grid points.
function landRings(topology) {
  if (!topology.transform) {
    throw new Error("the topology is not quantised");
  }
  // Arcs are delta-coded in a quantised topology.
  const arcs = topology.arcs.map((arc) => {
    let x = 0;
    let y = 0;
    return arc.map(([dx, dy]) => [(x += dx), (y += dy)]);
  });
  const ring = (indices) => {
    const points = [];
    for (const index of indices) {
      const arc = index >= 0 ? arcs[index] : arcs[~index].slice().reverse();
      // Each arc after the first starts where the one before ended.
      for (let k = points.length === 0 ? 0 : 1; k < arc.length; ++k) {
        points.push(arc[k]);
      }
    }
    // The ring's closing point repeats its first; the reader closes it.
    const [fx, fy] = points[0];
    const [lx, ly] = points[points.length - 1];
    if (fx === lx && fy === ly) {
      points.pop();
    }
    return points;
  };
  const rings = [];
  for (const geometry of topology.objects.land.geometries) {
    const polygons = geometry.type === "Polygon" ? [geometry.arcs]
      : geometry.type === "MultiPolygon" ? geometry.arcs : [];
    for (const polygon of polygons) {
      for (const indices of polygon) {
        const points = ring(indices);
        if (points.length >= 3) {
          rings.push(points);
        }
      }
    }
  }
  return rings;
}

class Writer {
  constructor() {
    this.bytes = [];
  }
  u8(v) {
    this.bytes.push(v & 0xff);
  }
  u32(v) {
    for (let k = 0; k < 4; ++k) this.u8(v >>> (8 * k));
  }
  f64(v) {
    const b = Buffer.alloc(8);
    b.writeDoubleLE(v);
    this.bytes.push(...b);
  }
  varint(v) {
    while (v >= 0x80) {
      this.u8((v & 0x7f) | 0x80);
      v = Math.floor(v / 128);
    }
    this.u8(v);
  }
  zigzag(v) {
    this.varint(v >= 0 ? 2 * v : -2 * v - 1);
  }
}

const out = new Writer();
for (const c of "TMAP") out.u8(c.charCodeAt(0));
out.u32(1);
out.u8(NATURAL_EARTH.length);
for (const c of NATURAL_EARTH) out.u8(c.charCodeAt(0));
const levels = [["land-50m.json", 50], ["land-10m.json", 10]];
out.u8(levels.length);
for (const [file, denominator] of levels) {
  const topology = JSON.parse(readFileSync(atlasDir + file, "utf8"));
  const rings = landRings(topology);
  const body = new Writer();
  let points = 0;
  for (const ring of rings) {
    body.varint(ring.length);
    let x = 0;
    let y = 0;
    for (const [px, py] of ring) {
      body.zigzag(px - x);
      body.zigzag(py - y);
      x = px;
      y = py;
    }
    points += ring.length;
  }
  out.u32(denominator);
  const [sx, sy] = topology.transform.scale;
  const [tx, ty] = topology.transform.translate;
  for (const v of [sx, sy, tx, ty]) out.f64(v);
  out.u32(rings.length);
  out.u32(body.bytes.length);
  for (const b of body.bytes) out.u8(b);
  console.log(`1:${denominator}m: ${rings.length} rings, ${points} points, ${body.bytes.length} bytes`);
}
const packed = deflateSync(Buffer.from(out.bytes), { level: 9 });
writeFileSync(output, packed);
console.log(`${output}: ${packed.length} bytes (${out.bytes.length} inflated)`);
