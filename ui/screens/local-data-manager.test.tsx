import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { renderScreen } from "../testing/screen";
import { LocalDataManagerScreen } from "./local-data-manager";

const action = (icon: string, label: string) =>
  `button.data-action[type=button](icon:${icon}@18,span(${JSON.stringify(label)}))`;

describe("LocalDataManagerScreen", () => {
  it("puts five actions above the notice; the actions do nothing", async () => {
    const user = userEvent.setup();
    const main = renderScreen(LocalDataManagerScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.engine-grid",
      "section.notice-band",
    ]);
    const [title, actions, notice] = childOutlines(main);
    expect(title).toBe('div.screen-title(div(p.eyebrow("Local files"),h1("Local Data Manager")))');
    expect(actions).toBe(
      `section.engine-grid(${[
        action("import", "Import price data CSV"),
        action("upload", "Import options chain CSV"),
        action("import", "Import portfolio CSV"),
        action("download", "Export results"),
        action("save", "Backup local database"),
      ].join(",")})`,
    );
    expect(notice).toBe(
      'section.notice-band(icon:database@18,p("All imported data stays in local SQLite, local CSV files, and local configuration files. Securities imports should include country and exchange so Canadian stocks can be blocked before recommendation."))',
    );
    const before = document.body.innerHTML;
    for (const button of main.querySelectorAll("button")) await user.click(button);
    expect(document.body.innerHTML).toBe(before);
  });
});
