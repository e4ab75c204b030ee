import { ShieldCheck } from "lucide-react";
import {
  DataTable,
  MetricGrid,
  NoticeBand,
  Panel,
  RuleGrid,
  Screen,
  ScreenTitle,
  TwoColumn,
} from "../components";
import {
  REGIME_COLUMNS,
  REGIME_RESULTS,
  ROBUSTNESS_METRICS,
  SENSITIVITY_RULES,
  WALK_FORWARD_RULES,
} from "./robustness-report.data";

export function RobustnessReportScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Anti-overfitting lab" title="Robustness Report" />
      <NoticeBand
        icon={ShieldCheck}
        text="Robustness mode does not optimize parameters. It tests whether a fixed strategy survives longer history, out-of-sample windows, regime changes, Monte Carlo reshuffling, and weight sensitivity."
      />
      <MetricGrid metrics={ROBUSTNESS_METRICS} />
      <TwoColumn
        left={
          <Panel title="Walk-Forward Rules" caption="Locked before test">
            <RuleGrid compact rules={WALK_FORWARD_RULES} />
          </Panel>
        }
        right={
          <Panel title="Sensitivity" caption="Fragility check">
            <RuleGrid compact rules={SENSITIVITY_RULES} />
          </Panel>
        }
      />
      <DataTable columns={REGIME_COLUMNS} rows={REGIME_RESULTS} rowKey={(r) => r.name} />
    </Screen>
  );
}
