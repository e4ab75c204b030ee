// Memory of a process as the kernel counts it.
import fs from "node:fs";

// Resident set (VmRSS) and proportional set (Pss) in KiB.
export function memoryOf(pid) {
  const rss = Number(/^VmRSS:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"))?.[1]);
  const pss = Number(/^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))?.[1]);
  return { rss, pss };
}
