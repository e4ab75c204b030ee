import { Database, Lock, Radio, TicketCheck } from "lucide-react";
import {
  AgentCard,
  CheckList,
  DataTable,
  EngineGrid,
  MetricGrid,
  NoticeBand,
  Panel,
  RuleGrid,
  Screen,
  ScreenTitle,
  TwoColumn,
} from "../components";
import { ExportButton } from "../export";
import {
  AGENTS,
  BOUNDARY,
  CANDIDATE_COLUMNS,
  CANDIDATE_UNIVERSE,
  DESK_METRICS,
  ORDER_TICKETS,
  PREMORTEM_CHECKS,
  PREMORTEM_COLUMNS,
  SLEEVE_COLUMNS,
  STRATEGY_SLEEVES,
  TICKET_COLUMNS,
  TICKET_RULES,
  TICKETS_CSV,
} from "./agent-monitor.data";

export function AgentMonitorScreen() {
  return (
    <Screen>
      <ScreenTitle
        eyebrow="Paper trading desk"
        title="Agent Monitor"
        action={
          <ExportButton
            text="Export Tickets"
            ariaLabel="Export Robinhood ticket CSV"
            file={TICKETS_CSV}
            records={ORDER_TICKETS}
          />
        }
      />
      <NoticeBand
        icon={Lock}
        text="Agents curate news, filings, stock candidates, and manual order tickets locally. Robinhood stays manual-only in this mode: no login, no browser control, no credentials, and no hidden order placement."
      />
      <NoticeBand
        icon={Database}
        text="The displayed tickers are sample data from an imported candidate universe. Production monitoring should refresh the universe from local market, options, and research files each run, then let the scoring engine decide which names and strategies survive today."
      />
      <MetricGrid metrics={DESK_METRICS} />
      <EngineGrid>
        {AGENTS.map(({ name, mode, status, output }) => (
          <AgentCard
            key={name}
            icon={Radio}
            status={status}
            name={name}
            mode={mode}
            output={output}
          />
        ))}
      </EngineGrid>
      <TwoColumn
        left={
          <Panel title="Live-Ready Boundary" caption="adapter pattern">
            <CheckList items={BOUNDARY} />
          </Panel>
        }
        right={
          <Panel title="Robinhood Ticket Rules" caption="manual entry">
            <RuleGrid compact rules={TICKET_RULES} />
          </Panel>
        }
      />
      <DataTable columns={SLEEVE_COLUMNS} rows={STRATEGY_SLEEVES} rowKey={(s) => s.strategy} />
      <DataTable columns={CANDIDATE_COLUMNS} rows={CANDIDATE_UNIVERSE} rowKey={(c) => c.ticker} />
      <DataTable
        columns={PREMORTEM_COLUMNS}
        rows={PREMORTEM_CHECKS}
        rowKey={(p) => p.failureMode}
      />
      <DataTable columns={TICKET_COLUMNS} rows={ORDER_TICKETS} rowKey={(t) => t.ticketId} />
      <NoticeBand
        icon={TicketCheck}
        text="The current fake-balance monitor is designed to run repeatedly and track paper fills over time. It can be wired to live execution later, but only through an official broker adapter."
      />
    </Screen>
  );
}
