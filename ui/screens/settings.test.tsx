import userEvent from "@testing-library/user-event";
import { screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { renderScreen } from "../testing/screen";
import { SettingsScreen } from "./settings";

// [label, initially checked, can be changed]
const TOGGLES: [string, boolean, boolean][] = [
  ["Offline mode", true, false],
  ["Optional market data downloads", false, false],
  ["Optional research downloads", false, false],
  ["Paper broker adapter", true, false],
  ["Manual Robinhood tickets", true, false],
  ["Broker API integration", false, false],
  ["Live trading kill switch", false, true],
  ["Third-party telemetry", false, false],
  ["Block Canadian stocks", true, false],
  ["Database encryption", false, true],
];

describe("SettingsScreen", () => {
  it("shows ten toggles and four limits", () => {
    const main = renderScreen(SettingsScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.settings-grid",
      "section.form-band",
    ]);
    const [title, grid, limits] = childOutlines(main);
    expect(title).toBe('div.screen-title(div(p.eyebrow("Local-first controls"),h1("Settings")))');
    expect(grid).toBe(
      `section.settings-grid(${TOGGLES.map(
        ([label, checked, free]) =>
          `label.toggle-row(span(${JSON.stringify(label)}),input[type=checkbox]${free ? "" : "[disabled=]"}${checked ? "[checked=]" : ""})`,
      ).join(",")})`,
    );
    expect(limits).toBe(
      'section.form-band(label("Max position size",input[type=number][aria-label=Max position size][value=15]),' +
        'label("Max sector exposure",input[type=number][aria-label=Max sector exposure][value=30]),' +
        'label("Drawdown pause",input[type=number][aria-label=Drawdown pause][value=18]),' +
        'label("Slippage assumption",input[type=number][aria-label=Slippage assumption][step=0.001][value=0.001]))',
    );
  });

  it("only the kill switch and encryption respond to a click on their row", async () => {
    const user = userEvent.setup();
    const main = renderScreen(SettingsScreen);
    for (const row of main.querySelectorAll(".toggle-row"))
      await user.click(row.querySelector("span")!);
    const states = TOGGLES.map(
      ([label]) => (screen.getByLabelText(label) as HTMLInputElement).checked,
    );
    expect(states).toEqual(TOGGLES.map(([, checked, free]) => (free ? !checked : checked)));
  });
});
