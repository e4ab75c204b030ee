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
// answers "unsupported operation"), the only way in where the window system
// offers tests none (a compositor without a seat). `engine` is the
// WebKitGTK API the build is made on.
import path from "node:path";
import { AUTOMATION_BINARY, RELEASE_BINARY, ROOT } from "./launch.mjs";

export const BUILDS = [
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
