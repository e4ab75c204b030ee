// Start-up, memory and interaction figures of the runtimes (each build of
// the app, its engine floor, Chromium: lib/runtimes.mjs), measured in one
// session, runs interleaved so that the machine's drift falls on all alike.
// Writes a JSON record to the path given as first argument.
//   node bench/measure-runtimes.mjs OUT.json [map-watch-binary]
// Environment: BENCH_RUNS (default 5), BENCH_ONLY (comma-separated names),
// BENCH_DIST (the page folder the browsers are shown, default dist), and
// BENCH_EXTRA: more builds of the app to measure beside the others, for a
// before/after of a change: "label|binary|VAR=value VAR=value;label|binary".
import { existsSync, writeFileSync } from "node:fs";
import { distFiles, startPageServer } from "../tests/lib/page-server.mjs";
import { BENCH_BUILDS, orvalisRuntime, sessionRuntimes } from "./lib/runtimes.mjs";
import { treePss } from "../tests/lib/memory.mjs";
import { treeCpuMs, processTree, processesNamed } from "../tests/lib/process-tree.mjs";
import { sleep, waitFor } from "../tests/lib/wait.mjs";
import { MAP_WATCH_BINARY, startMapWatch } from "../tests/lib/map-watch.mjs";
import * as probe from "./lib/probes.mjs";

const [out, mapWatchBinary = MAP_WATCH_BINARY] = process.argv.slice(2);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const ONLY = process.env.BENCH_ONLY?.split(",");
// The automation channel is attached well after the page has painted: at
// first 4 s after exec, later one and a half times the runtime's last
// start-up plus 1.5 s (the machine is shared, start-ups vary); a run whose
// paint came after the attach is repeated with twice the wait.
const FIRST_ATTACH_MS = 4000;
const MAX_ATTACH_MS = 20000;
const attachAfter = new Map();
const SETTLE_MS = 2000;
const SWITCHES = 5;
const KEYSTROKES = 5;

const extras = (process.env.BENCH_EXTRA ?? "")
  .split(";")
  .filter(Boolean)
  .map((entry) => {
    const [label, binary, env = ""] = entry.split("|");
    const vars = Object.fromEntries(
      env
        .split(" ")
        .filter(Boolean)
        .map((kv) => [kv.slice(0, kv.indexOf("=")), kv.slice(kv.indexOf("=") + 1)]),
    );
    return orvalisRuntime(binary, label, vars);
  });

const mapWatch = await startMapWatch(mapWatchBinary);
const server = await startPageServer(distFiles(process.env.BENCH_DIST ?? "dist"));
const pageUrl = `${server.origin}/index.html`;

const runtimes = [...sessionRuntimes(pageUrl, { has: existsSync }), ...extras].filter(
  (rt) => !ONLY || ONLY.includes(rt.name),
);
for (const build of BENCH_BUILDS.filter((b) => !existsSync(b.binary)))
  console.error(`measure: ${build.binary} is missing; ${build.name} and its floor are left out`);

async function pageTiming(rt) {
  for (let i = 0; i < 100; i++) {
    const t = await rt.evaluate(probe.pageTiming);
    if (t.fcp !== null && t.loadEnd !== null) return t;
    await sleep(100);
  }
  throw new Error(`${rt.name}: no first-contentful-paint entry`);
}

async function until(epochMs) {
  const wait = epochMs - Date.now();
  if (wait > 0) await sleep(wait);
}

// Acts `count` times, then waits until the page has recorded the frame
// after each act (a loaded machine may take longer than the pause between
// acts to render one): the samples that `wanted` picks out. Fails if acts
// do not reach what they aim at.
async function samplesAfter(rt, act, count, what, wanted) {
  for (let i = 0; i < count; i++) {
    await act(i);
    await sleep(200);
  }
  const samples = [];
  await waitFor(`${count} ${what} to reach the page`, async () => {
    samples.push(...(await rt.evaluate(probe.takeSamples)).filter(wanted));
    return samples.length >= count;
  });
  return samples;
}

const frameTimes = (samples) =>
  samples.map((s) => ({
    fromInput: s.eventStamp > 0 && s.eventStamp <= s.handlerStart ? s.after - s.eventStamp : null,
    fromHandler: s.after - s.handlerStart,
    // The part spent before the frame began (the page's handlers, then the
    // wait for the frame) and the frame's own rendering.
    toFrame: s.rafAt - s.handlerStart,
    handlers: s.handlerEnd === null ? null : s.handlerEnd - s.handlerStart,
    frame: s.after - s.rafAt,
    figure: s.figure,
  }));

// Kills the runtime's web process and times the page's return: from the
// kill to the first paint of the page loaded anew. The automation session
// ends with the web process; a new one reads the new page's timing.
async function crashRecovery(rt, rootPid, timeoutMs = 30000) {
  const [webProcess] = processesNamed(rootPid, "WebKitWebProces");
  if (webProcess === undefined) throw new Error(`${rt.name}: no web process in the tree`);
  const killedAt = Date.now();
  process.kill(webProcess, "SIGKILL");
  while (Date.now() < killedAt + timeoutMs) {
    const t = await rt.evaluate(probe.pageTiming).catch(() => null);
    if (t && t.timeOrigin > killedAt && t.fcp !== null) return t.timeOrigin + t.fcp - killedAt;
    if (!t) await rt.attach().catch(() => {});
    await sleep(50);
  }
  throw new Error(`${rt.name}: no new paint within ${timeoutMs} ms of the web process's end`);
}

