// The complete lines a helper process writes to a stream, gathered as they
// arrive (a chunk may end mid-line), and a wait for the first line with a
// given start: how the tests' Python helpers report what happened to them.
import { waitFor } from "./wait.mjs";

export function collectLines(stream, who) {
  const lines = [];
  let pending = "";
  stream.on("data", (chunk) => {
    pending += chunk;
    const parts = pending.split("\n");
    pending = parts.pop();
    lines.push(...parts);
  });
  const line = (start) =>
    waitFor(`"${start}" from ${who}`, () => lines.find((l) => l.startsWith(start)));
  return { lines, line };
}
