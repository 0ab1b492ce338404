// Writes the tidal current stations Tidora ships, in its own compact binary
// form, from the pinned @neaps/tide-database package.
//
//   node currents.mjs OUTPUT_FILE
//
// Kept: the stations of kind "current" whose licence allows commercial use,
// ids exactly as in the source. NOAA's current stations have ids of letters
// and digits ("noaa/ACT1616", "noaa/EPT0003@11" for one depth of a meter),
// which no tide station (seven digits) shares; the generator stops on a
// clash. A reference station is kept only with harmonic constants (the
// Canadian ones the database derives from a tide station's times have
// none), a subordinate one only with a kept reference. The speeds are
// knots along the flood direction, flood positive. The layout (all numbers
// little-endian) is read by tides/currents.cpp:
//
//   "CURS" u32 version (1)
//   u32 size, strings: UTF-8, each ended by a NUL byte; offset 0 is ""
//   u32 count, per station (sorted by id):
//     u32 string offsets: id, name, locality, region, country, zone,
//         licence, attribution
//     f64 latitude, longitude; f32 flood and ebb bearings (degrees true,
//         NaN where the data gives none)
//     u8 kind: 0 reference, 1 subordinate
//     reference:   f32 mean flow (knots), u16 count, per constituent:
//                  u32 name string, f32 amplitude (knots), f32 phase lag
//                  (degrees, UTC)
//     subordinate: u32 reference station index, i16 minutes added to the
//                  slack before flood, the maximum flood, the slack before
//                  ebb and the maximum ebb, f32 flood and ebb speed ratios
//
// The whole is deflated with zlib.
import { writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";
import { stations } from "@neaps/tide-database";
import { stringTable } from "./string_table.mjs";

const [output] = process.argv.slice(2);
if (!output) {
  console.error("usage: node currents.mjs OUTPUT_FILE");
  process.exit(2);
}

const tideIds = new Set(stations.filter((s) => s.kind === "tide").map((s) => s.id));
const offered = stations.filter((s) => s.kind === "current" && s.license.commercial_use);
for (const s of offered) {
  if (tideIds.has(s.id)) throw new Error(`${s.id}: both a tide and a current station`);
}
const byId = new Map(offered.map((s) => [s.id, s]));
const harmonic = (s) => s?.type === "reference" && s.harmonic_constituents.length > 0;
const kept = offered
  .filter((s) => harmonic(s) || (s.type === "subordinate" && harmonic(byId.get(s.current.offsets.reference))))
  .sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
const indexById = new Map(kept.map((s, i) => [s.id, i]));

const strings = stringTable();
const str = (text) => strings.offset(text);

const chunks = [];
const put = (size, write) => { const b = Buffer.alloc(size); write(b); chunks.push(b); };
const u8 = (v) => put(1, (b) => b.writeUInt8(v));
const u16 = (v) => put(2, (b) => b.writeUInt16LE(v));
const i16 = (v) => put(2, (b) => b.writeInt16LE(v));
const u32 = (v) => put(4, (b) => b.writeUInt32LE(v));
const f32 = (v) => put(4, (b) => b.writeFloatLE(v));
const f64 = (v) => put(8, (b) => b.writeDoubleLE(v));
const bearing = (v) => (Number.isFinite(v) ? v : NaN);

let subordinates = 0;
for (const s of kept) {
  for (const field of [s.id, s.name, s.locality, s.region, s.country_code, s.timezone,
    s.license.type, s.attribution]) {
    u32(str(field));
  }
  f64(s.latitude);
  f64(s.longitude);
  f32(bearing(s.current.flood_direction));
  f32(bearing(s.current.ebb_direction));
  if (s.type === "subordinate") {
    const o = s.current.offsets;
    u8(1);
    u32(indexById.get(o.reference));
    for (const minutes of [o.slack_before_flood, o.flood_time, o.slack_before_ebb, o.ebb_time]) {
      i16(Math.round(minutes));
    }
    f32(o.flood_speed_ratio);
    f32(o.ebb_speed_ratio);
    subordinates++;
  } else {
    u8(0);
    f32(s.current.mean_flow ?? 0);
    u16(s.harmonic_constituents.length);
    for (const c of s.harmonic_constituents) {
      u32(str(c.name));
      f32(c.amplitude);
      f32(c.phase);
    }
  }
}
const body = Buffer.concat(chunks);
const stringBytes = strings.bytes();
const head = Buffer.alloc(12);
head.write("CURS", 0, "ascii");
head.writeUInt32LE(1, 4);
head.writeUInt32LE(stringBytes.length, 8);
const count = Buffer.alloc(4);
count.writeUInt32LE(kept.length);
const raw = Buffer.concat([head, stringBytes, count, body]);
writeFileSync(output, deflateSync(raw, { level: 9 }));
console.log(`${kept.length} current stations (${subordinates} subordinate), ` +
  `${offered.length - kept.length} left out for having no constants to predict from, ${raw.length} bytes`);
