// How the app starts and ends, seen from outside: exit statuses, standard
// output, arguments, and a missing display.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import { test } from "node:test";
import {
  findWindow,
  freshHome,
  launchApp,
  pageDrawn,
  pageTop,
  pressKeys,
  startRelease,
  waitFor,
  windowIcons,
  windowInfo,
} from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { freePort } from "../lib/ports.mjs";
import { within } from "../lib/wait.mjs";

// WebKitGTK's own small browser, from Debian's engine package.
const MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

for (const build of BUILDS) {
  test(`${build.toolkit}: closing the window ends the app with status 0 and nothing on standard output`, async () => {
    const app = await launchApp({ binary: build.automation });
    try {
      await app.session.closeWindow();
      assert.equal(await app.exitStatus(), 0);
      assert.equal(app.stdout(), "");
    } finally {
      await app.close();
    }
  });
}

// Starts a release build, waits for its window, ends it with a shortcut.
async function runUntilShortcut(binary, args, keys) {
  const home = freshHome();
  const { child, exited } = startRelease(args, home.env, binary);
  try {
    const window = await findWindow(child.pid);
    const info = { ...(await windowInfo(window)), icons: await windowIcons(window) };
    await waitFor("the page to be drawn", () => pageDrawn(window));
    const menuBar = await pageTop(window);
    await pressKeys(window, keys);
    return { info, menuBar, ...(await within(exited, `the app to end after ${keys}`)) };
  } finally {
    child.kill("SIGKILL");
    home.remove();
  }
}

// Run from the build tree, where the icon theme has no icon of the app: the
// window's icon is the bitmap the app carries.
for (const build of BUILDS) {
  test(`${build.toolkit}: arguments change nothing; the window has its title, size and icon; Ctrl+Q and Ctrl+W end the app with status 0`, async () => {
    const plain = await runUntilShortcut(build.release, [], "ctrl+q");
    assert.equal(plain.code, 0);
    assert.equal(plain.stdout, "");
    // The page gets 860 pixels of height; the menu bar (the rows above the
    // page, measured on the window's pixels) comes on top of them.
    assert.ok(plain.menuBar > 0 && plain.menuBar < 80, `menu bar of ${plain.menuBar} px`);
    assert.deepEqual(plain.info, {
      title: "Orvalis",
      width: 1280,
      height: 860 + plain.menuBar,
      // The application icon: its centre is the off-white of the T's stem.
      icons: ["256x256", "128x128", "64x64", "48x48", "32x32", "16x16"].map(
        (size) => `${size} #f6f4eeff`,
      ),
    });

    for (const [args, keys] of [
      [["--help"], "ctrl+q"],
      [["-x", "foo"], "ctrl+q"],
      [["--version", "orvalis://x"], "ctrl+w"],
    ]) {
      const run = await runUntilShortcut(build.release, args, keys);
      assert.deepEqual(
        { code: run.code, stdout: run.stdout, info: run.info, menuBar: run.menuBar },
        { code: 0, stdout: "", info: plain.info, menuBar: plain.menuBar },
        args.join(" "),
      );
    }
  });
}

test("without a display the app reports the failure and ends with status 101", async () => {
  const home = freshHome();
  const env = { ...home.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  try {
    const { code, stdout, stderr } = await within(
      startRelease([], env).exited,
      "the app without a display to end",
    );
    assert.equal(code, 101);
    assert.equal(stdout, "");
    assert.match(stderr, /failed to run Orvalis/);
  } finally {
    home.remove();
  }
});

// The signals of a logout, `kill` and Ctrl+C in a terminal, by number. Each
// ends the app as Quit does (what that leaves on disk is in
// faults.test.mjs); one ignored when the app was started (nohup ignores
// SIGHUP) stays ignored, in the build of either toolkit. Read from the
// kernel's record of the process.
const TERMINATION = { SIGHUP: 1, SIGINT: 2, SIGTERM: 15 };

function dispositions(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
  const mask = (name) => BigInt(`0x${new RegExp(`^${name}:\\s*(\\w+)$`, "m").exec(status)[1]}`);
  const [ignored, caught] = [mask("SigIgn"), mask("SigCgt")];
  return Object.fromEntries(
    Object.entries(TERMINATION).map(([name, number]) => {
      const bit = 1n << BigInt(number - 1);
      return [name, ignored & bit ? "ignored" : caught & bit ? "caught" : "default"];
    }),
  );
}

for (const { toolkit, release } of BUILDS) {
  for (const ignored of Object.keys(TERMINATION)) {
    test(`${toolkit}: started with ${ignored} ignored, the app keeps it so; the other two end it with status 0`, async () => {
      const home = freshHome();
      const child = spawn("env", [`--ignore-signal=${ignored}`, release], {
        env: home.env,
        stdio: ["ignore", "pipe", "inherit"],
      });
      let stdout = "";
      child.stdout.on("data", (chunk) => (stdout += chunk));
      const exited = new Promise((resolve) =>
        child.once("exit", (code, signal) => resolve({ code, signal })),
      );
      try {
        await findWindow(child.pid);
        const names = Object.keys(TERMINATION);
        assert.deepEqual(
          dispositions(child.pid),
          Object.fromEntries(names.map((name) => [name, name === ignored ? "ignored" : "caught"])),
        );
        const other = names.find((name) => name !== ignored);
        child.kill(other);
        assert.deepEqual(await within(exited, `the app to end after ${other}`), {
          code: 0,
          signal: null,
        });
        assert.equal(stdout, "");
      } finally {
        child.kill("SIGKILL");
        home.remove();
      }
    });
  }
}

// Whether anything accepts a TCP connection on the port.
function listening(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1");
    socket.once("connect", () => (socket.destroy(), resolve(true)));
    socket.once("error", () => resolve(false));
  });
}

// The control: WebKitGTK's own browser, which leaves its environment as it
// is, opens the server each variable names (given both, it opens only the
// HTTP one, so each is given alone here).
test("control: each inspector server variable makes Debian's MiniBrowser listen", async () => {
  for (const name of ["WEBKIT_INSPECTOR_SERVER", "WEBKIT_INSPECTOR_HTTP_SERVER"]) {
    const home = freshHome();
    const port = await freePort();
    const env = { ...home.env, [name]: `127.0.0.1:${port}` };
    const browser = spawn(MINIBROWSER, ["about:blank"], { env, stdio: "ignore" });
    const exited = new Promise((resolve) => browser.once("exit", resolve));
    try {
      await waitFor(`MiniBrowser's server on ${name}`, () => listening(port));
    } finally {
      browser.kill("SIGTERM");
      await within(exited, "MiniBrowser to end after SIGTERM");
      home.remove();
    }
  }
});

test("the inspector server variables do not open an inspector", async () => {
  const home = freshHome();
  const [inspector, http] = [await freePort(), await freePort()];
  const env = {
    ...home.env,
    WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector}`,
    WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${http}`,
  };
  const { child, exited } = startRelease([], env);
  try {
    const window = await findWindow(child.pid);
    await waitFor("the page to be drawn", () => pageDrawn(window));
    assert.deepEqual([await listening(inspector), await listening(http)], [false, false]);
  } finally {
    child.kill("SIGTERM");
    await within(exited, "the app to end after SIGTERM");
    home.remove();
  }
});
