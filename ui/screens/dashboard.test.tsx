import { describe, expect, it } from "vitest";
import { blockNames, childOutlines, outline } from "../testing/outline";
import { metricTiles, renderScreen } from "../testing/screen";
import { DashboardScreen } from "./dashboard";

describe("DashboardScreen", () => {
  it("shows the title row with the offline pill, the disclaimer and the two panels", () => {
    const main = renderScreen(DashboardScreen);
    expect(outline(main).startsWith("main.screen(")).toBe(true);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.notice-band",
      "div.metric-grid",
      "section.two-column",
    ]);
    const [title, notice, , columns] = childOutlines(main);
    expect(title).toBe(
      'div.screen-title(div(p.eyebrow("Local command center"),h1("Orvalis")),div.status-pill.good(icon:lock@16,"Offline mode"))',
    );
    expect(notice).toBe(
      'section.notice-band(icon:triangle-alert@18,p("This app is for educational and simulation purposes. It is not financial advice and does not guarantee returns. High option premiums exist because the market is pricing high risk. A 10% monthly premium target is aggressive and may involve significant drawdowns."))',
    );
    expect(columns).toBe(
      "section.two-column(" +
        'div.panel(div.panel-heading(h2("Current Allocation"),span("Balanced profile")),div.allocation-stack[aria-label=Current allocation](' +
        'div.allocation-row(span("Core ETFs"),div.bar(i.bg-emerald-600[style=width: 80%;]),strong("80%")),' +
        'div.allocation-row(span("Income Sleeve"),div.bar(i.bg-blue-600[style=width: 15%;]),strong("15%")),' +
        'div.allocation-row(span("Tactical"),div.bar(i.bg-amber-500[style=width: 5%;]),strong("5%")),' +
        'div.allocation-row(span("Cash"),div.bar(i.bg-stone-500[style=width: 4%;]),strong("4%")))),' +
        'div.panel(div.panel-heading(h2("Risk Gate"),span("v1 simulation only")),ul.check-list(' +
        'li(icon:circle-check@17,"No margin, naked options, or unlimited-risk trades."),' +
        'li(icon:circle-check@17,"Premium income displayed with total return."),' +
        'li(icon:circle-check@17,"Broker API disabled until explicit future authorization."))))',
    );
  });

  it("shows the eight sample metrics as stored", () => {
    expect(metricTiles(renderScreen(DashboardScreen))).toEqual([
      ["Total Portfolio", "$527.42", "metric-neutral"],
      ["Cash", "$22.08", "metric-neutral"],
      ["Contributions", "$500.00", "metric-neutral"],
      ["Total Return", "+5.48%", "metric-good"],
      ["Premium Income", "$0.00", "metric-warn"],
      ["Unrealized P/L", "+$27.42", "metric-good"],
      ["Drawdown", "-3.2%", "metric-neutral"],
      ["Risk Status", "Within Limits", "metric-good"],
    ]);
  });
});
