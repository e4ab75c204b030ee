// The fourteen screens as a user meets them: the sidebar entry, the title
// row and one text that only that screen shows. Shared by the page tests in
// Chromium and the tests on the real app.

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
  },
  {
    id: "wheel",
    label: "Wheel Simulator",
    eyebrow: "Cash-secured cycle",
    title: "Wheel Simulator",
    text: "No naked puts, no margin, no leverage, no martingale, and no automatic doubling down.",
  },
  {
    id: "backtesting",
    label: "Backtesting",
    eyebrow: "Simulation lab",
    title: "Backtesting",
    text: "Bull, bear, sideways, high volatility, rates, crash, recovery",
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
  },
];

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
