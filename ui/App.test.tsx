import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import App from "./App";
import { SCREENS } from "./screens/registry";
import { outline } from "./testing/outline";

function setup() {
  const user = userEvent.setup();
  const { container } = render(<App />);
  const nav = screen.getByRole("navigation", { name: "Primary" });
  const entry = (label: string) => within(nav).getByText(label).closest("button")!;
  const active = () => [...nav.querySelectorAll(".active")].map((b) => b.textContent);
  const heading = () => container.querySelector("main.screen h1")!.textContent;
  return { user, container, nav, entry, active, heading };
}

const SCREEN_TITLES: Record<string, string> = {
  Dashboard: "Orvalis",
  "Deposit Planner": "Deposit Planner",
  "Strategy Selection": "Strategy Selection",
  "Risk Questionnaire": "Risk Questionnaire",
  "Covered Call Screener": "Covered Call Screener",
  "Options Chain Simulator": "Options Chain Simulator",
  "Wheel Simulator": "Wheel Simulator",
  Backtesting: "Backtesting",
  "Robustness Report": "Robustness Report",
  "Research Feed": "Research Feed",
  "Agent Monitor": "Agent Monitor",
  "Trade Recommendations": "Trade Recommendations",
  "Local Data Manager": "Local Data Manager",
  Settings: "Settings",
};

describe("App navigation", () => {
  it("starts on the Dashboard with only its entry active", () => {
    const { container, active, heading } = setup();
    expect(container.children).toHaveLength(1);
    expect(container.firstElementChild!.className).toBe("app-shell");
    expect(active()).toEqual(["Dashboard"]);
    expect(heading()).toBe("Orvalis");
  });

  it("every entry shows its own screen and is the only active one", async () => {
    const { user, entry, active, heading, container } = setup();
    for (const { label } of SCREENS) {
      await user.click(entry(label));
      expect(active()).toEqual([label]);
      expect(heading()).toBe(SCREEN_TITLES[label]);
      expect(container.querySelectorAll("main.screen")).toHaveLength(1);
    }
  });

  it("Research Feed and Trade Recommendations share an icon but highlight separately", async () => {
    const { user, entry, active } = setup();
    const icon = (label: string) => outline(entry(label).querySelector("svg")!);
    expect(icon("Research Feed")).toBe("icon:file-down@17");
    expect(icon("Trade Recommendations")).toBe("icon:file-down@17");
    await user.click(entry("Research Feed"));
    expect(active()).toEqual(["Research Feed"]);
    await user.click(entry("Trade Recommendations"));
    expect(active()).toEqual(["Trade Recommendations"]);
  });

  it("clicking the active entry keeps typed values; leaving and coming back resets them", async () => {
    const { user, entry } = setup();
    const underlying = () => screen.getByLabelText("Underlying") as HTMLInputElement;
    const tiles = () => [...document.querySelectorAll(".metric strong")].map((s) => s.textContent);

    await user.click(entry("Options Chain Simulator"));
    await user.clear(underlying());
    expect(tiles()).toEqual(["Infinity%", "Infinity%", "$-2.20", "Lower"]);
    await user.click(entry("Options Chain Simulator"));
    expect(underlying().value).toBe("0");
    expect(tiles()).toEqual(["Infinity%", "Infinity%", "$-2.20", "Lower"]);

    await user.click(entry("Dashboard"));
    await user.click(entry("Options Chain Simulator"));
    expect(underlying().value).toBe("275");
    expect(tiles()).toEqual(["0.80%", "9.6%", "$272.80", "Lower"]);
  });

  it.each([
    [
      "Strategy Selection",
      async (user: ReturnType<typeof userEvent.setup>) => user.click(screen.getByText("Custom")),
      () => document.querySelector(".profile-strip .selected")!.textContent,
      "Custom",
      "Balanced",
    ],
    [
      "Settings",
      async (user: ReturnType<typeof userEvent.setup>) =>
        user.click(screen.getByLabelText("Database encryption")),
      () => String((screen.getByLabelText("Database encryption") as HTMLInputElement).checked),
      "true",
      "false",
    ],
    [
      "Deposit Planner",
      async (user: ReturnType<typeof userEvent.setup>) =>
        user.clear(screen.getByLabelText("Deposit amount")),
      () => document.querySelectorAll(".metric strong")[1].textContent,
      "$0.00",
      "$21.66",
    ],
  ])("%s starts afresh on every visit", async (label, change, read, changed, initial) => {
    const { user, entry } = setup();
    await user.click(entry(label));
    await change(user);
    expect(read()).toBe(changed);
    await user.click(entry("Settings" === label ? "Dashboard" : "Settings"));
    await user.click(entry(label));
    expect(read()).toBe(initial);
  });
});
