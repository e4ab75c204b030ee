// Waiting for a condition, never for a fixed time.
import { setTimeout as sleep } from "node:timers/promises";

export const WAIT_MS = 30_000;

// Polls `probe` until it returns a value other than undefined/false.
export async function waitFor(what, probe, timeout = WAIT_MS) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if (value !== undefined && value !== false) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

export { sleep };
