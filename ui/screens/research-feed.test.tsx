import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { renderScreen, tableCells } from "../testing/screen";
import { ResearchFeedScreen } from "./research-feed";

const action = (icon: string, label: string) =>
  `button.data-action[type=button](icon:${icon}@18,span(${JSON.stringify(label)}))`;

describe("ResearchFeedScreen", () => {
  it("puts the notice above four actions and lists the research items", () => {
    const main = renderScreen(ResearchFeedScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.notice-band",
      "section.engine-grid",
      "div.table-wrap",
    ]);
    const [title, notice, actions] = childOutlines(main);
    expect(title).toBe(
      'div.screen-title(div(p.eyebrow("Local research inputs"),h1("Research Feed")))',
    );
    expect(notice).toBe(
      'section.notice-band(icon:lock@18,p("News, analyst notes, reports, and SEC filing metadata are imported from local files by default. Online SEC/news connectors stay disabled until you explicitly enable research downloads."))',
    );
    expect(actions).toBe(
      `section.engine-grid(${[
        action("import", "Import news CSV"),
        action("upload", "Import 10-K / 10-Q notes"),
        action("upload", "Import earnings transcript"),
        action("file-down", "Build ticker brief"),
      ].join(",")})`,
    );
    expect(tableCells(main.querySelector("table")!)).toEqual([
      ["Source", "Title", "Ticker", "Category", "Sentiment", "Flags"],
      [
        "Local 10-K Review",
        "Annual fund report imported locally",
        "VTI",
        "Filing",
        "Neutral",
        "None",
      ],
      [
        "Local News CSV",
        "Technology sector volatility rises",
        "QQQM",
        "News",
        "Cautious",
        "Volatility",
      ],
      [
        "Local Earnings Notes",
        "Speculative example reports liquidity risk",
        "XYZM",
        "Earnings",
        "Negative",
        "Liquidity, dilution",
      ],
    ]);
  });
});
