import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { renderScreen } from "../testing/screen";
import { WheelSimulatorScreen } from "./wheel-simulator";

const field = (name: string) => screen.getByLabelText(name) as HTMLInputElement;

describe("WheelSimulatorScreen", () => {
  it("lays out both phases as independent fields and the guardrail", async () => {
    const user = userEvent.setup();
    const main = renderScreen(WheelSimulatorScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.two-column",
      "section.notice-band",
    ]);
    const [title, columns, notice] = childOutlines(main);
    expect(title).toBe(
      'div.screen-title(div(p.eyebrow("Cash-secured cycle"),h1("Wheel Simulator")))',
    );
    expect(columns).toBe(
      "section.two-column(" +
        'div.panel(div.panel-heading(h2("Put Phase"),span("30-45 DTE")),div.form-stack(' +
        'label("Put strike",input[type=number][aria-label=Put strike][value=270]),label("Put premium",input[type=number][aria-label=Put premium][value=2.35]),' +
        'label("Cash collateral",input[type=number][aria-label=Cash collateral][value=27000]))),' +
        'div.panel(div.panel-heading(h2("Call Phase"),span("If assigned")),div.form-stack(' +
        'label("Call strike",input[type=number][aria-label=Call strike][value=285]),label("Call premium",input[type=number][aria-label=Call premium][value=2.2]),' +
        'label("Shares",input[type=number][aria-label=Shares][value=100]))))',
    );
    expect(notice).toBe(
      'section.notice-band(icon:triangle-alert@18,p("No naked puts, no margin, no leverage, no martingale, and no automatic doubling down."))',
    );
    await user.clear(field("Put strike"));
    await user.type(field("Put strike"), "300");
    const values = [
      "Put strike",
      "Put premium",
      "Cash collateral",
      "Call strike",
      "Call premium",
      "Shares",
    ].map((label) => field(label).value);
    expect(values).toEqual(["300", "2.35", "27000", "285", "2.2", "100"]);
  });
});
