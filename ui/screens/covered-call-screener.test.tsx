import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { renderScreen, tableCells } from "../testing/screen";
import { CoveredCallScreenerScreen } from "./covered-call-screener";

describe("CoveredCallScreenerScreen", () => {
  it("warns about share counts and lists the three candidates as stored", () => {
    const main = renderScreen(CoveredCallScreenerScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "section.notice-band", "div.table-wrap"]);
    const [title, notice] = childOutlines(main);
    expect(title).toBe(
      'div.screen-title(div(p.eyebrow("Income candidates"),h1("Covered Call Screener")))',
    );
    expect(notice).toBe(
      'section.notice-band(icon:triangle-alert@18,p("Covered calls require 100 owned shares per option contract. A $5 account can simulate growth toward eligibility or use covered-call ETF assumptions, but it cannot sell covered calls directly in v1."))',
    );
    expect(tableCells(main.querySelector("table")!)).toEqual([
      ["Ticker", "Name", "Score", "Trend", "Liquidity", "Premium", "Assignment", "Risk"],
      [
        "VTI",
        "Total US Market ETF",
        "86",
        "Above 200D",
        "Excellent",
        "0.8% mo.",
        "Lower",
        "Requires 100 shares before calls",
      ],
      [
        "QQQM",
        "Nasdaq 100 ETF",
        "78",
        "Above 200D",
        "Good",
        "1.3% mo.",
        "Moderate",
        "Higher volatility sleeve",
      ],
      [
        "RY",
        "Royal Bank of Canada",
        "22",
        "Blocked",
        "N/A",
        "N/A",
        "High",
        "Blocked: Canadian issuer",
      ],
    ]);
  });
});
