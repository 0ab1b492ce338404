// Writes the tide stations Tidora ships, in its own compact binary form,
// from the pinned @neaps/tide-database package.
//
//   node generate.mjs OUTPUT_FILE JMA_CONSTANTS
//
// JMA_CONSTANTS is resources/tides/jma/constants.json, the constants of the
// Japan Meteorological Agency's tide stations from one year of its tide
// tables (tools/tides/jma_constants.cpp); they are added as "jma/CODE".
// A gauge within 3 km of a JMA station is the same place and is not listed
// (it stays reachable by its id); of the entries of one gauge under one name
// from several sources within 2 km, the one with the most constituents is
// listed. A station's locality is the database's, but where that names
// another place than the one the station is named for (see locality()).
//
// Kept: quality-accepted stations of kind "tide" whose licence allows
// commercial use; ids exactly as in the source. A reference station needs
// harmonic constants to be predicted at all: those the database publishes
// without any are named in WITHOUT_CONSTANTS and left out, and any other
// station without constants stops the generator, so that no station is
// shipped that would predict a flat line. The layout (all numbers
// little-endian) is read by tides/station_data.cpp:
//
//   "TIDS" u32 version (4)
//   u32 size, strings: UTF-8, each ended by a NUL byte; offset 0 is ""
//   u16 count, u32 string offset per constituent name
//   u32 count, per station (sorted by id):
//     u32 string offsets: id, name, locality, region, country, zone,
//         datum name, licence, attribution, local name, reading
//     f64 latitude, longitude; f32 datum depth below mean sea level (m)
//     u8 flags: 1 not listed, 2 nodal corrections followed day by day
//         (else held through the year), 4 the moon rises and sets with its
//         centre on the horizon (else its upper limb)
//     u16 smallest pair listed (micrometres): the tables leave out a high
//         and a low water less than this apart in height; 0 lists all
//     u8 kind: 0 reference, 1 subordinate
//     reference:   u16 count of constituents, u32 index of the first
//                  in the constants below
//     subordinate: u32 reference station index, i16 high and low time
//                  offsets (minutes), f32 high and low height offsets,
//                  u8 height offset kind: 0 ratio, 1 metres added
//   u32 count, the constants of every reference station in turn: u16 name,
//     f32 amplitude (m), f32 phase lag (degrees, UTC)
//
// The whole is deflated with zlib.
import { readFileSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";
import { stations } from "@neaps/tide-database";
import { stringTable } from "./string_table.mjs";

const [output, jmaFile] = process.argv.slice(2);
if (!output || !jmaFile) {
  console.error("usage: node generate.mjs OUTPUT_FILE JMA_CONSTANTS");
  process.exit(2);
}

// Reference stations the database lists without harmonic constants: the
// Canadian Hydrographic Service's tide stations, whose constants it does not
// publish.
const WITHOUT_CONSTANTS = new Set([
  "chs-campbell-river", "chs-fulford-harbour", "chs-owen-bay", "chs-point-atkinson",
  "chs-port-alberni", "chs-port-renfrew", "chs-sooke", "chs-tofino", "chs-vancouver",
  "chs-victoria",
]);

const hasConstants = (s) => s.type === "subordinate" || s.harmonic_constituents.length > 0;
const offered = stations.filter((s) => s.kind === "tide" && s.license.commercial_use);
for (const s of offered) {
  if (hasConstants(s) === WITHOUT_CONSTANTS.has(s.id)) {
    throw new Error(hasConstants(s)
      ? `${s.id}: listed as without constants, but has ${s.harmonic_constituents.length}`
      : `${s.id}: a reference station without harmonic constants`);
  }
}
// JMA's stations, their heights above the tables' own datum (潮位表基準面).
// JMA's terms of use ask for the source and a note that the data was
// processed; the text up to " (" is the short source name shown under graphs.
const JMA_ATTRIBUTION =
  "気象庁 潮位表 2026 (https://www.data.jma.go.jp/kaiyou/db/tide/suisan/) の毎時潮位を" +
  "調和解析して作成 / Source: Japan Meteorological Agency, tide tables 2026; harmonic " +
  "constants derived from its hourly heights by Tidora (processed data).";
const jma = JSON.parse(readFileSync(jmaFile, "utf8")).map((j) => ({
  id: `jma/${j.code}`,
  name: j.name,
  localName: j.localName,
  reading: j.reading,
  locality: "",
  region: j.region,
  country_code: "JP",
  timezone: "Asia/Tokyo",
  latitude: j.latitude,
  longitude: j.longitude,
  datumOverride: ["潮位表基準面", j.mean],
  license: { type: "jma-terms", commercial_use: true },
  attribution: JMA_ATTRIBUTION,
  type: "reference",
  kind: "tide",
  harmonic_constituents: j.constants.map(([name, amplitude, phase]) => ({ name, amplitude, phase })),
}));

const kept = offered
  .filter((s) => !WITHOUT_CONSTANTS.has(s.id))
  .concat(jma)
  .sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));