async function measureOnce(rt, full, waitMs) {
  const started = await rt.start();
  try {
    await sleep(waitMs);
    const attachAt = Date.now();
    // Taken before the automation channel adds work of its own.
    const cpuMs = treeCpuMs(started.pid);
    await rt.attach();
    const t = await pageTiming(rt);
    const paintEpoch = t.timeOrigin + t.fcp;
    const map = mapWatch.firstMap(new Set(processTree(started.pid)), started.execEpochMs);
    const record = {
      startupMs: paintEpoch - started.execEpochMs,
      mapMs: map ? map.epochMs - started.execEpochMs : null,
      map: map ?? null,
      cpuMs,
      // What the window's centre showed between its map and the first paint.
      coloursBeforePaint: map ? mapWatch.coloursUntil(map, paintEpoch) : [],
      // Where the start-up went: exec to the start of the navigation, then
      // the page's own milestones relative to that start.
      phases: {
        toNavigation: t.timeOrigin - started.execEpochMs,
        toDocument: t.responseEnd,
        toScript: t.scriptEnd,
        toDomContentLoaded: t.domContentLoaded,
        toPaint: t.fcp,
      },
      paintedBeforeAttach: paintEpoch < attachAt,
      entries: t.entries,
      viewport: t.viewport,
    };
    if (!full) return record;

    await until(t.timeOrigin + t.loadEnd + SETTLE_MS);
    record.pssAfterLoad = treePss(started.pid);

    await rt.evaluate(probe.installFrameProbe, probe.depositFigure);
    const input = await rt.input();
    for (let n = 1; n <= 14; n++) {
      await input.click(probe.navButton(n));
      await sleep(150);
    }
    await sleep(SETTLE_MS);
    record.pssAfterTour = treePss(started.pid);
    await rt.evaluate(probe.takeSamples);

    const switches = await samplesAfter(
      rt,
      async () => {
        await input.click(probe.navButton(probe.DASHBOARD));
        await sleep(150);
        await input.click(probe.navButton(probe.AGENT_MONITOR));
      },
      SWITCHES,
      'clicks on "Agent Monitor"',
      (s) => s.type === "click" && s.target === "Agent Monitor",
    );
    record.switches = frameTimes(switches);

    await input.click(probe.navButton(probe.DEPOSIT_PLANNER));
    await sleep(300);
    const before = await rt.evaluate(probe.textOf, probe.depositFigure);
    if (before === null) return record; // the calculator is not on the page
    // The click and the End key that put the caret at the field's end are
    // not samples; their frames are waited for and left out.
    await samplesAfter(
      rt,
      () => input.focusEnd(probe.depositField),
      1,
      "End keys",
      (s) => s.type === "keydown",
    );
    const keys = await samplesAfter(
      rt,
      () => input.key("1"),
      KEYSTROKES,
      "digits typed into the deposit field",
      (s) => s.type === "keydown",
    );
    record.keystrokes = frameTimes(keys);
    record.keystrokeFigures = [before, ...record.keystrokes.map((k) => k.figure)];
    // The digits must have reached the field, or the keys went somewhere
    // else. (Not every sample's frame need show its own digit: Chromium
    // under load has been seen to render between a keydown and its input.)
    if (record.keystrokeFigures.at(-1) === before)
      throw new Error(
        `${KEYSTROKES} digits typed left the figure as it was (${record.keystrokeFigures.join(" ")})`,
      );
    if (rt.reloadsAfterCrash) record.crashToPaintMs = await crashRecovery(rt, started.pid);
    return record;
  } finally {
    await rt.stop();
  }
}

async function measure(rt, full) {
  let waitMs = attachAfter.get(rt.name) ?? FIRST_ATTACH_MS;
  for (let attempt = 1; ; attempt++) {
    try {
      const record = await measureOnce(rt, full, waitMs);
      attachAfter.set(
        rt.name,
        Math.min(MAX_ATTACH_MS, Math.max(FIRST_ATTACH_MS, record.startupMs * 1.5 + 1500)),
      );
      if (record.paintedBeforeAttach || attempt >= 3) return record;
      console.error(
        `measure: ${rt.name} painted ${record.startupMs.toFixed(0)} ms after exec, after the attach at ${waitMs} ms; repeating the run`,
      );
      waitMs = Math.min(MAX_ATTACH_MS, waitMs * 2);
    } catch (error) {
      if (attempt >= 3) throw error;
      console.error(`measure: ${rt.name}: ${error.message}; repeating the run`);
    }
  }
}

const results = Object.fromEntries(runtimes.map((rt) => [rt.name, []]));
try {
  for (const rt of runtimes) {
    console.error(`measure: warm-up ${rt.name}`);
    await measure(rt, false);
  }
  for (let run = 1; run <= RUNS; run++) {
    for (const rt of runtimes) {
      const record = await measure(rt, true);
      results[rt.name].push(record);
      console.error(
        `measure: run ${run}/${RUNS} ${rt.name}: start-up ${record.startupMs.toFixed(0)} ms, ` +
          `mapped ${record.mapMs?.toFixed(0)} ms, ${record.coloursBeforePaint.join(" ")}, ` +
          (record.crashToPaintMs === undefined
            ? ""
            : `crash → paint ${record.crashToPaintMs.toFixed(0)} ms, `) +
          `PSS ${(record.pssAfterLoad.kib / 1024).toFixed(1)} / ${(record.pssAfterTour.kib / 1024).toFixed(1)} MiB`,
      );
    }
  }
} finally {
  await server.close();
  mapWatch.stop();
}
// Which runtime is which build's app and which its floor, for the report.
const builds = BENCH_BUILDS.map((b) => ({ name: b.name, toolkit: b.toolkit, floor: b.floor.name }));
writeFileSync(
  out,
  JSON.stringify(
    { runs: RUNS, attachAfter: Object.fromEntries(attachAfter), pageUrl, builds, results },
    null,
    1,
  ),
);
