import { render } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import {
  CircleCheck,
  Download,
  Lock,
  Plug,
  Radio,
  TriangleAlert,
  Upload,
  Activity,
  Bot,
  House,
} from "lucide-react";
import type { ReactElement } from "react";
import { describe, expect, it, vi } from "vitest";
import { outline } from "../testing/outline";
import {
  AgentCard,
  AllocationStack,
  CheckList,
  DataAction,
  DataActionGrid,
  DataTable,
  EngineCard,
  EngineGrid,
  FormBand,
  FormStack,
  IconButton,
  MetricGrid,
  NoticeBand,
  Panel,
  ProfileStrip,
  QuestionGrid,
  RuleGrid,
  ScenarioGrid,
  Screen,
  ScreenTitle,
  SettingsGrid,
  Sidebar,
  StatusPill,
  TwoColumn,
  toneClass,
} from ".";

const noop = () => {};

const structures: [string, ReactElement, string][] = [
  [
    "metric grid: tones, absent tone, unknown tone",
    <MetricGrid
      metrics={[
        { label: "A", value: "1", tone: "good" },
        { label: "B", value: "2" },
        { label: "C", value: "3", tone: "loud" as never },
      ]}
    />,
    'div.metric-grid(div.metric(span("A"),strong.metric-good("1")),div.metric(span("B"),strong.metric-neutral("2")),div.metric(span("C"),strong("3")))',
  ],
  ["metric grid: empty list", <MetricGrid metrics={[]} />, "div.metric-grid"],
  ["screen", <Screen>{null}</Screen>, "main.screen"],
  [
    "screen title",
    <ScreenTitle eyebrow="E" title="T" />,
    'div.screen-title(div(p.eyebrow("E"),h1("T")))',
  ],
  [
    "screen title with an action",
    <ScreenTitle eyebrow="E" title="T" action={<StatusPill icon={Lock} text="Offline mode" />} />,
    'div.screen-title(div(p.eyebrow("E"),h1("T")),div.status-pill.good(icon:lock@16,"Offline mode"))',
  ],
  [
    "notice band",
    <NoticeBand icon={TriangleAlert} text="Careful." />,
    'section.notice-band(icon:triangle-alert@18,p("Careful."))',
  ],
  [
    "panel as section with a rule grid",
    <Panel as="section" title="H" caption="C">
      <RuleGrid rules={["1", "2", "3"]} />
    </Panel>,
    'section.panel(div.panel-heading(h2("H"),span("C")),div.rule-grid(span("1"),span("2"),span("3")))',
  ],
  [
    "two column with div panels; compact rule grid; check list",
    <TwoColumn
      left={
        <Panel title="L" caption="l">
          <RuleGrid compact rules={["x", "y", "z"]} />
        </Panel>
      }
      right={
        <Panel title="R" caption="r">
          <CheckList items={[{ text: "ok" }, { text: "plug", icon: Plug }]} />
        </Panel>
      }
    />,
    'section.two-column(div.panel(div.panel-heading(h2("L"),span("l")),div.rule-grid.compact(span("x"),span("y"),span("z"))),' +
      'div.panel(div.panel-heading(h2("R"),span("r")),ul.check-list(li(icon:circle-check@17,"ok"),li(icon:plug@17,"plug"))))',
  ],
  [
    "data table: numbers as digits, zero shown",
    <DataTable
      columns={[
        { title: "Name", field: "name" },
        { title: "Score", field: "score" },
      ]}
      rows={[
        { name: "a", score: 86 },
        { name: "b", score: 0 },
      ]}
      rowKey={(r) => r.name}
    />,
    'div.table-wrap(table(thead(tr(th("Name"),th("Score"))),tbody(tr(td("a"),td("86")),tr(td("b"),td("0")))))',
  ],
  [
    "engine grid with engine and agent cards",
    <EngineGrid>
      <EngineCard icon={Activity} title="T" text="X" />
      <AgentCard icon={Radio} status="Ready" name="N" mode="M" output="O" />
    </EngineGrid>,
    'section.engine-grid(div.engine(icon:activity@18,h2("T"),p("X")),div.engine.agent-card(div.agent-card-top(icon:radio@18,span("Ready")),h2("N"),p("M"),small("O")))',
  ],
  [
    "data action grid",
    <DataActionGrid
      actions={[
        { label: "In", icon: Upload },
        { label: "Out", icon: Download },
      ]}
    />,
    'section.engine-grid(button.data-action[type=button](icon:upload@18,span("In")),button.data-action[type=button](icon:download@18,span("Out")))',
  ],
  [
    "sidebar: brand, then one entry per screen with only the active one marked",
    <Sidebar
      entries={[
        { id: "a", label: "A", icon: House },
        { id: "b", label: "B", icon: Bot },
      ]}
      active="b"
      onSelect={noop}
    />,
    'aside.sidebar(div.brand(div.brand-mark("OV"),div(strong("Orvalis"),span("Local v1"))),nav[aria-label=Primary](' +
      'button.nav-item[type=button](icon:house@17,span("A")),button.nav-item.active[type=button][aria-current=page](icon:bot@17,span("B"))))',
  ],
  [
    "data action",
    <DataAction icon={Upload} label="Import" />,
    'button.data-action[type=button](icon:upload@18,span("Import"))',
  ],
  [
    "form band: number (controlled, uncontrolled), date, select",
    <FormBand
      fields={[
        { kind: "number", label: "A", min: 5, value: 5, onChange: noop },
        { kind: "number", label: "B", step: "0.01", defaultValue: 0.24 },
        { kind: "date", label: "C", defaultValue: "2026-06-19" },
        {
          kind: "select",
          label: "D",
          defaultValue: "m",
          options: [
            { value: "w", text: "W" },
            { value: "m", text: "M" },
          ],
        },
      ]}
    />,
    'section.form-band(label("A",input[type=number][aria-label=A][min=5][value=5]),label("B",input[type=number][aria-label=B][step=0.01][value=0.24]),' +
      'label("C",input[type=date][aria-label=C][value=2026-06-19]),label("D",select[aria-label=D](option[value=w]("W"),option[value=m][selected=]("M"))))',
  ],
  [
    "form stack",
    <FormStack fields={[{ kind: "number", label: "Shares", defaultValue: 100 }]} />,
    'div.form-stack(label("Shares",input[type=number][aria-label=Shares][value=100]))',
  ],
  [
    "question grid",
    <QuestionGrid
      questions={["Q1", "Q2"]}
      options={[{ value: "a", text: "A" }]}
      defaultValue="a"
    />,
    'section.question-grid(label("Q1",select[aria-label=Q1](option[value=a][selected=]("A"))),label("Q2",select[aria-label=Q2](option[value=a][selected=]("A"))))',
  ],
  [
    "settings grid: enabled and disabled rows",
    <SettingsGrid
      toggles={[
        { label: "On", checked: true, disabled: true },
        { label: "Free", checked: false, disabled: false },
      ]}
    />,
    'section.settings-grid(label.toggle-row(span("On"),input[type=checkbox][disabled=][checked=]),label.toggle-row(span("Free"),input[type=checkbox]))',
  ],
  ["scenario grid", <ScenarioGrid names={["a", "b"]} />, 'div.scenario-grid(span("a"),span("b"))'],
  [
    "profile strip: unselected buttons carry an empty class",
    <ProfileStrip profiles={["A", "B"]} selected="B" onSelect={noop} />,
    'section.profile-strip(button[class=""][type=button]("A"),button.selected[type=button]("B"))',
  ],
  [
    "icon button",
    <IconButton icon={Download} text="Export" ariaLabel="Export all" onClick={noop} />,
    'button.icon-button.primary[type=button][aria-label=Export all](icon:download@17,span("Export"))',
  ],
  [
    "allocation stack",
    <AllocationStack
      ariaLabel="Split"
      rows={[{ label: "Core", value: 80, color: "bg-emerald-600" }]}
    />,
    'div.allocation-stack[aria-label=Split](div.allocation-row(span("Core"),div.bar(i.bg-emerald-600[style=width: 80%;]),strong("80%")))',
  ],
];

describe("shared components", () => {
  it.each(structures)("%s", (_name, element, expected) => {
    const { container } = render(element);
    expect(container.children).toHaveLength(1);
    expect(outline(container.firstElementChild!)).toBe(expected);
  });

  it.each([
    ["good", "metric-good"],
    ["warn", "metric-warn"],
    ["bad", "metric-bad"],
    ["neutral", "metric-neutral"],
    [undefined, "metric-neutral"],
    ["loud", undefined],
    ["toString", undefined],
  ])("toneClass(%s) is %s", (tone, expected) => {
    expect(toneClass(tone)).toBe(expected);
  });

  it("a profile button reports its profile; a data action does nothing", async () => {
    const onSelect = vi.fn();
    const user = userEvent.setup();
    const { getByText } = render(
      <>
        <ProfileStrip profiles={["A", "B"]} selected="B" onSelect={onSelect} />
        <DataAction icon={CircleCheck} label="Idle" />
      </>,
    );
    const before = document.body.innerHTML;
    await user.click(getByText("Idle"));
    expect(document.body.innerHTML).toBe(before);
    await user.click(getByText("A"));
    expect(onSelect).toHaveBeenCalledExactlyOnceWith("A");
  });
});
