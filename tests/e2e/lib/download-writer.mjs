// The engine's network process, which writes the app's downloads: found
// among all processes by the HOME of its app (other apps may run beside
// it), and held at its file opens so a test can act while a download is
// being written.
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { commandName } from "../../lib/process-tree.mjs";
import { waitFor } from "../../lib/wait.mjs";

export function networkProcessOf(home) {
  return fs
    .readdirSync("/proc")
    .filter((name) => /^\d+$/.test(name))
    .map(Number)
    .find((pid) => {
      try {
        return (
          commandName(pid) === "WebKitNetworkPr" &&
          fs.readFileSync(`/proc/${pid}/environ`, "utf8").split("\0").includes(`HOME=${home}`)
        );
      } catch {
        return false;
      }
    });
}

// The app a network process works for: its parent.
export function appOf(networkPid) {
  const stat = fs.readFileSync(`/proc/${networkPid}/stat`, "utf8");
  return Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
}

// Whether every thread of `pid` is traced.
function allThreadsTraced(pid) {
  try {
    return fs
      .readdirSync(`/proc/${pid}/task`)
      .every((tid) =>
        /^TracerPid:\s*[1-9]/m.test(fs.readFileSync(`/proc/${pid}/task/${tid}/status`, "utf8")),
      );
  } catch {
    return false;
  }
}

// Holds every file open of process `pid` (strace delays each for an hour)
// until released. `log` is a file of the test's for strace's record.
// - opening(name): waits until the process is held in an open that creates
//   a file named `name`, and returns the path it opens;
// - release(): lets the held opens go on (strace detaches);
// - stop(): ends strace, for a process already killed.
export async function holdFileOpens(pid, log) {
  const strace = spawn(
    "strace",
    [
      "-f",
      "-qq",
      "-p",
      String(pid),
      "-e",
      "trace=openat",
      "-e",
      "inject=openat:delay_enter=3600000000",
      "-o",
      log,
    ],
    { stdio: ["ignore", "ignore", "pipe"] },
  );
  let errors = "";
  strace.stderr.on("data", (chunk) => (errors += chunk));
  const exited = new Promise((resolve) => strace.once("exit", resolve));
  await waitFor("strace to trace every thread of the network process", () => {
    if (strace.exitCode !== null) throw new Error(`strace ended: ${errors}`);
    return allThreadsTraced(pid);
  });
  const end = async (signal) => {
    if (strace.exitCode === null && strace.signalCode === null) strace.kill(signal);
    await exited;
  };
  return {
    opening: (name) =>
      waitFor(`the network process to open ${name}`, () => {
        const text = fs.existsSync(log) ? fs.readFileSync(log, "utf8") : "";
        const match = new RegExp(`openat\\([^"]*"([^"]*/${name})", [^)]*O_CREAT`).exec(text);
        return match ? match[1] : undefined;
      }),
    release: () => end("SIGTERM"),
    stop: () => end("SIGKILL"),
  };
}

// Every file and folder under `folder`, as paths relative to it, hidden
// ones included. A download in flight has a private folder there that goes
// when it ends: a listing that meets one vanishing is taken again.
export function everythingIn(folder) {
  for (;;) {
    try {
      return fs.existsSync(folder)
        ? fs
            .readdirSync(folder, { recursive: true })
            .map((entry) => entry.split(path.sep).join("/"))
            .sort()
        : [];
    } catch (error) {
      if (error.code !== "ENOENT") throw error;
    }
  }
}

// Everything under `folder` once no download is in flight there. The app
// moves a finished file out of its private folder and only then removes the
// folder, so a listing taken the moment the file shows can still hold it.
export const savedListing = (folder) =>
  waitFor(`the private download folders in ${folder} to go`, () => {
    const entries = everythingIn(folder);
    return !entries.some((entry) => entry.startsWith(".orvalis-download-")) && entries;
  });
