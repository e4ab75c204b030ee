import { render } from "@testing-library/react";
import type { ComponentType } from "react";
import { createDownloadQueue, DownloadQueueProvider } from "../export";

// Renders a screen component on its own, below a download queue that hands
// each download over at once, and returns its `main` element.
export function renderScreen(Screen: ComponentType): HTMLElement {
  const { container } = render(
    <DownloadQueueProvider queue={createDownloadQueue(() => Promise.resolve())}>
      <Screen />
    </DownloadQueueProvider>,
  );
  if (container.children.length !== 1) throw new Error("a screen renders exactly one element");
  return container.firstElementChild as HTMLElement;
}

// Each metric tile as [label, value, class attribute of the value].
export function metricTiles(root: ParentNode): [string, string, string | null][] {
  return [...root.querySelectorAll(".metric")].map((tile) => {
    const strong = tile.querySelector("strong")!;
    return [
      tile.querySelector("span")!.textContent!,
      strong.textContent!,
      strong.getAttribute("class"),
    ];
  });
}

// The text of every cell of a table, row by row, header first.
export function tableCells(table: Element): string[][] {
  return [...table.querySelectorAll("tr")].map((tr) =>
    [...tr.children].map((cell) => cell.textContent!),
  );
}
