// The soak's tables: memory of each build and its engine floor, and the
// page's own counters, against the number of tours, for
// docs/PERFORMANCE.md. Exports the lines; report.mjs places
// them.
import { existsSync, readFileSync } from "node:fs";

const fmt = (x, digits = 1) => (Number.isFinite(x) ? x.toFixed(digits) : "n/a");
const signed = (x, digits = 1) =>
  Number.isFinite(x) ? `${x >= 0 ? "+" : ""}${x.toFixed(digits)}` : "n/a";

export function soakSection(path) {
  if (!path || !existsSync(path)) return ["(no soak in this run)"];
  const record = JSON.parse(readFileSync(path, "utf8"));
  const { tours, results } = record;
  const chromium = results.Chromium ?? [];
  const at = (points, n) => points.find((p) => p.tours === n);
  const since1 = (points, n, key) =>
    at(points, n) && at(points, 1) ? at(points, n)[key] - at(points, 1)[key] : null;
  const growth = (points, n, key) =>
    at(points, n) && points[0] ? at(points, n)[key] - points[0][key] : null;
  // A figure with its growth since the first sample.
  const cell = (points, n, key) =>
    `${fmt(at(points, n)?.[key])} (${signed(growth(points, n, key))})`;
  const memoryCells = (points, n) =>
    ["webPss", "webPrivate", "uiPss", "uiPrivate"].map((key) => cell(points, n, key));
  const lines = [
    `${tours} tours of the fourteen screens in one session of each runtime (${tours * 14} screen switches). ` +
      "Web process and UI process PSS and private memory (MiB), each with its growth since the first sample; elements in the document; " +
      "Chromium's count of the page's live DOM nodes, event listeners and JavaScript heap after a forced garbage collection. " +
      "PSS also moves when other programs that map the same libraries start or end (the machine is shared); " +
      "private memory (Private_Clean + Private_Dirty) is the process's own.",
  ];
  // Each build of the app beside its engine floor.
  const builds = (record.builds ?? []).filter((b) => results[b.name]);
  for (const build of builds) {
    const app = results[build.name];
    const floor = results[build.floor] ?? [];
    const heads = [build.name, build.floor].flatMap((n) => [
      `${n} web process PSS`,
      "private",
      `${n} UI process PSS`,
      "private",
    ]);
    lines.push(
      "",
      `| Tours | ${heads.join(" | ")} | elements in the document |`,
      `|---:|${heads.map(() => "---:").join("|")}|---:|`,
      ...app.map(
        (point) =>
          `| ${point.tours} | ${[...memoryCells(app, point.tours), ...memoryCells(floor, point.tours)].join(" | ")} | ${point.documentNodes} |`,
      ),
    );
  }
  if (chromium.length) {
    lines.push(
      "",
      "| Tours | Chromium: DOM nodes | listeners | JS heap (KiB) | elements in the document |",
      "|---:|---:|---:|---:|---:|",
      ...chromium.map(
        (c) =>
          `| ${c.tours} | ${c.nodes ?? "n/a"} | ${c.listeners ?? "n/a"} | ${fmt(c.heapKib, 0)} | ${c.documentNodes} |`,
      ),
    );
  }
  // The page's own counters. The first tour allocates what every screen
  // needs once (compiled code, caches); something kept per screen switch
  // grows with the tours after it. So the last sample is held against the
  // one at a third of the tours: no more nodes, and no more listeners than
  // the most seen up to then plus the spread seen up to then (their count
  // wavers with pending work; one kept per switch would add hundreds).
  const first = at(chromium, 1);
  const last = chromium[chromium.length - 1];
  const third = chromium.filter((p) => p.tours >= 1 && p.tours <= last?.tours / 3).pop() ?? first;
  if (first && last && last !== third) {
    const early = chromium
      .filter((p) => p.tours >= 1 && p.tours <= third.tours)
      .map((p) => p.listeners);
    const maxListeners = Math.max(...early);
    const allowed = maxListeners + (maxListeners - Math.min(...early));
    const flat = last.nodes <= third.nodes && last.listeners <= allowed;
    const heapPerTour = (last.heapKib - third.heapKib) / (last.tours - third.tours);
    const webGrowth = (name) => {
      const points = results[name] ?? [];
      return (
        `${name} ${signed(since1(points, third.tours, "webPss"))} → ${signed(since1(points, last.tours, "webPss"))} MiB PSS, ` +
        `${signed(since1(points, third.tours, "webPrivate"))} → ${signed(since1(points, last.tours, "webPrivate"))} MiB private`
      );
    };
    lines.push(
      "",
      `The page's own (Chromium, after a forced collection), tours 1 → ${third.tours} → ${last.tours}: DOM nodes ${first.nodes} → ${third.nodes} → ${last.nodes}, ` +
        `event listeners ${first.listeners} → ${third.listeners} → ${last.listeners} (${Math.min(...early)}–${maxListeners} up to tour ${third.tours}), ` +
        `JavaScript heap ${fmt(first.heapKib, 0)} → ${fmt(third.heapKib, 0)} → ${fmt(last.heapKib, 0)} KiB (${fmt(heapPerTour, 2)} KiB per tour after tour ${third.tours}): ` +
        `${flat ? "the page keeps no nodes or listeners from screen to screen" : "**the page keeps nodes or listeners from screen to screen**"}. ` +
        `Web process growth over the same tours (tour 1 → ${third.tours} → ${last.tours}): ` +
        `${builds.flatMap((b) => [webGrowth(b.name), webGrowth(b.floor)]).join("; ")}.`,
    );
  }
  return lines;
}
