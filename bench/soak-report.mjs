// The soak's table: memory and the page's own counters against the number
// of tours, for docs/PERFORMANCE.md. Exports the lines; report.mjs places
// them.
import { existsSync, readFileSync } from 'node:fs';

const fmt = (x, digits = 1) => (Number.isFinite(x) ? x.toFixed(digits) : 'n/a');
const signed = (x, digits = 1) => (Number.isFinite(x) ? `${x >= 0 ? '+' : ''}${x.toFixed(digits)}` : 'n/a');

export function soakSection(path) {
  if (!path || !existsSync(path)) return ['(no soak in this run)'];
  const { tours, results } = JSON.parse(readFileSync(path, 'utf8'));
  const orvalis = results.Orvalis ?? [];
  const mini = results['MiniBrowser sandboxed'] ?? [];
  const chromium = results.Chromium ?? [];
  const at = (points, n) => points.find((p) => p.tours === n);
  const since1 = (points, n, key) => (at(points, n) && at(points, 1) ? at(points, n)[key] - at(points, 1)[key] : null);
  const growth = (points, n, key) => (at(points, n) && points[0] ? at(points, n)[key] - points[0][key] : null);
  // A figure with its growth since the first sample.
  const cell = (points, n, key) => `${fmt(at(points, n)?.[key])} (${signed(growth(points, n, key))})`;
  const lines = [
    `${tours} tours of the fourteen screens in one session of each runtime (${tours * 14} screen switches). ` +
      'Web process PSS (MiB) and its growth since the first sample; elements in the document; ' +
      "Chromium's count of the page's live DOM nodes, event listeners and JavaScript heap after a forced garbage collection. " +
      'PSS also moves when other programs that map the same libraries start or end (the machine is shared); ' +
      "private memory (Private_Clean + Private_Dirty) is the process's own.",
    '',
    '| Tours | Orvalis web process PSS | private | Orvalis UI process PSS | private | MiniBrowser sandboxed web process PSS | private | MiniBrowser sandboxed UI process PSS | private | elements in the document | Chromium: DOM nodes | listeners | JS heap (KiB) |',
    '|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|',
  ];
  for (const point of orvalis) {
    const n = point.tours;
    const m = at(mini, n);
    const c = at(chromium, n);
    lines.push(
      `| ${n} | ${cell(orvalis, n, 'webPss')} | ${cell(orvalis, n, 'webPrivate')} | ${cell(orvalis, n, 'uiPss')} | ${cell(orvalis, n, 'uiPrivate')} | ` +
        `${cell(mini, n, 'webPss')} | ${cell(mini, n, 'webPrivate')} | ${cell(mini, n, 'uiPss')} | ${cell(mini, n, 'uiPrivate')} | ` +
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
        `Orvalis ${signed(since1(orvalis, last.tours, 'webPss'))} MiB PSS, ${signed(since1(orvalis, last.tours, 'webPrivate'))} MiB private; ` +
        `sandboxed MiniBrowser ${signed(since1(mini, last.tours, 'webPss'))} MiB PSS, ${signed(since1(mini, last.tours, 'webPrivate'))} MiB private.`,
    );
  }
  return lines;
}
