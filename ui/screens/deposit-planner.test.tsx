import { fireEvent, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { metricTiles, renderScreen } from "../testing/screen";
import { DepositPlannerScreen } from "./deposit-planner";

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
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.form-band",
      "div.metric-grid",
      "section.panel",
    ]);
    const [title, form, , panel] = childOutlines(main);
    expect(title).toBe(
      'div.screen-title(div(p.eyebrow("Contribution engine"),h1("Deposit Planner")))',
    );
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
    [
      "zero deposit, negative horizon",
      [
        ["Deposit amount", "0"],
        ["Horizon in months", "-120"],
      ],
      "0",
      "-120",
      "$0.00",
      "$0",
    ],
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
