import { createContext, useContext, useState, type ReactNode } from "react";
import { createDownloadQueue, type DownloadQueue } from "./download-queue";

const DownloadQueueContext = createContext<DownloadQueue | null>(null);

// The one download queue of the page, for every export button below it.
export function DownloadQueueProvider({
  queue,
  children,
}: {
  queue?: DownloadQueue;
  children: ReactNode;
}) {
  const [shared] = useState(() => queue ?? createDownloadQueue());
  return <DownloadQueueContext.Provider value={shared}>{children}</DownloadQueueContext.Provider>;
}

export function useDownloadQueue(): DownloadQueue {
  const queue = useContext(DownloadQueueContext);
  if (!queue) throw new Error("an export button needs a DownloadQueueProvider above it");
  return queue;
}
