import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { renderScreen, tableCells } from "../testing/screen";
import { TradeRecommendationsScreen } from "./trade-recommendations";

describe("TradeRecommendationsScreen", () => {
  it("shows the title with the export button and the two recommendations as stored", () => {
    const main = renderScreen(TradeRecommendationsScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "div.table-wrap"]);
    expect(childOutlines(main)[0]).toBe(
      'div.screen-title(div(p.eyebrow("Manual execution only"),h1("Trade Recommendations")),' +
        'button.icon-button.primary[type=button][aria-label=Export CSV](icon:download@17,span("Export CSV")))',
    );
    expect(tableCells(main.querySelector("table")!)).toEqual([
      ["Action", "Ticker", "Quantity", "Rationale", "Cash", "Risk Notes"],
      [
        "BUY",
        "VTI",
        "0.072",
        "Use new deposits toward Balanced core allocation.",
        "-$20.00",
        "Trend filter passed; fractional-share simulation only.",
      ],
      [
        "HOLD",
        "QQQM",
        "0.220",
        "Tactical sleeve is already near target.",
        "$0.00",
        "Do not add while volatility scaling is elevated.",
      ],
    ]);
  });
});
