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

// The value of `promise`, or an error naming `what` once `timeout` has
// passed: a process that never ends fails its test instead of hanging it.
export async function within(promise, what, timeout = WAIT_MS) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(
      () => reject(new Error(`timed out after ${timeout} ms waiting for ${what}`)),
      timeout,
    );
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

export { sleep };
