// A session bus of the test's own, from which nothing can be started: no
// service files, so no desktop portal or accessibility bus turns up unless
// the test puts it there. The desktop's settings portal of the test's own
// (settings-portal.py) runs on it.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath } from "node:url";
import { waitFor } from "../../lib/wait.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const PORTAL = path.join(here, "settings-portal.py");

// Any connection may own any name and send to any other; nothing is
// activatable.
const config = (socketDir) => `<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${socketDir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

// Runs `child` until `stop`; it goes with the test process should that end
// first.
function owned(child) {
  const ended = new Promise((resolve) => child.on("close", resolve));
  let gone = false;
  ended.then(() => (gone = true));
  const orphaned = () => child.kill("SIGTERM");
  process.once("exit", orphaned);
  return {
    gone: () => gone,
    async stop() {
      process.off("exit", orphaned);
      if (!gone) {
        child.kill("SIGTERM");
        await ended;
      }
    },
  };
}

export async function startSessionBus() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-bus-"));
  const file = path.join(dir, "session.conf");
  fs.writeFileSync(file, config(dir));
  const daemon = spawn("dbus-daemon", [`--config-file=${file}`, "--nofork", "--print-address=1"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const life = owned(daemon);
  let log = "";
  daemon.stderr.on("data", (chunk) => (log += chunk));
  const lines = readline.createInterface({ input: daemon.stdout });
  let address;
  lines.once("line", (line) => (address = line.trim()));
  const stop = async () => {
    await life.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  };
  try {
    await waitFor("the session bus's address", () => {
      if (life.gone()) throw new Error(`dbus-daemon ended:\n${log}`);
      return address;
    });
  } catch (error) {
    await stop();
    throw error;
  }
  return { vars: { DBUS_SESSION_BUS_ADDRESS: address }, stop };
}

// The settings portal on `bus`, answering `settings`
// ({ namespace: { key: value } }). `change` sets one value and announces it
// as the desktop does.
export async function startSettingsPortal(bus, settings) {
  const child = spawn("/usr/bin/python3", [PORTAL, JSON.stringify(settings)], {
    env: { ...process.env, ...bus.vars },
    stdio: ["pipe", "pipe", "pipe"],
  });
  const life = owned(child);
  let log = "";
  child.stderr.on("data", (chunk) => (log += chunk));
  let ready = false;
  readline.createInterface({ input: child.stdout }).on("line", (line) => {
    if (line === "ready") ready = true;
  });
  const stop = async () => {
    child.stdin.end();
    await life.stop();
  };
  try {
    await waitFor("the settings portal on the bus", () => {
      if (life.gone()) throw new Error(`the settings portal ended:\n${log}`);
      return ready;
    });
  } catch (error) {
    await stop();
    throw error;
  }
  return {
    change(namespace, key, value) {
      child.stdin.write(`${JSON.stringify([namespace, key, value])}\n`);
    },
    stop,
  };
}
