import { Lock, TriangleAlert } from "lucide-react";
import {
  AllocationStack,
  CheckList,
  MetricGrid,
  NoticeBand,
  Panel,
  Screen,
  ScreenTitle,
  StatusPill,
  TwoColumn,
} from "../components";
import { ALLOCATION_SLEEVES, DASHBOARD_METRICS, RISK_GATE_RULES } from "./dashboard.data";

const DISCLAIMER =
  "This app is for educational and simulation purposes. It is not financial advice and does not guarantee returns. High option premiums exist because the market is pricing high risk. A 10% monthly premium target is aggressive and may involve significant drawdowns.";

export function DashboardScreen() {
  return (
    <Screen>
      <ScreenTitle
        eyebrow="Local command center"
        title="Orvalis"
        action={<StatusPill icon={Lock} text="Offline mode" />}
      />
      <NoticeBand icon={TriangleAlert} text={DISCLAIMER} />
      <MetricGrid metrics={DASHBOARD_METRICS} />
      <TwoColumn
        left={
          <Panel title="Current Allocation" caption="Balanced profile">
            <AllocationStack ariaLabel="Current allocation" rows={ALLOCATION_SLEEVES} />
          </Panel>
        }
        right={
          <Panel title="Risk Gate" caption="v1 simulation only">
            <CheckList items={RISK_GATE_RULES} />
          </Panel>
        }
      />
    </Screen>
  );
}
