// The app's builds, one for each toolkit it is built on: the shipped build
// and the one with automation compiled in (for WebDriver, which reads the
// page; input goes through the window system, which works the same for
// both toolkits).
//
// `name` tells the build's files apart (screenshots) and is the toolkit as
// make (TOOLKIT) and CMake (ORVALIS_TOOLKIT) call it. `portalSwitch` is the
// variable that has the toolkit read the desktop's settings portal (the
// core's settings_portal_switch), which the app sets only while GTK opens
// the display, and `userPortalValue` a value a user may hold in it that GTK
// takes without a word. `clicksThroughDriver`: whether
// WebKitWebDriver takes element clicks for this build (the 6.0 driver
// answers "unsupported operation"), the only real input where the window
// system offers tests none (a compositor without a seat; there a click the
// page dispatches stands in for the other build). `engine` is the
// WebKitGTK API the build is made on.
import path from "node:path";
import { after, before, describe } from "node:test";
import { AUTOMATION_BINARY, RELEASE_BINARY, ROOT } from "./launch.mjs";
import { laterValue } from "./later.mjs";

const EVERY_BUILD = [
  {
    toolkit: "GTK 3",
    engine: "4.1",
    name: "gtk3",
    release: RELEASE_BINARY,
    automation: AUTOMATION_BINARY,
    portalSwitch: "GTK_USE_PORTAL",
    userPortalValue: "0",
    clicksThroughDriver: true,
  },
  {
    toolkit: "GTK 4",
    engine: "6.0",
    name: "gtk4",
    release: path.join(ROOT, "build/release-gtk4/orvalis"),
    automation: path.join(ROOT, "build/automation-gtk4/orvalis"),
    portalSwitch: "GDK_DEBUG",
    userPortalValue: "nograbs",
    clicksThroughDriver: false,
  },
];

// ORVALIS_E2E_BUILD=<name> has a run test that one build alone (the
// sanitizer tour of each toolkit's build), and ORVALIS_E2E_AUTOMATION_BINARY
// then stands in for its automation binary.
function chosenBuilds({ ORVALIS_E2E_BUILD: only, ORVALIS_E2E_AUTOMATION_BINARY: binary }) {
  if (!only) return EVERY_BUILD;
  const build = EVERY_BUILD.find(({ name }) => name === only);
  if (!build) {
    const names = EVERY_BUILD.map(({ name }) => name).join(", ");
    throw new Error(`ORVALIS_E2E_BUILD=${only}: no such build (${names})`);
  }
  return [{ ...build, automation: binary ?? build.automation }];
}

export const BUILDS = chosenBuilds(process.env);

// A suite for each build, named after its toolkit (to-do notes and reports
// name the suites so), sharing one app among its tests: `launch(build)`
// starts it before the suite's tests and its close() ends it after them.
// `body(build, app)` declares the tests; `app` stands for the suite's app
// and reaches it once the suite's `before` has run, so the body's own
// `before` hooks, which run after that one, can set it up further.
export function forEachBuild(launch, body) {
  for (const build of BUILDS) {
    describe(build.toolkit, () => {
      let current;
      before(async () => {
        current = await launch(build);
      });
      after(async () => current?.close());
      body(
        build,
        laterValue(() => current, `the ${build.toolkit} suite's app`),
      );
    });
  }
}
