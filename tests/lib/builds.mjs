// The app's builds, one for each toolkit it is built on: the shipped build
// and the one with automation compiled in (for WebDriver, which reads the
// page; input goes through the window system, which works the same for
// both toolkits).
import path from "node:path";
import { AUTOMATION_BINARY, RELEASE_BINARY, ROOT } from "./launch.mjs";

export const BUILDS = [
  { toolkit: "GTK 3", release: RELEASE_BINARY, automation: AUTOMATION_BINARY },
  {
    toolkit: "GTK 4",
    release: path.join(ROOT, "build/release-gtk4/orvalis"),
    automation: path.join(ROOT, "build/automation-gtk4/orvalis"),
  },
];
