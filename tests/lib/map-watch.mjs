// The display's side of a start-up: when the X server mapped each top-level
// window and the colours its centre showed afterwards, as reported by
// orvalis_map_watch (tests/native/map_watch.cpp) running beside the app on
// the same screen. The automation build's folder holds it.
import { spawn } from "node:child_process";
import path from "node:path";
import { createInterface } from "node:readline";
import { ROOT } from "./launch.mjs";

export const MAP_WATCH_BINARY = path.join(ROOT, "build/automation/display-watch/orvalis_map_watch");

export async function startMapWatch(binary = MAP_WATCH_BINARY) {
  const child = spawn(binary, [], { stdio: ["ignore", "pipe", "inherit"] });
  const maps = [];
  const colours = [];
  const lines = createInterface({ input: child.stdout });
  const ready = new Promise((resolve, reject) => {
    child.once("exit", (code) => reject(new Error(`${binary} ended with status ${code}`)));
    lines.on("line", (line) => {
      const [kind, us, window, ...rest] = line.split(" ");
      const epochMs = Number(us) / 1000;
      if (kind === "ready") resolve();
      if (kind === "map") {
        const [pid, x, y, width, height] = rest.map(Number);
        maps.push({ epochMs, window, pid, rect: { x, y, width, height } });
      }
      if (kind === "colour") colours.push({ epochMs, window, colour: rest[0] });
    });
  });
  await ready;
  return {
    // The first window that a process of `pids` mapped at or after `sinceMs`.
    firstMap(pids, sinceMs) {
      return maps.find((m) => m.epochMs >= sinceMs && pids.has(m.pid));
    },
    // The colours the centre of a mapped window showed from its map until
    // `untilMs` (window ids are reused by later clients).
    coloursUntil(map, untilMs) {
      return colours
        .filter((c) => c.window === map.window && c.epochMs >= map.epochMs && c.epochMs < untilMs)
        .map((c) => c.colour);
    },
    stop() {
      child.kill("SIGTERM");
    },
  };
}