function distanceKm(a, b) {
  const r = Math.PI / 180;
  const h = Math.sin((b.latitude - a.latitude) * r / 2) ** 2 +
    Math.cos(a.latitude * r) * Math.cos(b.latitude * r) * Math.sin((b.longitude - a.longitude) * r / 2) ** 2;
  return 2 * 6371.0088 * Math.asin(Math.sqrt(Math.min(1, h)));
}
const constituentCount = (s) => s.harmonic_constituents?.length ?? 0;
const unlisted = new Set();
for (const s of kept) {
  if (s.id.startsWith("jma/")) continue;
  if (jma.some((j) => distanceKm(s, j) < 3)) {
    unlisted.add(s.id);
    continue;
  }
  const better = kept.find((t) => t !== s && !t.id.startsWith("jma/") && t.name === s.name &&
    t.region === s.region && distanceKm(s, t) < 2 &&
    (constituentCount(t) > constituentCount(s) ||
      (constituentCount(t) === constituentCount(s) && t.id < s.id)));
  if (better) unlisted.add(s.id);
}
const indexById = new Map(kept.map((s, i) => [s.id, i]));

// Localities. The database gives each station the nearest sizeable populated
// place, which in a city is often one of its districts or a neighbouring town
// rather than the place the station is named for: the Golden Gate gauge
// "San Francisco (Golden Gate)" and the pier "San Francisco" both get
// "Chinatown". Where gauges within 10 km are named for one place, one of them
// with a point in it in brackets ("San Francisco" and "San Francisco (Golden
// Gate)"), that place is theirs, and a locality that names another place is
// left off all of them, and off a station near them whose name begins with
// that place ("San Francisco Fort Point"). A name for water or a landmark
// ("North Newport River (Daymark 119)", "Angel Island (West Side)") names no
// such place: its stations keep their localities. A locality that only
// repeats the name in another spelling stays, for the search; lists leave it
// out.
const foldPlace = (text) => (text ?? "").normalize("NFD").replace(/[\u0300-\u036f]/g, "")
  .replace(/[øØ]/g, "o").replace(/[æÆ]/g, "ae").toLowerCase().replace(/[^a-z0-9]+/g, "");
const bracketed = / \([^()]*\)$/;
const placeOfName = (name) => name.replace(bracketed, "");
const NOT_A_PLACE = new Set(["bay", "bayou", "bridge", "canal", "causeway", "channel", "cove", "creek",
  "entrance", "fork", "harbor", "harbour", "inlet", "island", "jetty", "key", "lagoon", "lake", "pass",
  "pier", "point", "reach", "river", "sound", "wharf"]);
const namesAPlace = (place) => !NOT_A_PLACE.has(place.split(" ").at(-1).toLowerCase());
const byPlace = new Map();
for (const s of kept) {
  const key = `${s.country_code}|${foldPlace(placeOfName(s.name))}`;
  if (!byPlace.has(key)) byPlace.set(key, []);
  byPlace.get(key).push(s);
}
// The stations named for a place, as above, by the place.
const namedFor = new Map();
for (const [key, group] of byPlace) {
  if (!namesAPlace(placeOfName(group[0].name))) continue;
  const members = group.filter((s) => group.some((t) => t !== s &&
    (bracketed.test(s.name) || bracketed.test(t.name)) && distanceKm(s, t) < 10));
  if (members.length > 0) namedFor.set(key, members);
}
// The place a station is named for: that of its group, or one that begins
// its name and names a group within 10 km ("San Francisco Fort Point").
function placeNamed(s) {
  const place = placeOfName(s.name);
  if (namedFor.get(`${s.country_code}|${foldPlace(place)}`)?.includes(s)) return place;
  const words = place.split(" ");
  for (let n = words.length - 1; n > 0; n--) {
    const start = words.slice(0, n).join(" ");
    if (namedFor.get(`${s.country_code}|${foldPlace(start)}`)?.some((t) => distanceKm(s, t) < 10)) {
      return start;
    }
  }
  return undefined;
}
function locality(s) {
  const place = placeNamed(s);
  return place === undefined || foldPlace(s.locality) === foldPlace(place) ? s.locality : "";
}

const chunks = [];
const strings = stringTable();
const str = (text) => strings.offset(text);
const names = new Map();
function nameIndex(name) {
  if (!names.has(name)) names.set(name, names.size);
  return names.get(name);
}

function u8(v) { const b = Buffer.alloc(1); b.writeUInt8(v); chunks.push(b); }
function u16(v) { const b = Buffer.alloc(2); b.writeUInt16LE(v); chunks.push(b); }
function i16(v) { const b = Buffer.alloc(2); b.writeInt16LE(v); chunks.push(b); }
function u32(v) { const b = Buffer.alloc(4); b.writeUInt32LE(v); chunks.push(b); }
function f32(v) { const b = Buffer.alloc(4); b.writeFloatLE(v); chunks.push(b); }
function f64(v) { const b = Buffer.alloc(8); b.writeDoubleLE(v); chunks.push(b); }

