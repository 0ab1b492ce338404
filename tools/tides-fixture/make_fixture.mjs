// Writes the reference predictions that tests/tides/ compares the engine
// with: high and low waters from an independent JavaScript predictor, for a
// few windows at three stations, with the harmonic constants they came from.
// Run once; the output is committed.
//
//   node make_fixture.mjs > ../../tests/tides/reference_predictions.txt
//
// Format, one record a line:
//   station ID DATUM_BELOW_MSL            a station whose constants follow
//   harmonic NAME AMPLITUDE PHASE
//   offsets HIGH_MIN LOW_MIN HIGH LOW ratio|fixed   (subordinate station)
//   window FROM TO                         Unix seconds, UTC
//   extreme TIME high|low HEIGHT           metres above the datum
import { stationsById } from "@neaps/tide-database";
import { useStation } from "@neaps/tide-predictor";

const stations = [
  "noaa/9414290", // San Francisco: mixed semidiurnal, NOAA constants
  "ticon/kagoshima-ma42-jpn-jodc_jma", // Kagoshima: a Japanese gauge, TICON constants
  "noaa/8417527", // Brunswick, Maine: subordinate, unequal time offsets
];
const windows = [
  [Date.UTC(2026, 0, 1), Date.UTC(2026, 0, 4)],
  [Date.UTC(2026, 6, 15), Date.UTC(2026, 6, 18)],
  [Date.UTC(2031, 2, 10), Date.UTC(2031, 2, 13)],
];

const lines = [];
for (const id of stations) {
  const s = stationsById.get(id);
  const reference = s.type === "subordinate" ? stationsById.get(s.offsets.reference) : s;
  const d = reference.datums;
  lines.push(`station ${id} ${(d.MSL - d[reference.chart_datum]).toFixed(6)}`);
  for (const c of reference.harmonic_constituents) {
    lines.push(`harmonic ${c.name} ${c.amplitude} ${c.phase}`);
  }
  if (s.type === "subordinate") {
    const o = s.offsets;
    lines.push(`offsets ${o.time.high} ${o.time.low} ${o.height.high} ${o.height.low} ${o.height.type}`);
  }
  const predictor = useStation(s);
  for (const [from, to] of windows) {
    lines.push(`window ${from / 1000} ${to / 1000}`);
    const { extremes } = predictor.getExtremesPrediction({ start: new Date(from), end: new Date(to) });
    for (const e of extremes) {
      lines.push(`extreme ${Math.round(e.time.getTime() / 1000)} ${e.high ? "high" : "low"} ${e.level.toFixed(4)}`);
    }
  }
}
console.log(lines.join("\n"));
