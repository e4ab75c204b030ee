// Memory of a process as the kernel counts it.
import fs from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";

// Resident set (VmRSS) and proportional set (Pss) in KiB.
export function memoryOf(pid) {
  const rss = Number(/^VmRSS:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"))?.[1]);
  const pss = Number(/^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))?.[1]);
  return { rss, pss };
}

const SAMPLE_EVERY_MS = 250;
// Settled: this many samples in a row whose resident sets lie within
// TOLERANCE of each other. A process still freeing (or still growing) after
// a burst of work moves by more than that between samples.
const SETTLED_SAMPLES = 8;
const TOLERANCE = 0.01;
const SETTLE_TIMEOUT_MS = 60_000;

const spread = (samples) => {
  const sets = samples.map((sample) => sample.rss);
  return (Math.max(...sets) - Math.min(...sets)) / Math.max(...sets);
};

// The process's memory once it has stopped changing: the last of a run of
// samples that agree. Fails, naming the samples, if it never settles.
export async function settledMemoryOf(pid, timeout = SETTLE_TIMEOUT_MS) {
  const deadline = Date.now() + timeout;
  const samples = [];
  for (;;) {
    samples.push(memoryOf(pid));
    const recent = samples.slice(-SETTLED_SAMPLES);
    if (recent.length === SETTLED_SAMPLES && spread(recent) <= TOLERANCE) return recent.at(-1);
    if (Date.now() > deadline) {
      throw new Error(`memory of ${pid} did not settle; VmRSS KiB: ${samples.slice(-20).map((s) => s.rss).join(", ")}`);
    }
    await sleep(SAMPLE_EVERY_MS);
  }
}
