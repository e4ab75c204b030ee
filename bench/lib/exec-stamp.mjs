// A runtime started with an exec stamp: the wall clock taken in the very
// process that then becomes the runtime (exec-stamp.sh).
import { spawn } from "node:child_process";
import { readFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { sleep } from "../../tests/lib/wait.mjs";

const STAMP = join(dirname(fileURLToPath(import.meta.url)), "..", "exec-stamp.sh");

// Starts `argv` through the stamp wrapper. Resolves once the wrapper has
// written its stamp: { child, pid, execEpochMs }.
export async function startStamped(argv, { env = process.env, log } = {}) {
  const dir = mkdtempSync(join(tmpdir(), "orvalis-bench-"));
  const stampFile = join(dir, "stamp");
  const child = spawn(STAMP, [stampFile, ...argv], {
    env,
    stdio: ["ignore", log ?? "ignore", log ?? "ignore"],
  });
  const exited = new Promise((resolve) =>
    child.once("exit", (code, signal) => resolve({ code, signal })),
  );
  for (let i = 0; i < 500; i++) {
    try {
      const [epoch, pid] = readFileSync(stampFile, "utf8").trim().split(" ");
      if (pid) {
        rmSync(dir, { recursive: true, force: true });
        return { child, pid: Number(pid), execEpochMs: Number(epoch) * 1000, exited };
      }
    } catch {
      // not written yet
    }
    await sleep(2);
  }
  child.kill("SIGKILL");
  throw new Error(`no exec stamp from ${argv[0]}`);
}

export function tempDir(prefix) {
  return mkdtempSync(join(tmpdir(), prefix));
}
