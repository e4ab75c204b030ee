import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ORDER_TICKETS } from "../screens/agents";
import { RECOMMENDATIONS } from "../screens/recommendations";
import { RecommendationsExportButton, TicketsExportButton } from "./buttons";
import { csvQuote, csvText, exportCsv } from "./csv";
import { RECOMMENDATIONS_EXPORT, TICKETS_EXPORT } from "./exports";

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

describe("csvQuote", () => {
  it.each([
    ["plain", "BUY", '"BUY"'],
    ["empty", "", '""'],
    ["inner quotes doubled", 'say "hi"', '"say ""hi"""'],
    ["only a quote", '"', '""""'],
    ["comma kept", "Liquidity, dilution", '"Liquidity, dilution"'],
    ["semicolon kept", "a; b", '"a; b"'],
    ["line breaks kept", "a\nb\r\nc", '"a\nb\r\nc"'],
    ["outer spaces kept", "  padded  ", '"  padded  "'],
  ])("%s", (_name, field, expected) => {
    expect(csvQuote(field)).toBe(expected);
  });
});

describe("csvText", () => {
  it.each([
    ["recommendations", csvText(RECOMMENDATIONS_EXPORT.header, RECOMMENDATIONS_EXPORT.fields, RECOMMENDATIONS), RECOMMENDATIONS_FILE, 327],
    ["tickets", csvText(TICKETS_EXPORT.header, TICKETS_EXPORT.fields, ORDER_TICKETS), TICKETS_FILE, 426],
  ])("%s file is byte-exact", (_name, text, expected, bytes) => {
    expect(text).toBe(expected);
    expect(new TextEncoder().encode(text).length).toBe(bytes);
    expect(text.endsWith("\n")).toBe(false);
    expect(text.includes("\r")).toBe(false);
  });

  it("an empty list gives the header alone", () => {
    expect(csvText<{ a: string }>("a", ["a"], [])).toBe("a");
  });
});

describe("exportCsv", () => {
  afterEach(() => vi.restoreAllMocks());

  // Records every step of a download: the blob, the URL calls and the clicked
  // anchor, whether it sits in the document when clicked.
  function observeDownloads() {
    const steps: string[] = [];
    const blobs: Blob[] = [];
    vi.spyOn(URL, "createObjectURL").mockImplementation((blob) => {
      blobs.push(blob as Blob);
      steps.push(`create ${blobs.length}`);
      return `blob:orvalis/${blobs.length}`;
    });
    vi.spyOn(URL, "revokeObjectURL").mockImplementation((url) => void steps.push(`revoke ${url}`));
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      steps.push(`click ${this.getAttribute("href")} as ${this.download} attached=${this.isConnected}`);
    });
    return { steps, blobs };
  }

  it("wraps the text in a text/csv blob, clicks a detached anchor and revokes at once", async () => {
    const { steps, blobs } = observeDownloads();
    exportCsv<{ a: string }>("x.csv", "a", ["a"], [{ a: 'q"' }]);
    expect(steps).toEqual(["create 1", "click blob:orvalis/1 as x.csv attached=false", "revoke blob:orvalis/1"]);
    expect(blobs[0].type).toBe("text/csv");
    expect(await blobs[0].text()).toBe('a\n"q"""');
    expect(document.querySelectorAll("a")).toHaveLength(0);
  });

  it.each([
    ["Export CSV", <RecommendationsExportButton />, "orvalis-recommendations.csv", RECOMMENDATIONS_FILE],
    ["Export Robinhood ticket CSV", <TicketsExportButton />, "orvalis-robinhood-tickets.csv", TICKETS_FILE],
  ])("the %s button downloads its file on every click", async (name, button, fileName, content) => {
    const user = userEvent.setup();
    const { steps, blobs } = observeDownloads();
    render(button);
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
