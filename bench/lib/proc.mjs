// Processes of a runtime: start with an exec stamp, the process tree, its
// summed PSS, and a clean stop.
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const STAMP = join(dirname(fileURLToPath(import.meta.url)), '..', 'exec-stamp.sh');

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Starts `argv` through the stamp wrapper. Resolves once the wrapper has
// written its stamp: { child, pid, execEpochMs }.
export async function startStamped(argv, { env = process.env, log } = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'orvalis-bench-'));
  const stampFile = join(dir, 'stamp');
  const child = spawn(STAMP, [stampFile, ...argv], { env, stdio: ['ignore', log ?? 'ignore', log ?? 'ignore'] });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  for (let i = 0; i < 500; i++) {
    try {
      const [epoch, pid] = readFileSync(stampFile, 'utf8').trim().split(' ');
      if (pid) {
        rmSync(dir, { recursive: true, force: true });
        return { child, pid: Number(pid), execEpochMs: Number(epoch) * 1000, exited };
      }
    } catch {
      // not written yet
    }
    await sleep(2);
  }
  child.kill('SIGKILL');
  throw new Error(`no exec stamp from ${argv[0]}`);
}

// Fields of /proc/<pid>/stat after the command name (which may hold spaces
// and parentheses): [state, ppid, ...]; starttime is index 19.
function statFields(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  } catch {
    return undefined;
  }
}

function parentOf(pid) {
  const fields = statFields(pid);
  return fields && Number(fields[1]);
}

const startTime = (pid) => statFields(pid)?.[19];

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

// The root process and all its live descendants.
export function processTree(root) {
  const children = new Map();
  for (const name of readdirSync('/proc')) {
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

function commandName(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '?';
  }
}

// The processes of the tree whose command name is `name`.
export function processesNamed(root, name) {
  return processTree(root).filter((pid) => commandName(pid) === name);
}

// The memory figures of one process in KiB, or undefined once it has ended.
export function processMemory(pid) {
  let text;
  try {
    text = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  } catch {
    return undefined;
  }
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(text)?.[1] ?? 0);
  return { pss: field('Pss'), private: field('Private_Clean') + field('Private_Dirty') };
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

// Ends a runtime: SIGTERM to its root, then SIGKILL to whatever of its tree
// is left after a grace period.
export async function stopTree(started, graceMs = 3000) {
  const tree = processTree(started.pid).map((pid) => ({ pid, start: startTime(pid) }));
  try {
    process.kill(started.pid, 'SIGTERM');
  } catch {
    // already gone
  }
  await Promise.race([started.exited, sleep(graceMs)]);
  for (const { pid, start } of tree) {
    if (startTime(pid) !== start) continue; // gone, or the id was reused
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // already gone
    }
  }
  await started.exited;
}

export function tempDir(prefix) {
  return mkdtempSync(join(tmpdir(), prefix));
}
