import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { observeDownloads } from "../testing/downloads";
import { csvQuote, csvText, exportCsv, type CsvFile } from "./csv";
import { createDownloadQueue } from "./download-queue";
import { DownloadQueueProvider } from "./DownloadQueueProvider";
import { ExportButton } from "./ExportButton";

// A hand-over the test completes: one pending promise per download.
function heldHandOvers() {
  const pending: { resolve: () => void; reject: (error: Error) => void }[] = [];
  const handedOver = () =>
    new Promise<void>((resolve, reject) => void pending.push({ resolve, reject }));
  return { pending, handedOver };
}

const FILE: CsvFile<{ id: string }> = {
  fileName: "rows.csv",
  columns: [{ name: "row_id", field: "id" }],
};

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
  it("an empty list gives the header alone", () => {
    expect(csvText<{ a: string }>([{ name: "a", field: "a" }], [])).toBe("a");
  });

  it("names the columns unquoted in their order and quotes every field, numbers as digits", () => {
    const columns = [
      { name: "second_name", field: "b" },
      { name: "first", field: "a" },
    ] as const;
    expect(
      csvText<{ a: string; b: number }>(columns, [
        { a: "x,y", b: 0 },
        { a: "", b: 12 },
      ]),
    ).toBe('second_name,first\n"0","x,y"\n"12",""');
  });
});

describe("exportCsv", () => {
  afterEach(() => vi.restoreAllMocks());

  it("wraps the text in a text/csv blob, clicks a detached anchor and revokes at once", async () => {
    const { steps, blobs } = observeDownloads();
    exportCsv<{ a: string }>({ fileName: "x.csv", columns: [{ name: "a", field: "a" }] }, [
      { a: 'q"' },
    ]);
    expect(steps).toEqual([
      "create 1",
      "click blob:orvalis/1 as x.csv attached=false",
      "revoke blob:orvalis/1",
    ]);
    expect(blobs[0].type).toBe("text/csv");
    expect(await blobs[0].text()).toBe('a\n"q"""');
    expect(document.querySelectorAll("a")).toHaveLength(0);
  });
});

describe("ExportButton", () => {
  afterEach(() => vi.restoreAllMocks());

  it("shows its text and name, and downloads the records as its file on every click", async () => {
    const user = userEvent.setup();
    const { steps, blobs } = observeDownloads();
    const { container } = render(
      <DownloadQueueProvider queue={createDownloadQueue(() => Promise.resolve())}>
        <ExportButton
          text="Save"
          ariaLabel="Save rows"
          file={FILE}
          records={[{ id: "1" }, { id: "2" }]}
        />
      </DownloadQueueProvider>,
    );
    expect(container.innerHTML).toContain("<span>Save</span>");
    const before = document.body.innerHTML;
    await user.click(screen.getByRole("button", { name: "Save rows" }));
    await user.click(screen.getByRole("button", { name: "Save rows" }));
    expect(steps).toEqual([
      "create 1",
      "click blob:orvalis/1 as rows.csv attached=false",
      "revoke blob:orvalis/1",
      "create 2",
      "click blob:orvalis/2 as rows.csv attached=false",
      "revoke blob:orvalis/2",
    ]);
    expect(await Promise.all(blobs.map((b) => b.text()))).toEqual([
      'row_id\n"1"\n"2"',
      'row_id\n"1"\n"2"',
    ]);
    expect(document.body.innerHTML).toBe(before);
  });
});

describe("createDownloadQueue", () => {
  afterEach(() => vi.restoreAllMocks());

  it("starts a download at once, and one added meanwhile after the one before is handed over", async () => {
    const { pending, handedOver } = heldHandOvers();
    const queue = createDownloadQueue(handedOver);
    const started: string[] = [];
    for (const name of ["a", "b", "c"]) queue.add(() => started.push(name));
    expect(started).toEqual(["a"]);
    pending[0].resolve();
    await vi.waitFor(() => expect(started).toEqual(["a", "b"]));
    // A hand-over whose request fails ends the wait as well.
    pending[1].reject(new Error("no answer"));
    await vi.waitFor(() => expect(started).toEqual(["a", "b", "c"]));
    pending[2].resolve();
    await Promise.resolve();
    queue.add(() => started.push("d"));
    await vi.waitFor(() => expect(started).toEqual(["a", "b", "c", "d"]));
    expect(pending).toHaveLength(4);
  });

  it("export buttons clicked in one burst each download, one after another", async () => {
    const { steps } = observeDownloads();
    const { pending, handedOver } = heldHandOvers();
    render(
      <DownloadQueueProvider queue={createDownloadQueue(handedOver)}>
        <ExportButton text="Save" ariaLabel="Save rows" file={FILE} records={[{ id: "1" }]} />
      </DownloadQueueProvider>,
    );
    const button = screen.getByRole("button", { name: "Save rows" });
    for (let i = 0; i < 3; i++) button.click();
    expect(steps).toEqual([
      "create 1",
      "click blob:orvalis/1 as rows.csv attached=false",
      "revoke blob:orvalis/1",
    ]);
    for (let i = 0; i < 2; i++) {
      pending[i].resolve();
      await vi.waitFor(() => expect(steps).toHaveLength(3 * (i + 2)));
    }
    expect(steps.filter((step) => step.startsWith("click"))).toEqual([
      "click blob:orvalis/1 as rows.csv attached=false",
      "click blob:orvalis/2 as rows.csv attached=false",
      "click blob:orvalis/3 as rows.csv attached=false",
    ]);
  });
});
