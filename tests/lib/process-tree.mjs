// A process and everything it started, read from /proc: the tree, the
// command names, the CPU time used, and a stop that leaves nothing behind.
import { readdirSync, readFileSync } from "node:fs";
import { sleep } from "./wait.mjs";

// Fields of /proc/<pid>/stat after the command name (which may hold spaces
// and parentheses): [state, ppid, ...]; starttime is index 19.
function statFields(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    return stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  } catch {
    return undefined;
  }
}

const parentOf = (pid) => {
  const fields = statFields(pid);
  return fields && Number(fields[1]);
};

const startTime = (pid) => statFields(pid)?.[19];

// The command name (at most 15 characters, as the kernel keeps it).
export function commandName(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "?";
  }
}

// The root process and all its live descendants, parents before children.
export function processTree(root) {
  const children = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    const pid = Number(name);
    const ppid = parentOf(pid);
    if (ppid === undefined) continue;
    if (!children.has(ppid)) children.set(ppid, []);
    children.get(ppid).push(pid);
  }
  const tree = [];
  const queue = [root];
  while (queue.length) {
    const pid = queue.shift();
    tree.push(pid);
    queue.push(...(children.get(pid) ?? []));
  }
  return tree;
}

// Every process below `pid`: [{ pid, command }].
export const descendants = (pid) =>
  processTree(pid)
    .slice(1)
    .map((child) => ({ pid: child, command: commandName(child) }));

// The processes of the tree whose command name is `name`.
export const processesNamed = (root, name) =>
  processTree(root).filter((pid) => commandName(pid) === name);

// Clock ticks per second of /proc/<pid>/stat's times (USER_HZ, 100 on Linux).
const TICKS_PER_S = 100;

// CPU time (user + system, ms) the tree's live processes have used so far,
// by command name: on a shared machine less disturbed by other programs
// than the wall time.
export function treeCpuMs(root) {
  const parts = {};
  for (const pid of processTree(root)) {
    const fields = statFields(pid);
    if (!fields) continue;
    const ms = ((Number(fields[11]) + Number(fields[12])) * 1000) / TICKS_PER_S;
    const name = commandName(pid);
    parts[name] = (parts[name] ?? 0) + ms;
  }
  return parts;
}

// Ends a started process ({ pid, exited }): SIGTERM to its root, then
// SIGKILL to whatever of its tree is left after a grace period.
export async function stopTree(started, graceMs = 3000) {
  const tree = processTree(started.pid).map((pid) => ({ pid, start: startTime(pid) }));
  try {
    process.kill(started.pid, "SIGTERM");
  } catch {
    // already gone
  }
  await Promise.race([started.exited, sleep(graceMs)]);
  for (const { pid, start } of tree) {
    if (startTime(pid) !== start) continue; // gone, or the id was reused
    try {
      process.kill(pid, "SIGKILL");
    } catch {
      // already gone
    }
  }
  await started.exited;
}
