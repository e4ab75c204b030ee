import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { metricTiles, renderScreen, tableCells } from "../testing/screen";
import { AgentMonitorScreen } from "./agent-monitor";

describe("AgentMonitorScreen", () => {
  it("lays out the desk: title with the tickets export, three notices, metrics, agents, boundary and four tables", () => {
    const main = renderScreen(AgentMonitorScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.notice-band",
      "section.notice-band",
      "div.metric-grid",
      "section.engine-grid",
      "section.two-column",
      "div.table-wrap",
      "div.table-wrap",
      "div.table-wrap",
      "div.table-wrap",
      "section.notice-band",
    ]);
    const blocks = childOutlines(main);
    expect(blocks[0]).toBe(
      'div.screen-title(div(p.eyebrow("Paper trading desk"),h1("Agent Monitor")),' +
        'button.icon-button.primary[type=button][aria-label=Export Robinhood ticket CSV](icon:download@17,span("Export Tickets")))',
    );
    expect([blocks[1], blocks[2], blocks[10]]).toEqual([
      'section.notice-band(icon:lock@18,p("Agents curate news, filings, stock candidates, and manual order tickets locally. Robinhood stays manual-only in this mode: no login, no browser control, no credentials, and no hidden order placement."))',
      'section.notice-band(icon:database@18,p("The displayed tickers are sample data from an imported candidate universe. Production monitoring should refresh the universe from local market, options, and research files each run, then let the scoring engine decide which names and strategies survive today."))',
      'section.notice-band(icon:ticket-check@18,p("The current fake-balance monitor is designed to run repeatedly and track paper fills over time. It can be wired to live execution later, but only through an official broker adapter."))',
    ]);
    const agent = (status: string, name: string, mode: string, output: string) =>
      `div.engine.agent-card(div.agent-card-top(icon:radio@18,span(${JSON.stringify(status)})),h2(${JSON.stringify(name)}),p(${JSON.stringify(mode)}),small(${JSON.stringify(output)}))`;
    expect(blocks[4]).toBe(
      `section.engine-grid(${[
        agent(
          "Ready",
          "News Monitor",
          "Local CSV / optional RSS later",
          "Flags volatility, bankruptcy, dilution, restatements, and earnings risk.",
        ),
        agent(
          "Ready",
          "Filing Monitor",
          "Local 10-K / 10-Q imports",
          "Links reports to tickers and raises risk flags before a ticker can be approved.",
        ),
        agent(
          "Running in paper",
          "Stock Curator",
          "Rule-based screener",
          "Ranks liquidity, trend, premium, downside, volatility, and diversification.",
        ),
        agent(
          "Ready",
          "Ticket Builder",
          "Manual Robinhood format",
          "Creates limit-order tickets the user enters manually in Robinhood.",
        ),
      ].join(",")})`,
    );
    expect(main.textContent).not.toContain("Sample cycle");
    expect(blocks[5]).toBe(
      "section.two-column(" +
        'div.panel(div.panel-heading(h2("Live-Ready Boundary"),span("adapter pattern")),ul.check-list(' +
        'li(icon:circle-check@17,"Paper broker can simulate fills against a fake balance."),' +
        'li(icon:circle-check@17,"Manual Robinhood adapter exports reviewable order tickets."),' +
        'li(icon:plug@17,"Live adapters require official API support, OS keychain secrets, and a kill switch."))),' +
        'div.panel(div.panel-heading(h2("Robinhood Ticket Rules"),span("manual entry")),div.rule-grid.compact(' +
        'span("Use limit orders for price control."),span("Dollar-based ETF tickets keep small accounts usable."),' +
        'span("Every ticket remains manual review until the user executes it."))))',
    );
  });

  it("shows the desk metrics as stored", () => {
    expect(metricTiles(renderScreen(AgentMonitorScreen))).toEqual([
      ["Mode", "Paper + Manual", "metric-good"],
      ["Fake Balance", "$500.00", "metric-neutral"],
      ["Universe Source", "CSV Import", "metric-good"],
      ["Tickets Pending", "2", "metric-warn"],
      ["Premortem Gate", "PASS", "metric-good"],
      ["Live Trading", "Locked", "metric-good"],
      ["Canadian Stocks", "Blocked", "metric-good"],
      ["LLM Spend", "$0 default", "metric-good"],
    ]);
  });

  it("shows the four tables, zeros as digits and no quantity kind", () => {
    const tables = [...renderScreen(AgentMonitorScreen).querySelectorAll("table")].map(tableCells);
    expect(tables).toEqual([
      [
        ["Strategy", "Status", "Allocation Hint", "Candidates", "Rationale"],
        [
          "Core Compounding",
          "Active",
          "80%",
          "2",
          "Use highest-scoring diversified ETFs/stocks that pass trend and risk gates.",
        ],
        [
          "Covered Call / Wheel Prep",
          "Watch",
          "15%",
          "2",
          "Track optionable liquid names, but require enough shares/cash before options.",
        ],
        [
          "Tactical Momentum",
          "Wait",
          "0%",
          "0",
          "Momentum sleeve waits because scores or risk flags are not clean enough.",
        ],
        [
          "Do Nothing / Cash",
          "Reserve",
          "0%",
          "1",
          "Hold cash/T-bills when candidates are weak, blocked, or unclear.",
        ],
      ],
      [
        ["Ticker", "Name", "Status", "Score", "Bias", "Reason", "Flags"],
        [
          "VTI",
          "Vanguard Total Stock Market ETF",
          "Candidate",
          "82",
          "Buy or watch",
          "Core ETF, trend passed, liquidity strong, no local research flags.",
          "None",
        ],
        [
          "QQQM",
          "Invesco NASDAQ 100 ETF",
          "Candidate",
          "74",
          "Small tactical buy",
          "Trend passed, but volatility scaling keeps allocation small.",
          "Volatility",
        ],
        [
          "XYZM",
          "Speculative Example",
          "Avoid",
          "31",
          "Do not trade",
          "Liquidity and dilution flags failed the risk gate.",
          "Liquidity, dilution",
        ],
        [
          "RY",
          "Royal Bank of Canada",
          "Blocked",
          "0",
          "Do not trade",
          "Canadian issuer block.",
          "Compliance",
        ],
      ],
      [
        ["Premortem Failure", "Control", "Status", "Evidence"],
        [
          "Hardcoded winners create false confidence",
          "Daily universe comes from imported candidate data.",
          "PASS",
          "5 imported candidates evaluated in the sample run.",
        ],
        [
          "The app picks high-premium traps",
          "Composite score requires liquidity, trend, downside, volatility quality, and diversification.",
          "PASS",
          "Speculative high-premium example was rejected.",
        ],
        [
          "Canadian stocks slip into recommendations",
          "Compliance blocks country, exchange, suffix, and known Canadian issuers.",
          "PASS",
          "RY was blocked before ticket creation.",
        ],
        [
          "Live trading happens too early",
          "Paper broker is executable; Robinhood output is manual_review only.",
          "PASS",
          "2 tickets generated, both manual review.",
        ],
      ],
      [
        ["Ticket", "Ticker", "Action", "Order", "Amount", "Limit", "TIF", "Review", "Risk Notes"],
        [
          "QQQM-01",
          "QQQM",
          "BUY",
          "Limit",
          "$25.00",
          "$221.65",
          "Good for day",
          "Trade -> Buy -> Dollars -> Limit -> Review",
          "Tactical sleeve; keep below profile cap.",
        ],
        [
          "VTI-02",
          "VTI",
          "BUY",
          "Limit",
          "$25.00",
          "$277.09",
          "Good for day",
          "Trade -> Buy -> Dollars -> Limit -> Review",
          "Core ETF ticket; paper recommendation only.",
        ],
      ],
    ]);
  });
});
