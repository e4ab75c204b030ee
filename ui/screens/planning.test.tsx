import { fireEvent, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { metricTiles, renderScreen } from "../testing/screen";
import { DepositPlannerScreen, RiskQuestionnaireScreen, StrategySelectionScreen } from "./planning";

const field = (name: string) => screen.getByLabelText(name) as HTMLInputElement;

function depositMetrics(monthly: string, total: string) {
  return [
    ["Minimum Deposit", "$5", "metric-neutral"],
    ["Monthly Flow", monthly, "metric-good"],
    ["Total Contributions", total, "metric-neutral"],
    ["Rebalance Rule", "Quarterly", "metric-neutral"],
  ];
}

describe("DepositPlannerScreen", () => {
  it("lays out the form, the live metrics and the deposit priority", () => {
    const main = renderScreen(DepositPlannerScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "section.form-band", "div.metric-grid", "section.panel"]);
    const [title, form, , panel] = childOutlines(main);
    expect(title).toBe('div.screen-title(div(p.eyebrow("Contribution engine"),h1("Deposit Planner")))');
    expect(form).toBe(
      'section.form-band(label("Deposit amount",input[type=number][aria-label=Deposit amount][min=5][value=5]),' +
        'label("Frequency",select[aria-label=Frequency](option[value=weekly][selected=]("Weekly"),option[value=monthly]("Monthly"))),' +
        'label("Horizon in months",input[type=number][aria-label=Horizon in months][min=1][value=120]))',
    );
    expect(panel).toBe(
      'section.panel(div.panel-heading(h2("Deposit Priority"),span("New cash first")),div.rule-grid(' +
        'span("1. Fill underweight core ETFs that pass the 200-day trend filter."),' +
        'span("2. Hold weak assets in cash or T-bill equivalents in simulation."),' +
        'span("3. Avoid selling unless allocations drift beyond risk limits.")))',
    );
    expect(metricTiles(main)).toEqual(depositMetrics("$21.66", "$2600"));
  });

  it.each([
    ["emptied deposit", [["Deposit amount", ""]], "0", "120", "$0.00", "$0"],
    ["emptied horizon", [["Horizon in months", ""]], "5", "0", "$21.66", "$0"],
    ["fractional horizon", [["Horizon in months", "1.5"]], "5", "1.5", "$21.66", "$32"],
    ["negative deposit", [["Deposit amount", "-5"]], "-5", "120", "$-21.66", "$-2600"],
    ["zero deposit, negative horizon", [["Deposit amount", "0"], ["Horizon in months", "-120"]], "0", "-120", "$0.00", "$0"],
  ])("typing: %s", async (_name, edits, depositShown, horizonShown, monthly, total) => {
    const user = userEvent.setup();
    const main = renderScreen(DepositPlannerScreen);
    for (const [label, text] of edits) {
      await user.clear(field(label));
      // A minus typed into a field that shows 0 reads as empty and snaps back
      // to 0, so negative values arrive as one change, as a paste would.
      if (text.startsWith("-")) fireEvent.change(field(label), { target: { value: text } });
      else if (text) await user.type(field(label), text);
    }
    expect(Number(field("Deposit amount").value)).toBe(Number(depositShown));
    expect(field("Deposit amount").value.replace(/^0(?=\d)/, "")).toBe(depositShown);
    expect(field("Horizon in months").value.replace(/^0(?=\d)/, "")).toBe(horizonShown);
    expect(metricTiles(main)).toEqual(depositMetrics(monthly, total));
  });

  it("an emptied field shows 0", () => {
    renderScreen(DepositPlannerScreen);
    fireEvent.change(field("Deposit amount"), { target: { value: "" } });
    expect(field("Deposit amount").value).toBe("0");
  });

  it("the frequency changes no figure", async () => {
    const user = userEvent.setup();
    const main = renderScreen(DepositPlannerScreen);
    await user.selectOptions(screen.getByLabelText("Frequency"), "monthly");
    expect((screen.getByLabelText("Frequency") as HTMLSelectElement).value).toBe("monthly");
    expect(metricTiles(main)).toEqual(depositMetrics("$21.66", "$2600"));
  });
});

describe("StrategySelectionScreen", () => {
  it("starts on Balanced and moves the selection on click; the engine cards stay", async () => {
    const user = userEvent.setup();
    const main = renderScreen(StrategySelectionScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "section.profile-strip", "section.engine-grid"]);
    const strip = main.querySelector(".profile-strip")!;
    const classes = () => [...strip.children].map((b) => [b.textContent, b.getAttribute("class")]);
    const selectedOnly = (name: string) =>
      ["Conservative", "Balanced", "Aggressive", "High-Income", "High-Growth", "Custom"].map((n) => [
        n,
        n === name ? "selected" : "",
      ]);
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

describe("RiskQuestionnaireScreen", () => {
  const questions = [
    "Time horizon",
    "Drawdown tolerance",
    "Income goal",
    "Growth goal",
    "Option experience",
    "Emergency fund status",
    "Concentration tolerance",
  ];

  it("asks seven questions on one scale, starting at Balanced, and states both notices", async () => {
    const user = userEvent.setup();
    const main = renderScreen(RiskQuestionnaireScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.question-grid",
      "section.notice-band",
      "section.notice-band",
    ]);
    const [title, grid, gauge, lock] = childOutlines(main);
    expect(title).toBe('div.screen-title(div(p.eyebrow("Guardrails"),h1("Risk Questionnaire")))');
    const scale =
      '(option[value=conservative]("Conservative"),option[value=balanced][selected=]("Balanced"),option[value=aggressive]("Aggressive"))';
    expect(grid).toBe(
      `section.question-grid(${questions.map((q) => `label(${JSON.stringify(q)},select[aria-label=${q}]${scale})`).join(",")})`,
    );
    expect(gauge).toBe(
      'section.notice-band(icon:gauge@18,p("Custom profiles warn when aggressive income strategies exceed 40% of the portfolio."))',
    );
    expect(lock).toBe(
      'section.notice-band(icon:lock@18,p("Canadian stocks are blocked by compliance policy. The engine rejects Canadian country metadata, Canadian exchanges, Canadian ticker suffixes, and known U.S.-listed Canadian issuers."))',
    );
    const before = childOutlines(main);
    await user.selectOptions(screen.getByLabelText("Income goal"), "aggressive");
    expect(questions.map((q) => (screen.getByLabelText(q) as HTMLSelectElement).value)).toEqual([
      "balanced",
      "balanced",
      "aggressive",
      "balanced",
      "balanced",
      "balanced",
      "balanced",
    ]);
    expect(childOutlines(main)).toEqual(before);
  });
});
