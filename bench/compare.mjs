// Medians of every runtime in one measurement record, for before/after
// comparisons of a change (the runtimes that BENCH_EXTRA added included).
//   node bench/compare.mjs RUNTIMES.json
import { readFileSync } from 'node:fs';
import { median } from './lib/stats.mjs';

const { results } = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const m = (records, pick) => median(records.flatMap(pick));
const row = (name, records) => [
  name.padEnd(22),
  m(records, (r) => [r.startupMs]).toFixed(0).padStart(6),
  m(records, (r) => [r.phases?.toNavigation]).toFixed(0).padStart(6),
  (m(records, (r) => [r.pssAfterLoad?.kib]) / 1024).toFixed(1).padStart(7),
  (m(records, (r) => [r.pssAfterTour?.kib]) / 1024).toFixed(1).padStart(7),
  (m(records, (r) => [r.pssAfterTour?.privateKib]) / 1024).toFixed(1).padStart(7),
  (m(records, (r) => (r.switches ?? []).map((s) => s.fromInput ?? s.fromHandler)) ?? NaN).toFixed(1).padStart(7),
  (m(records, (r) => (r.keystrokes ?? []).map((s) => s.fromInput ?? s.fromHandler)) ?? NaN).toFixed(1).padStart(7),
];
console.log(['runtime'.padEnd(22), 'start', 'to-nav', 'PSS-ld', 'PSS-tr', 'USS-tr', 'switch', 'key'].join(' '));
for (const [name, records] of Object.entries(results)) console.log(row(name, records).join(' '));
