// The soak's table: memory and the page's own counters against the number
// of tours, for docs/PERFORMANCE.md. Exports the lines; report.mjs places
// them.
import { existsSync, readFileSync } from 'node:fs';

const fmt = (x, digits = 1) => (x === null || x === undefined ? 'n/a' : x.toFixed(digits));
const signed = (x, digits = 1) => (x === null || x === undefined ? 'n/a' : `${x >= 0 ? '+' : ''}${x.toFixed(digits)}`);

export function soakSection(path) {
  if (!path || !existsSync(path)) return ['(no soak in this run)'];
  const { tours, results } = JSON.parse(readFileSync(path, 'utf8'));
  const orvalis = results.Orvalis ?? [];
  const mini = results['MiniBrowser sandboxed'] ?? [];
  const chromium = results.Chromium ?? [];
  const at = (points, n) => points.find((p) => p.tours === n);
  const since1 = (points, n) => (at(points, n) && at(points, 1) ? at(points, n).webPss - at(points, 1).webPss : null);
  const growth = (points, n, key) => (at(points, n) && points[0] ? at(points, n)[key] - points[0][key] : null);
  const lines = [
    `${tours} tours of the fourteen screens in one session of each runtime (${tours * 14} screen switches). ` +
      'Web process PSS (MiB) and its growth since the first sample; elements in the document; ' +
      "Chromium's count of the page's live DOM nodes, event listeners and JavaScript heap after a forced garbage collection.",
    '',
    '| Tours | Orvalis web process | Orvalis UI process | MiniBrowser sandboxed web process | MiniBrowser sandboxed UI process | elements in the document | Chromium: DOM nodes | listeners | JS heap (KiB) |',
    '|---:|---:|---:|---:|---:|---:|---:|---:|---:|',
  ];
  for (const point of orvalis) {
    const n = point.tours;
    const m = at(mini, n);
    const c = at(chromium, n);
    lines.push(
      `| ${n} | ${fmt(point.webPss)} (${signed(growth(orvalis, n, 'webPss'))}) | ${fmt(point.uiPss)} (${signed(growth(orvalis, n, 'uiPss'))}) | ` +
        `${fmt(m?.webPss)} (${signed(growth(mini, n, 'webPss'))}) | ${fmt(m?.uiPss)} (${signed(growth(mini, n, 'uiPss'))}) | ` +
        `${point.documentNodes} | ${c?.nodes ?? 'n/a'} | ${c?.listeners ?? 'n/a'} | ${fmt(c?.heapKib, 0)} |`,
    );
  }
  // The page's own counters after the first tour (every screen has been
  // shown once) against the last: anything kept per switch shows here.
  const first = at(chromium, 1);
  const last = chromium[chromium.length - 1];
  if (first && last && last !== first) {
    const flat = last.nodes <= first.nodes && last.listeners <= first.listeners;
    lines.push(
      '',
      `The page's own (Chromium, after a forced collection), tour 1 → tour ${last.tours}: DOM nodes ${first.nodes} → ${last.nodes}, ` +
        `event listeners ${first.listeners} → ${last.listeners}, JavaScript heap ${fmt(first.heapKib, 0)} → ${fmt(last.heapKib, 0)} KiB: ` +
        `${flat ? 'no nodes or listeners kept from screen to screen' : '**the page keeps nodes or listeners**'}. ` +
        `Web process growth over the same tours (tour 1 → ${last.tours}, after every screen has been shown once): ` +
        `Orvalis ${signed(since1(orvalis, last.tours))} MiB, sandboxed MiniBrowser ${signed(since1(mini, last.tours))} MiB.`,
    );
  }
  return lines;
}
