// Memory of a process, and of a process tree, as the kernel counts it.
import fs from "node:fs";
import { commandName, processTree } from "./process-tree.mjs";
import { sleep } from "./wait.mjs";

// Resident set (VmRSS), proportional set (Pss) and private memory
// (Private_Clean + Private_Dirty) in KiB. Throws once the process has ended.
export function memoryOf(pid) {
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup)?.[1] ?? 0);
  const rss = Number(
    /^VmRSS:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"))?.[1],
  );
  return { rss, pss: field("Pss"), private: field("Private_Clean") + field("Private_Dirty") };
}

// The same, or undefined once the process has ended.
export function processMemory(pid) {
  try {
    return memoryOf(pid);
  } catch {
    return undefined;
  }
}

// Summed proportional set size of the tree in KiB, with the share of each
// process (by command name) for the record, and the summed private
// (unshared) memory, which other programs on the machine do not change.
export function treePss(root) {
  let total = 0;
  let privateKib = 0;
  const parts = {};
  for (const pid of processTree(root)) {
    const memory = processMemory(pid);
    if (!memory) continue; // exited meanwhile
    total += memory.pss;
    privateKib += memory.private;
    const name = commandName(pid);
    parts[name] = (parts[name] ?? 0) + memory.pss;
  }
  return { kib: total, privateKib, parts };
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
      throw new Error(
        `memory of ${pid} did not settle; VmRSS KiB: ${samples
          .slice(-20)
          .map((s) => s.rss)
          .join(", ")}`,
      );
    }
    await sleep(SAMPLE_EVERY_MS);
  }
}
