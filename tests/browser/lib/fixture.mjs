// A stand-in screen with one block of every layout pattern, built with the
// element structure the shared components render, for measuring the
// stylesheet before the real screens exist. Once they do, the layout tests can
// visit the screens that carry each pattern instead, and this file goes.

function icon(name, size) {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 24 24" ` +
    `fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" ` +
    `class="lucide lucide-${name}"><circle cx="12" cy="12" r="9"></circle></svg>`
  );
}

const each = (items, render) => items.map(render).join("");

const panel = (tag, title, caption, body) =>
  `<${tag} class="panel"><div class="panel-heading"><h2>${title}</h2><span>${caption}</span></div>${body}</${tag}>`;

const label = (caption, control) => `<label>${caption}${control}</label>`;

const ALLOCATIONS = [
  ["Core ETF", 45, "bg-emerald-600"],
  ["Dividend", 25, "bg-blue-600"],
  ["Options cash", 20, "bg-amber-500"],
  ["Reserve", 10, "bg-stone-500"],
];

const COLUMNS = ["Ticker", "Strike", "Expiry", "Premium", "Yield", "Delta", "Notes", "Status"];

const SECTIONS = [
  `<div class="screen-title"><div><p class="eyebrow">Layout fixture</p><h1>Every pattern</h1></div>` +
    `<div class="status-pill good">${icon("lock", 16)}Offline mode</div></div>`,
  `<section class="notice-band">${icon("triangle-alert", 18)}<p>Sample data only.</p></section>`,
  `<div class="metric-grid">` +
    each(
      [
        ["Good", "metric-good"],
        ["Warn", "metric-warn"],
        ["Bad", "metric-bad"],
        ["Neutral", "metric-neutral"],
      ],
      ([text, cls]) => `<div class="metric"><span>${text}</span><strong class="${cls}">$1.00</strong></div>`,
    ) +
    `<div class="metric"><span>Untoned</span><strong>$2.00</strong></div></div>`,
  `<section class="two-column">` +
    panel(
      "div",
      "Allocation",
      "Target",
      `<div class="allocation-stack" aria-label="Allocation">` +
        each(
          ALLOCATIONS,
          ([name, pct, cls]) =>
            `<div class="allocation-row"><span>${name}</span><div class="bar"><i class="${cls}" style="width: ${pct}%"></i></div><strong>${pct}%</strong></div>`,
        ) +
        `</div>`,
    ) +
    panel(
      "div",
      "Checks",
      "Today",
      `<ul class="check-list">${each(["One", "Two", "Three"], (t) => `<li>${icon("circle-check", 17)}${t}</li>`)}</ul>`,
    ) +
    `</section>`,
  panel("section", "Rules", "Plain", `<div class="rule-grid">${each(["A", "B", "C"], (t) => `<span>${t}</span>`)}</div>`),
  panel(
    "section",
    "Rules",
    "Compact",
    `<div class="rule-grid compact">${each(["A", "B", "C"], (t) => `<span>${t}</span>`)}</div>`,
  ),
  panel(
    "section",
    "Scenarios",
    "Six",
    `<div class="scenario-grid">${each(["S1", "S2", "S3", "S4", "S5", "S6"], (t) => `<span>${t}</span>`)}</div>`,
  ),
  `<div class="table-wrap"><table><thead><tr>${each(COLUMNS, (c) => `<th>${c}</th>`)}</tr></thead>` +
    `<tbody>${each(["A", "B"], (r) => `<tr>${each(COLUMNS, (c) => `<td>${r} ${c}</td>`)}</tr>`)}</tbody></table></div>`,
  `<section class="engine-grid" data-cards="engine">` +
    each(
      ["E1", "E2", "E3", "E4"],
      (t) => `<div class="engine">${icon("activity", 18)}<h2>${t}</h2><p>Engine text.</p></div>`,
    ) +
    `</section>`,
  `<section class="engine-grid" data-cards="agent">` +
    each(
      ["A1", "A2", "A3", "A4"],
      (t) =>
        `<div class="engine agent-card"><div class="agent-card-top">${icon("radio", 18)}<span>Running</span></div>` +
        `<h2>${t}</h2><p>Paper</p><small>Output text.</small></div>`,
    ) +
    `</section>`,
  `<section class="engine-grid" data-cards="data-action">` +
    each(["D1", "D2", "D3"], (t) => `<button class="data-action" type="button">${icon("import", 18)}<span>${t}</span></button>`) +
    `</section>`,
  `<section class="form-band">${each(["F1", "F2", "F3"], (t) => label(t, `<input type="number" value="1">`))}</section>`,
  `<section class="question-grid">` +
    each(["Q1", "Q2"], (t) => label(t, `<select><option>Yes</option><option>No</option></select>`)) +
    `</section>`,
  `<section class="settings-grid">` +
    each(["T1", "T2"], (t) => `<label class="toggle-row"><span>${t}</span><input type="checkbox"></label>`) +
    `</section>`,
  `<section class="profile-strip"><button type="button" class="selected">P1</button><button type="button" class="">P2</button></section>`,
];

export const FIXTURE_HTML = SECTIONS.join("");

// Appends the fixture screen to the app shell and hides the placeholder, so
// the fixture takes the screen's place in the shell grid.
export async function mountFixture(page) {
  await page.evaluate((html) => {
    const shell = document.querySelector(".app-shell");
    // The screen rule's display beats the reset's [hidden] rule, so the
    // placeholder is taken out of the grid by its own style.
    const placeholder = shell.querySelector("main.screen");
    placeholder.dataset.placeholder = "";
    placeholder.style.display = "none";
    const screen = document.createElement("main");
    screen.className = "screen";
    screen.dataset.fixture = "";
    screen.innerHTML = html;
    shell.append(screen);
  }, FIXTURE_HTML);
}
