import { useState } from "react";
import { Sidebar } from "./components";
import { DownloadQueueProvider } from "./export";
import { SCREENS, type ScreenId } from "./screens/registry";

export default function App() {
  const [active, setActive] = useState<ScreenId>("dashboard");

  return (
    <DownloadQueueProvider>
      <div className="app-shell">
        <Sidebar entries={SCREENS} active={active} onSelect={setActive} />
        {/* Only the active screen renders, keyed by its id: switching entries
            unmounts the previous screen, so every visit starts afresh. */}
        {SCREENS.map(({ id, component: Screen }) => id === active && <Screen key={id} />)}
      </div>
    </DownloadQueueProvider>
  );
}
