import { vi } from "vitest";

// Records every step of a download: the blob, the URL calls and the clicked
// anchor, whether it sits in the document when clicked. Undo with
// vi.restoreAllMocks().
export function observeDownloads() {
  const steps: string[] = [];
  const blobs: Blob[] = [];
  vi.spyOn(URL, "createObjectURL").mockImplementation((blob) => {
    blobs.push(blob as Blob);
    steps.push(`create ${blobs.length}`);
    return `blob:orvalis/${blobs.length}`;
  });
  vi.spyOn(URL, "revokeObjectURL").mockImplementation((url) => void steps.push(`revoke ${url}`));
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
    this: HTMLAnchorElement,
  ) {
    steps.push(
      `click ${this.getAttribute("href")} as ${this.download} attached=${this.isConnected}`,
    );
  });
  return { steps, blobs };
}