// Heights are given above the chart datum where the source names one and
// gives its level and mean sea level, else above mean sea level.
function datum(s) {
  const d = s.datums ?? {};
  const cd = s.chart_datum;
  if (cd && cd !== "MSL" && Number.isFinite(d[cd]) && Number.isFinite(d.MSL)) {
    return [cd, d.MSL - d[cd]];
  }
  return ["MSL", 0];
}

// The facts that set how a station is predicted and what its day shows.
// NOAA's constants are made for its yearly nodal convention; JMA's tables are
// predicted with it, and its stations' constants were analysed so. The other
// sources' constants follow the moon's node day by day.
const yearlyNodal = (s) => s.id.startsWith("noaa/") || s.id.startsWith("jma/");
// JMA's tables leave out high and low waters less than some 6.5 mm apart
// (measured against its 2026 tables at all its stations: the rule that
// matches the most of their entries).
const smallestPairMicrometres = (s) => (s.id.startsWith("jma/") ? 6500 : 0);
// Japanese almanacs follow NAOJ's definition of moonrise and moonset (the
// moon's centre on the horizon), the others USNO's (its upper limb).
const moonCentre = (s) => s.country_code === "JP";

let subordinates = 0;
// The constants lie after all the stations, so that reading the stations
// touches none of them.
const harmonicChunks = [];
let harmonicCount = 0;
for (const s of kept) {
  const [datumName, depth] = s.datumOverride ?? datum(s);
  for (const field of [s.id, s.name, locality(s), s.region, s.country_code, s.timezone, datumName,
    s.license.type, s.attribution, s.localName, s.reading]) {
    u32(str(field));
  }
  f64(s.latitude);
  f64(s.longitude);
  f32(depth);
  const nodalOf = s.type === "subordinate" ? kept[indexById.get(s.offsets.reference)] : s;
  u8((unlisted.has(s.id) ? 1 : 0) | (nodalOf && !yearlyNodal(nodalOf) ? 2 : 0) |
    (moonCentre(s) ? 4 : 0));
  u16(smallestPairMicrometres(s));
  if (s.type === "subordinate") {
    const o = s.offsets;
    const ref = indexById.get(o.reference);
    if (ref === undefined) throw new Error(`${s.id}: reference ${o.reference} is not kept`);
    if (!["ratio", "fixed"].includes(o.height.type)) throw new Error(`${s.id}: height offset ${o.height.type}`);
    u8(1);
    u32(ref);
    i16(Math.round(o.time.high));
    i16(Math.round(o.time.low));
    f32(o.height.high);
    f32(o.height.low);
    u8(o.height.type === "ratio" ? 0 : 1);
    subordinates++;
  } else {
    const list = s.harmonic_constituents;
    u8(0);
    u16(list.length);
    u32(harmonicCount);
    for (const c of list) {
      const h = Buffer.alloc(10);
      h.writeUInt16LE(nameIndex(c.name), 0);
      h.writeFloatLE(c.amplitude, 2);
      h.writeFloatLE(c.phase, 6);
      harmonicChunks.push(h);
      harmonicCount++;
    }
  }
}
u32(harmonicCount);
chunks.push(Buffer.concat(harmonicChunks));
const body = Buffer.concat(chunks);

const head = [];
const magic = Buffer.from("TIDS", "ascii");
const version = Buffer.alloc(4); version.writeUInt32LE(4);
head.push(magic, version);
for (const n of names.keys()) str(n);
const stringBytes = strings.bytes();
const size = Buffer.alloc(4); size.writeUInt32LE(stringBytes.length);
head.push(size, stringBytes);
const nameHead = Buffer.alloc(2 + 4 * names.size);
nameHead.writeUInt16LE(names.size);
[...names.keys()].forEach((n, i) => nameHead.writeUInt32LE(strings.offset(n), 2 + 4 * i));
head.push(nameHead);
const count = Buffer.alloc(4); count.writeUInt32LE(kept.length);
head.push(count);

const raw = Buffer.concat([...head, body]);
writeFileSync(output, deflateSync(raw, { level: 9 }));
console.log(`${kept.length} stations (${subordinates} subordinate, ${jma.length} of JMA, ` +
  `${unlisted.size} not listed), ${names.size} constituent names, ` +
  `${raw.length} bytes, ${stations.filter((s) => s.kind === "tide" && !s.license.commercial_use).length} ` +
  `left out for their non-commercial licence, ${WITHOUT_CONSTANTS.size} for having no harmonic ` +
  `constants (${[...WITHOUT_CONSTANTS].join(", ")})`);
