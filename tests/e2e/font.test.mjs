// The stylesheet's first font, Inter (Debian's fonts-inter), on the real
// app: with it installed the page draws it and every sidebar label fits on
// one line; with Inter hidden from fontconfig the page falls back to the
// next fonts and the layout checks still hold. Each build alike; the
// screenshots carry the build's name.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { promisify } from "node:util";
import { launchApp, ROOT } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import {
  DESKTOP_LAYOUT,
  desktopPart,
  labelWidths,
  layout,
  paintedScreenshot,
} from "../lib/layout.mjs";

const run = promisify(execFile);
const SHOTS = path.join(ROOT, "build/screenshots");

// A user's fontconfig file that rejects every Inter face. The system's
// configuration reads it from $XDG_CONFIG_HOME/fontconfig/, which the web
// process's sandbox also shows (a FONTCONFIG_FILE elsewhere does not reach
// the sandboxed web process).
const WITHOUT_INTER = `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont><rejectfont><pattern><patelt name="family"><string>Inter</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
`;

const close = (a, b) => Math.abs(a - b) < 0.5;

// Labels whose drawn width matches the given probe ("inter" or "fallback").
const drawnIn = (widths, probe) =>
  widths.filter((w) => close(w.drawn, w[probe])).map((w) => w.label);
const allLabels = (widths) => widths.map((w) => w.label);

async function withApp(build, env, body) {
  const app = await launchApp({ binary: build.automation, env });
  try {
    return await body(app.session);
  } finally {
    await app.close();
  }
}

for (const build of BUILDS) {
  test(`${build.toolkit}: fontconfig has Inter: the page draws its sidebar in Inter, each label on one line, the layout checks hold`, async () => {
    const { stdout } = await run("fc-match", ["--format=%{family}", "Inter"]);
    assert.match(stdout, /^Inter\b/);
    await withApp(build, {}, async (session) => {
      const widths = await labelWidths(session);
      assert.deepEqual(new Set(widths.map((w) => w.first)), new Set(["Inter"]));
      assert.deepEqual(drawnIn(widths, "inter"), allLabels(widths));
      // Inter is told apart from the fallback by width on every label.
      assert.deepEqual(drawnIn(widths, "fallback"), []);
      const shown = await layout(session);
      assert.deepEqual(desktopPart(shown), DESKTOP_LAYOUT);
      assert.deepEqual(
        Object.values(shown.labelLines),
        Array(14).fill(1),
        JSON.stringify(shown.labelLines),
      );
      fs.mkdirSync(SHOTS, { recursive: true });
      fs.writeFileSync(
        path.join(SHOTS, `font-inter-${build.name}.png`),
        await paintedScreenshot(session),
      );
    });
  });

  test(`${build.toolkit}: Inter hidden from fontconfig: the page draws the fallback fonts and the layout checks hold`, async () => {
    const configHome = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-fontconfig-"));
    fs.mkdirSync(path.join(configHome, "fontconfig"));
    fs.writeFileSync(path.join(configHome, "fontconfig/fonts.conf"), WITHOUT_INTER);
    const env = { XDG_CONFIG_HOME: configHome };
    try {
      const { stdout } = await run("fc-match", ["--format=%{family}", "Inter"], {
        env: { ...process.env, ...env },
      });
      assert.doesNotMatch(stdout, /^Inter\b/);
      await withApp(build, env, async (session) => {
        const widths = await labelWidths(session);
        assert.deepEqual(drawnIn(widths, "fallback"), allLabels(widths));
        assert.deepEqual(desktopPart(await layout(session)), DESKTOP_LAYOUT);
        fs.writeFileSync(
          path.join(SHOTS, `font-fallback-${build.name}.png`),
          await paintedScreenshot(session),
        );
      });
    } finally {
      fs.rmSync(configHome, { recursive: true, force: true });
    }
  });
}
