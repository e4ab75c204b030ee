// Hands downloads to the web view one after another. The engine asks the
// shell whether to follow a clicked download link and hears back later; a
// link clicked before that answer is back cancels the one before it, so of
// ten clicks in a burst only the last would be saved. A download therefore
// waits until the one before it has been handed over.
//
// The sign that it has: a request to the page's own origin, sent right
// after the click. The shell's window answers the link's question and the
// page's own requests itself, in the order they were asked, over the one
// channel the page's process shares with it; once the answer to the request
// is back, the answer to the link is too, and the download is on its way.
export interface DownloadQueue {
  // Runs `start` (which clicks the download's link) at once when no
  // download is being handed over, else after those before it.
  add(start: () => void): void;
}

const askOwnOrigin = () => fetch("/", { method: "HEAD", cache: "no-store" });

export function createDownloadQueue(
  handedOver: () => Promise<unknown> = askOwnOrigin,
): DownloadQueue {
  const waiting: (() => void)[] = [];
  let handingOver = false;
  const next = () => {
    const start = waiting.shift();
    handingOver = start !== undefined;
    if (!start) return;
    start();
    handedOver().then(next, next);
  };
  return {
    add(start) {
      waiting.push(start);
      if (!handingOver) next();
    },
  };
}
