import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { csvText } from "../export";
import { observeDownloads } from "../testing/downloads";
import { renderScreen } from "../testing/screen";
import { AgentMonitorScreen } from "./agent-monitor";
import { ORDER_TICKETS, TICKETS_CSV } from "./agent-monitor.data";
import { TradeRecommendationsScreen } from "./trade-recommendations";
import { RECOMMENDATIONS, RECOMMENDATIONS_CSV } from "./trade-recommendations.data";

const RECOMMENDATIONS_FILE = [
  "action,ticker,quantity,rationale,estimated_cash_effect,risk_notes",
  '"BUY","VTI","0.072","Use new deposits toward Balanced core allocation.","-$20.00","Trend filter passed; fractional-share simulation only."',
  '"HOLD","QQQM","0.220","Tactical sleeve is already near target.","$0.00","Do not add while volatility scaling is elevated."',
].join("\n");

const TICKETS_FILE = [
  "ticket_id,ticker,action,order_type,quantity_kind,amount,limit_price,time_in_force,review,risk_notes",
  '"QQQM-01","QQQM","BUY","Limit","Dollars","$25.00","$221.65","Good for day","Trade -> Buy -> Dollars -> Limit -> Review","Tactical sleeve; keep below profile cap."',
  '"VTI-02","VTI","BUY","Limit","Dollars","$25.00","$277.09","Good for day","Trade -> Buy -> Dollars -> Limit -> Review","Core ETF ticket; paper recommendation only."',
].join("\n");

describe("the exported files", () => {
  it.each([
    [
      "recommendations",
      csvText(RECOMMENDATIONS_CSV.columns, RECOMMENDATIONS),
      RECOMMENDATIONS_FILE,
      327,
    ],
    ["tickets", csvText(TICKETS_CSV.columns, ORDER_TICKETS), TICKETS_FILE, 426],
  ])("%s file is byte-exact", (_name, text, expected, bytes) => {
    expect(text).toBe(expected);
    expect(new TextEncoder().encode(text).length).toBe(bytes);
    expect(text.endsWith("\n")).toBe(false);
    expect(text.includes("\r")).toBe(false);
  });
});

describe("the export buttons of the screens", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    ["Export CSV", TradeRecommendationsScreen, "orvalis-recommendations.csv", RECOMMENDATIONS_FILE],
    [
      "Export Robinhood ticket CSV",
      AgentMonitorScreen,
      "orvalis-robinhood-tickets.csv",
      TICKETS_FILE,
    ],
  ])("the %s button downloads its file on every click", async (name, Screen, fileName, content) => {
    const user = userEvent.setup();
    const { steps, blobs } = observeDownloads();
    renderScreen(Screen);
    const before = document.body.innerHTML;
    await user.click(screen.getByRole("button", { name }));
    await user.click(screen.getByRole("button", { name }));
    expect(steps).toEqual([
      "create 1",
      `click blob:orvalis/1 as ${fileName} attached=false`,
      "revoke blob:orvalis/1",
      "create 2",
      `click blob:orvalis/2 as ${fileName} attached=false`,
      "revoke blob:orvalis/2",
    ]);
    const texts = await Promise.all(blobs.map((b) => b.text()));
    expect(texts).toEqual([content, content]);
    expect(new Uint8Array(await blobs[0].arrayBuffer())[0]).not.toBe(0xef);
    expect(document.body.innerHTML).toBe(before);
  });
});
