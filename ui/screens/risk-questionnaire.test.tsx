import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { renderScreen } from "../testing/screen";
import { RiskQuestionnaireScreen } from "./risk-questionnaire";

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
