// The shipped build's web process: sandboxed, and replaced when it dies so
// the window does not stay blank.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  descendants,
  findWindow,
  freshHome,
  pageDrawn,
  startRelease,
  waitFor,
} from "./lib/app.mjs";
import { within } from "../lib/wait.mjs";

let home;
let app;
let window;
before(async () => {
  home = freshHome();
  app = startRelease([], home.env);
  window = await findWindow(app.child.pid);
  await waitFor("the page to be drawn", () => pageDrawn(window));
});
after(async () => {
  app.child.kill("SIGTERM");
  await within(app.exited, "the app to end after SIGTERM");
  home.remove();
});

const webProcesses = async () =>
  (await descendants(app.child.pid)).filter((child) => child.command.startsWith("WebKitWebProces"));

test("the page runs in a sandboxed web process", async () => {
  const commands = (await descendants(app.child.pid)).map((child) => child.command);
  assert.ok(commands.includes("bwrap"), commands.join(", "));
  assert.equal((await webProcesses()).length, 1, commands.join(", "));
});

test("a killed web process is replaced and the page drawn again", async () => {
  const [victim] = await webProcesses();
  process.kill(victim.pid, "SIGKILL");
  await waitFor("a new web process", async () =>
    (await webProcesses()).some((child) => child.pid !== victim.pid),
  );
  await waitFor("the page to be drawn again", () => pageDrawn(window));
});
