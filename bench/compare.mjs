// Medians of every runtime in one measurement record, for before/after
// comparisons of a change (the runtimes that BENCH_EXTRA added included).
//   node bench/compare.mjs RUNTIMES.json
import { readFileSync } from "node:fs";
import { median } from "./lib/stats.mjs";

const { results } = JSON.parse(readFileSync(process.argv[2], "utf8"));
const m = (records, pick) => median(records.flatMap(pick));
const row = (name, records) => [
  name.padEnd(22),
  m(records, (r) => [r.startupMs])
    .toFixed(0)
    .padStart(6),
  m(records, (r) => [r.phases?.toNavigation])
    .toFixed(0)
    .padStart(6),
  (m(records, (r) => [r.pssAfterLoad?.kib]) / 1024).toFixed(1).padStart(7),
  (m(records, (r) => [r.pssAfterTour?.kib]) / 1024).toFixed(1).padStart(7),
  (m(records, (r) => [r.pssAfterTour?.privateKib]) / 1024).toFixed(1).padStart(7),
  (m(records, (r) => (r.switches ?? []).map((s) => s.fromInput ?? s.fromHandler)) ?? NaN)
    .toFixed(1)
    .padStart(7),
  (m(records, (r) => (r.keystrokes ?? []).map((s) => s.fromInput ?? s.fromHandler)) ?? NaN)
    .toFixed(1)
    .padStart(7),
  (m(records, (r) => [r.mapMs]) ?? NaN).toFixed(0).padStart(6),
  (m(records, (r) => [r.crashToPaintMs]) ?? NaN).toFixed(0).padStart(6),
  // CPU time used by the whole tree until the attach, and by its web process.
  (m(records, (r) => [r.cpuMs ? Object.values(r.cpuMs).reduce((a, b) => a + b, 0) : NaN]) ?? NaN)
    .toFixed(0)
    .padStart(6),
  (m(records, (r) => [r.cpuMs?.WebKitWebProces]) ?? NaN).toFixed(0).padStart(6),
  [...new Set(records.flatMap((r) => r.coloursBeforePaint ?? []))].join(" "),
];
console.log(
  [
    "runtime".padEnd(22),
    "start",
    "to-nav",
    "PSS-ld",
    "PSS-tr",
    "USS-tr",
    "switch",
    "key",
    "mapped",
    "crash",
    "cpu",
    "cpu-wp",
    "colours before paint",
  ].join(" "),
);
for (const [name, records] of Object.entries(results)) console.log(row(name, records).join(" "));
