import { TriangleAlert } from "lucide-react";
import { FormStack, NoticeBand, Panel, Screen, ScreenTitle, TwoColumn } from "../components";

export function WheelSimulatorScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Cash-secured cycle" title="Wheel Simulator" />
      <TwoColumn
        left={
          <Panel title="Put Phase" caption="30-45 DTE">
            <FormStack
              fields={[
                { kind: "number", label: "Put strike", defaultValue: 270 },
                { kind: "number", label: "Put premium", defaultValue: 2.35 },
                { kind: "number", label: "Cash collateral", defaultValue: 27000 },
              ]}
            />
          </Panel>
        }
        right={
          <Panel title="Call Phase" caption="If assigned">
            <FormStack
              fields={[
                { kind: "number", label: "Call strike", defaultValue: 285 },
                { kind: "number", label: "Call premium", defaultValue: 2.2 },
                { kind: "number", label: "Shares", defaultValue: 100 },
              ]}
            />
          </Panel>
        }
      />
      <NoticeBand
        icon={TriangleAlert}
        text="No naked puts, no margin, no leverage, no martingale, and no automatic doubling down."
      />
    </Screen>
  );
}
