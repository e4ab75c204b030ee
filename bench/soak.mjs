// Soak: many tours of the fourteen screens in one session of each runtime,
// sampling memory as they go, to tell growth of the page or the shell from
// the engine's own. Each build of the app and its engine floor show the
// same page and take the same tour; their web processes' PSS is the
// figure. Chromium
// takes the same tour for what only it can tell: the page's live DOM nodes,
// event listeners and JavaScript heap after a forced garbage collection.
//   node bench/soak.mjs OUT.json
// Environment: BENCH_TOURS (default 300), BENCH_DIST (default dist),
// BENCH_ONLY (comma-separated runtime names).
import { existsSync, writeFileSync } from "node:fs";
import { distFiles, startPageServer } from "../tests/lib/page-server.mjs";
import { BENCH_BUILDS, sessionRuntimes } from "./lib/runtimes.mjs";
import { processMemory, treePss } from "../tests/lib/memory.mjs";
import { processesNamed } from "../tests/lib/process-tree.mjs";
import { sleep } from "../tests/lib/wait.mjs";
import * as probe from "./lib/probes.mjs";

const [out] = process.argv.slice(2);
const TOURS = Number(process.env.BENCH_TOURS ?? 300);
// Tours per call into the page: short enough for the automation channel's
// script timeout.
const TOURS_PER_CALL = 5;
const CHECKPOINTS = [0, 1, 10, 30, 100, 200, 300, 500, 1000].filter((n) => n < TOURS).concat(TOURS);
const SETTLE_MS = 2000;

const server = await startPageServer(distFiles(process.env.BENCH_DIST ?? "dist"));
const pageUrl = `${server.origin}/index.html`;

// Summed PSS or private memory (MiB) of the tree's processes of one name.
// PSS also moves when other programs start or end that map the same
// libraries; private memory is the process's own.
const memoryMiB = (root, name, kind) =>
  processesNamed(root, name).reduce((sum, pid) => sum + (processMemory(pid)?.[kind] ?? 0), 0) /
  1024;

// Chromium's view of the page's own memory, after a full collection.
async function pageCounters(rt) {
  const cdp = await rt.page.context().newCDPSession(rt.page);
  await cdp.send("HeapProfiler.collectGarbage");
  const dom = await cdp.send("Memory.getDOMCounters");
  const heap = await cdp.send("Runtime.getHeapUsage");
  await cdp.detach();
  return {
    documents: dom.documents,
    nodes: dom.nodes,
    listeners: dom.jsEventListeners,
    heapKib: heap.usedSize / 1024,
  };
}

async function sample(rt, root, tours) {
  await sleep(SETTLE_MS);
  const point = { tours, documentNodes: await rt.evaluate(probe.documentNodes) };
  if (rt.name === "Chromium") Object.assign(point, await pageCounters(rt));
  else {
    point.webPss = memoryMiB(root, "WebKitWebProces", "pss");
    point.webPrivate = memoryMiB(root, "WebKitWebProces", "private");
    point.uiPss = (processMemory(root)?.pss ?? 0) / 1024;
    point.uiPrivate = (processMemory(root)?.private ?? 0) / 1024;
    point.treePss = treePss(root).kib / 1024;
  }
  return point;
}

async function soak(rt) {
  const started = await rt.start();
  try {
    await sleep(4000);
    await rt.attach();
    const points = [await sample(rt, started.pid, 0)];
    const touring = Date.now();
    let done = 0;
    for (const checkpoint of CHECKPOINTS.slice(1)) {
      while (done < checkpoint) {
        const n = Math.min(TOURS_PER_CALL, checkpoint - done);
        await rt.evaluate(probe.tour, n);
        done += n;
      }
      const point = {
        ...(await sample(rt, started.pid, done)),
        elapsedS: (Date.now() - touring) / 1000,
      };
      points.push(point);
      console.error(`measure: soak ${rt.name}: ${done} tours, ${JSON.stringify(point)}`);
    }
    return points;
  } finally {
    await rt.stop();
  }
}

// The MiniBrowsers paint on the CPU here as the app does on a machine
// without a GPU: the engine's GL painting holds a resource cache of its own
// that would hide whose growth is whose.
const cpuPainting = { WEBKIT_SKIA_ENABLE_CPU_RENDERING: "1" };
const runtimes = sessionRuntimes(pageUrl, { has: existsSync, floorEnv: cpuPainting }).filter(
  (rt) => !process.env.BENCH_ONLY || process.env.BENCH_ONLY.split(",").includes(rt.name),
);
const results = {};
try {
  for (const rt of runtimes) results[rt.name] = await soak(rt);
} finally {
  await server.close();
}
const builds = BENCH_BUILDS.map((b) => ({ name: b.name, toolkit: b.toolkit, floor: b.floor.name }));
writeFileSync(out, JSON.stringify({ tours: TOURS, builds, results }, null, 1));
