// The fourteen screens as a user meets them: the sidebar entry, the title
// row, one text that only that screen shows, and the form fields in page
// order. Shared by the page tests in Chromium and the tests on the real app.

// A form field: its kind ("number", "date", "select" or "checkbox") and its
// caption; a locked one (a disabled checkbox) cannot be changed or focused.
const field = (kind, caption, locked = false) => ({ kind, caption, locked });
const numbers = (...captions) => captions.map((caption) => field("number", caption));
const RISK_QUESTIONS = [
  "Time horizon",
  "Drawdown tolerance",
  "Income goal",
  "Growth goal",
  "Option experience",
  "Emergency fund status",
  "Concentration tolerance",
];
// The Settings toggles in page order; only two can be switched.
const TOGGLES = [
  ["Offline mode", true],
  ["Optional market data downloads", true],
  ["Optional research downloads", true],
  ["Paper broker adapter", true],
  ["Manual Robinhood tickets", true],
  ["Broker API integration", true],
  ["Live trading kill switch", false],
  ["Third-party telemetry", true],
  ["Block Canadian stocks", true],
  ["Database encryption", false],
];

export const SCREENS = [
  {
    id: "dashboard",
    label: "Dashboard",
    eyebrow: "Local command center",
    title: "Orvalis",
    text: "Broker API disabled until explicit future authorization.",
  },
  {
    id: "deposits",
    label: "Deposit Planner",
    eyebrow: "Contribution engine",
    title: "Deposit Planner",
    text: "1. Fill underweight core ETFs that pass the 200-day trend filter.",
    fields: [
      field("number", "Deposit amount"),
      field("select", "Frequency"),
      field("number", "Horizon in months"),
    ],
  },
  {
    id: "strategy",
    label: "Strategy Selection",
    eyebrow: "System blend",
    title: "Strategy Selection",
    text: "Cash-secured puts, assignment tracking, covered call exit cycle.",
  },
  {
    id: "risk",
    label: "Risk Questionnaire",
    eyebrow: "Guardrails",
    title: "Risk Questionnaire",
    text: "Custom profiles warn when aggressive income strategies exceed 40% of the portfolio.",
    fields: RISK_QUESTIONS.map((question) => field("select", question)),
  },
  {
    id: "covered-calls",
    label: "Covered Call Screener",
    eyebrow: "Income candidates",
    title: "Covered Call Screener",
    text: "Blocked: Canadian issuer",
  },
  {
    id: "options-chain",
    label: "Options Chain Simulator",
    eyebrow: "Contract analyzer",
    title: "Options Chain Simulator",
    text: "Assignment Risk",
    fields: [field("date", "Expiration"), ...numbers("Strike", "Delta", "Premium", "Underlying")],
  },
  {
    id: "wheel",
    label: "Wheel Simulator",
    eyebrow: "Cash-secured cycle",
    title: "Wheel Simulator",
    text: "No naked puts, no margin, no leverage, no martingale, and no automatic doubling down.",
    fields: numbers(
      "Put strike",
      "Put premium",
      "Cash collateral",
      "Call strike",
      "Call premium",
      "Shares",
    ),
  },
  {
    id: "backtesting",
    label: "Backtesting",
    eyebrow: "Simulation lab",
    title: "Backtesting",
    text: "Bull, bear, sideways, high volatility, rates, crash, recovery",
    fields: [
      field("date", "Start date"),
      field("date", "End date"),
      ...numbers("Initial capital", "Recurring deposit", "Slippage", "Tax drag"),
    ],
  },
  {
    id: "robustness",
    label: "Robustness Report",
    eyebrow: "Anti-overfitting lab",
    title: "Robustness Report",
    text: "Options income requires historical chain validation.",
  },
  {
    id: "research",
    label: "Research Feed",
    eyebrow: "Local research inputs",
    title: "Research Feed",
    text: "Speculative example reports liquidity risk",
  },
  {
    id: "agents",
    label: "Agent Monitor",
    eyebrow: "Paper trading desk",
    title: "Agent Monitor",
    text: "Creates limit-order tickets the user enters manually in Robinhood.",
  },
  {
    id: "recommendations",
    label: "Trade Recommendations",
    eyebrow: "Manual execution only",
    title: "Trade Recommendations",
    text: "Use new deposits toward Balanced core allocation.",
  },
  {
    id: "data",
    label: "Local Data Manager",
    eyebrow: "Local files",
    title: "Local Data Manager",
    text: "Backup local database",
  },
  {
    id: "settings",
    label: "Settings",
    eyebrow: "Local-first controls",
    title: "Settings",
    text: "Live trading kill switch",
    fields: [
      ...TOGGLES.map(([caption, locked]) => field("checkbox", caption, locked)),
      ...numbers(
        "Max position size",
        "Max sector exposure",
        "Drawdown pause",
        "Slippage assumption",
      ),
    ],
  },
];

// The form fields of a screen; none for most.
export const fieldsOf = (screen) => screen.fields ?? [];

export const screenById = (id) => {
  const screen = SCREENS.find((s) => s.id === id);
  if (!screen) throw new Error(`no screen ${id}`);
  return screen;
};

// What a screen shows in its title row and body, read in the page: the
// eyebrow, the h1 and the rendered text of the screen.
export function readScreen() {
  const screen = document.querySelector(".app-shell > main.screen");
  return {
    eyebrow: screen?.querySelector(".screen-title .eyebrow")?.textContent ?? null,
    title: screen?.querySelector(".screen-title h1")?.textContent ?? null,
    active: [...document.querySelectorAll("nav .nav-item.active")].map((b) => b.textContent),
    text: screen?.innerText ?? "",
  };
}

// What a tour of the screens checks of a screen as read (readScreen), and
// what the table says it must be: the eyebrow and title, the screen's entry
// the one active, and the screen's own text somewhere on it.
export const screenFacts = (shown, screen) => ({
  eyebrow: shown.eyebrow,
  title: shown.title,
  active: shown.active,
  hasText: shown.text.includes(screen.text),
});
export const expectedFacts = (screen) => ({
  eyebrow: screen.eyebrow,
  title: screen.title,
  active: [screen.label],
  hasText: true,
});
