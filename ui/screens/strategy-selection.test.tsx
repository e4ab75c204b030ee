import { within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { renderScreen } from "../testing/screen";
import { StrategySelectionScreen } from "./strategy-selection";

describe("StrategySelectionScreen", () => {
  it("starts on Balanced and moves the selection on click; the engine cards stay", async () => {
    const user = userEvent.setup();
    const main = renderScreen(StrategySelectionScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.profile-strip",
      "section.engine-grid",
    ]);
    const strip = main.querySelector(".profile-strip")!;
    const classes = () => [...strip.children].map((b) => [b.textContent, b.getAttribute("class")]);
    const selectedOnly = (name: string) =>
      ["Conservative", "Balanced", "Aggressive", "High-Income", "High-Growth", "Custom"].map(
        (n) => [n, n === name ? "selected" : ""],
      );
    expect(classes()).toEqual(selectedOnly("Balanced"));
    const cards = childOutlines(main)[2];
    expect(cards).toBe(
      "section.engine-grid(" +
        'div.engine(icon:activity@18,h2("Core Compounding"),p("DCA, trend filter, quarterly rebalance, fractional simulation.")),' +
        'div.engine(icon:activity@18,h2("Covered Call Income"),p("30-45 DTE, 0.15-0.30 delta, liquidity and earnings filters.")),' +
        'div.engine(icon:activity@18,h2("Wheel Strategy"),p("Cash-secured puts, assignment tracking, covered call exit cycle.")),' +
        'div.engine(icon:activity@18,h2("Tactical Momentum"),p("Relative strength ranking capped at profile limits.")))',
    );
    await user.click(within(strip as HTMLElement).getByText("Custom"));
    expect(classes()).toEqual(selectedOnly("Custom"));
    await user.click(within(strip as HTMLElement).getByText("Custom"));
    expect(classes()).toEqual(selectedOnly("Custom"));
    expect(childOutlines(main)[2]).toBe(cards);
  });
});
