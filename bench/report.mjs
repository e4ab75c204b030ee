// Turns one benchmark session's records into the figures table: prints it
// and writes it, with the method and the machine, into the marked section of
// docs/PERFORMANCE.md (everything outside the markers is kept).
//   node bench/report.mjs RUNTIMES.json SERVING.json DOC.md [SOAK.json]
import { readFileSync, writeFileSync, existsSync, statSync, mkdtempSync, rmSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { tmpdir, cpus, totalmem } from "node:os";
import { join } from "node:path";
import { median, spread } from "./lib/stats.mjs";
import { methodText } from "./method.mjs";
import { soakSection } from "./soak-report.mjs";
import { withGeneratedSection } from "./lib/generated-section.mjs";
import { BUILDS as RELEASE_BUILDS } from "../tests/lib/builds.mjs";

const [runtimesPath, servingPath, docPath, soakPath] = process.argv.slice(2);
const runtimes = JSON.parse(readFileSync(runtimesPath, "utf8"));
const serving = JSON.parse(readFileSync(servingPath, "utf8"));
// Each build of the app with its engine floor (the runtime names in the
// record), and the columns: each build beside its floor, then Chromium.
const BENCHED = runtimes.builds.filter((b) => runtimes.results[b.name]);
const NAMES = [...BENCHED.flatMap((b) => [b.name, b.floor]), "Chromium"];
const PAGE_BACKGROUND = "#f6f4ee";

const fmt = (x, digits = 0) => (x === null || x === undefined ? "n/a" : x.toFixed(digits));
const group = (n) => (n === null || n === undefined ? "n/a" : n.toLocaleString("en-US"));
const ratio = (a, b) => (a === null || b === null || !b ? null : a / b);
const verdict = (ok) => (ok === null ? "n/a" : ok ? "met" : "**open**");

// ---- runtimes -------------------------------------------------------------
const records = (name) => runtimes.results[name] ?? [];
const perRun = (name, pick) => records(name).map(pick);
const allSamples = (name, key) =>
  records(name).flatMap((r) => (r[key] ?? []).map((s) => s.fromInput ?? s.fromHandler));

// Targets are ratios of a build's median to its engine floor's (`floor`)
// or Chromium's (`Chromium`), or to another figure of the same build
// (`ofOwn`); each build is judged on its own.
const startup = (n) => perRun(n, (r) => r.startupMs);
const rows = [
  {
    label: "Start-up: exec → first contentful paint (ms)",
    values: startup,
    target: { floor: 0.85, Chromium: 0.6 },
    digits: 0,
  },
  {
    label: "Start-up: exec → window mapped (ms)",
    values: (n) => perRun(n, (r) => r.mapMs),
    ofOwn: { label: "exec → first contentful paint", values: startup, at: 0.5 },
    digits: 0,
  },
  {
    label: "Summed PSS, 2 s after load (MiB)",
    values: (n) => perRun(n, (r) => r.pssAfterLoad?.kib / 1024),
    target: { floor: 0.85, Chromium: 0.75 },
    digits: 1,
  },
  {
    label: "Summed PSS after the 14-screen tour (MiB)",
    values: (n) => perRun(n, (r) => r.pssAfterTour?.kib / 1024),
    target: { floor: 0.85, Chromium: 0.75 },
    digits: 1,
  },
  {
    label: "Private memory (USS) after the tour, for reference (MiB)",
    values: (n) => perRun(n, (r) => r.pssAfterTour?.privateKib / 1024),
    digits: 1,
  },
  {
    label: 'Click "Agent Monitor" → next painted frame (ms)',
    values: (n) => allSamples(n, "switches"),
    target: { Chromium: 1.0 },
    digits: 1,
  },
  {
    label: "Deposit Planner keystroke → painted figure (ms)",
    values: (n) => allSamples(n, "keystrokes"),
    target: { Chromium: 1.0 },
    digits: 1,
  },
  {
    label: "Web process killed → first paint of the page loaded anew (ms)",
    values: (n) => perRun(n, (r) => r.crashToPaintMs),
    ofOwn: { label: "a cold start", values: startup, at: 1.0 },
    digits: 0,
  },
];

const runtimeTable = [
  `| Figure (median) | ${NAMES.join(" | ")} |`,
  `|---|${NAMES.map(() => "---:").join("|")}|`,
];
const targetTable = [
  "| Figure | Build | ÷ its floor | ÷ Chromium | Target | Status |",
  "|---|---|---:|---:|---|---|",
];
const verdicts = [];
for (const row of rows) {
  const m = Object.fromEntries(NAMES.map((n) => [n, median(row.values(n))]));
  const cell = (n) => {
    const s = spread(row.values(n));
    return m[n] === null
      ? "n/a"
      : `${fmt(m[n], row.digits)} <sub>${fmt(s[0], row.digits)}–${fmt(s[1], row.digits)}</sub>`;
  };
  runtimeTable.push(`| ${row.label} | ${NAMES.map(cell).join(" | ")} |`);
  if (!row.target && !row.ofOwn) continue;
  for (const build of BENCHED) {
    const ratios = {
      floor: ratio(m[build.name], m[build.floor]),
      Chromium: ratio(m[build.name], m.Chromium),
    };
    let target;
    let ok;
    if (row.target) {
      target = Object.entries(row.target)
        .map(([n, at]) => `≤ ${at}× ${n === "floor" ? build.floor : n}`)
        .join(", ");
      const checks = Object.entries(row.target).map(([n, at]) =>
        ratios[n] === null ? null : ratios[n] <= at,
      );
      ok = checks.includes(null) ? null : checks.every(Boolean);
    } else {
      const own = ratio(m[build.name], median(row.ofOwn.values(build.name)));
      target = `≤ ${row.ofOwn.at}× ${row.ofOwn.label} (${fmt(own, 2)}×)`;
      ok = own === null ? null : own <= row.ofOwn.at;
    }
    verdicts.push({ label: `${build.name}: ${row.label}`, ok });
    targetTable.push(
      `| ${row.label} | ${build.name} | ${fmt(ratios.floor, 2)} | ${fmt(ratios.Chromium, 2)} | ${target} | ${verdict(ok)} |`,
    );
  }
}

// What the window showed from its map to the page's first paint: the
// distinct colours at its centre, in the order they appeared, per run.
const shownColours = (n) =>
  records(n).map((r) => [...new Set(r.coloursBeforePaint ?? [])].join(" → ") || "none seen");
const backgroundOk = (n) =>
  records(n).length
    ? records(n).every((r) => (r.coloursBeforePaint ?? []).every((c) => c === PAGE_BACKGROUND))
    : null;
const isBuild = (n) => BENCHED.some((b) => b.name === n);
for (const build of BENCHED)
  verdicts.push({
    label: `${build.name}: the window shows ${PAGE_BACKGROUND} from its map until the first paint`,
    ok: backgroundOk(build.name),
  });
const colourTable = [
  `| Window centre from map to first paint (colours seen, each run) | Status |`,
  "|---|---|",
  ...NAMES.map(
    (n) =>
      `| ${n}: ${shownColours(n).join("; ")} | ${isBuild(n) ? verdict(backgroundOk(n)) : ""} |`,
  ),
];

// Where the start-up goes: exec to navigation start, then the page's own
// milestones from navigation start.
const PHASES = [
  ["toNavigation", "exec → navigation start"],
  ["toDocument", "→ document received"],
  ["toScript", "→ script received"],
  ["toDomContentLoaded", "→ DOMContentLoaded"],
  ["toPaint", "→ first contentful paint"],
];
const phaseTable = [
  `| Start-up phase (median ms; page milestones from navigation start) | ${NAMES.join(" | ")} |`,
  `|---|${NAMES.map(() => "---:").join("|")}|`,
  ...PHASES.map(
    ([key, label]) =>
      `| ${label} | ${NAMES.map((n) => fmt(median(perRun(n, (r) => r.phases?.[key])))).join(" | ")} |`,
  ),
];

// Where an interaction's time goes: handlers and the wait for the frame,
// then the frame's style, layout and paint.
const frameSplit = (n, key) => {
  const samples = records(n).flatMap((r) => r[key] ?? []);
  if (!samples.length) return "n/a";
  const handlers = median(samples.map((s) => s.handlers ?? NaN));
  return `${fmt(handlers, 1)} of ${fmt(median(samples.map((s) => s.toFrame)), 1)} + ${fmt(median(samples.map((s) => s.frame)), 1)}`;
};
const frameTable = [
  `| Interaction (median ms: the page's handlers of [handlers and wait for the frame] + the frame's rendering) | ${NAMES.join(" | ")} |`,
  `|---|${NAMES.map(() => "---:").join("|")}|`,
  `| Click "Agent Monitor" | ${NAMES.map((n) => frameSplit(n, "switches")).join(" | ")} |`,
  `| Deposit Planner keystroke | ${NAMES.map((n) => frameSplit(n, "keystrokes")).join(" | ")} |`,
];

// Where the memory sits, by process name, medians of the tour sample.
const parts = (name) => {
  const keys = new Set(records(name).flatMap((r) => Object.keys(r.pssAfterTour?.parts ?? {})));
  return [...keys]
    .map((k) => [k, median(records(name).map((r) => (r.pssAfterTour?.parts?.[k] ?? 0) / 1024))])
    .sort((a, b) => b[1] - a[1])
    .map(([k, v]) => `${k} ${fmt(v, 1)}`)
    .join(", ");
};
const breakdown = NAMES.filter((n) => records(n).length).map((n) => `- ${n}: ${parts(n)} MiB`);

// ---- serving --------------------------------------------------------------
const bench = (name) => serving.benchmarks.find((b) => b.name === `${name}_median`);
const servingTable = [
  "| Request | answer_page_request (µs) | MB/s | core brotli_decode (µs) | libbrotli one-shot (µs) | MB/s | serve / libbrotli | Target | Status |",
  "|---|---:|---:|---:|---:|---:|---:|---|---|",
];
for (const kind of ["document", "stylesheet", "script"]) {
  const serve = bench(`serve/${kind}`);
  const decode = bench(`decode/${kind}`);
  const raw = bench(`libbrotli/${kind}`);
  if (!serve || !raw) continue;
  const r = serve.cpu_time / raw.cpu_time;
  const isScript = kind === "script";
  const ok = isScript ? serve.cpu_time <= 1000 && r <= 1.3 : null;
  if (isScript) verdicts.push({ label: "Serving the script", ok });
  servingTable.push(
    `| ${kind} | ${fmt(serve.cpu_time, 1)} | ${fmt(serve.bytes_per_second / 1e6)} | ${fmt(decode?.cpu_time, 1)} | ` +
      `${fmt(raw.cpu_time, 1)} | ${fmt(raw.bytes_per_second / 1e6)} | ${fmt(r, 2)} | ` +
      `${isScript ? "≤ 1000 µs, ≤ 1.3×" : ""} | ${isScript ? verdict(ok) : ""} |`,
  );
}

// ---- sizes ----------------------------------------------------------------
const REFERENCE = { script: [180852, 52728], stylesheet: [10235, 2858] };
const sizeTable = [
  "| File | raw (bytes) | Brotli q11 (bytes) | reference raw / Brotli | Status |",
  "|---|---:|---:|---:|---|",
];
for (const kind of ["script", "stylesheet", "document"]) {
  const context = serving.context[`file:${kind}`];
  if (!context) continue;
  const [key, raw, brotli] = context.split(" ");
  const ref = REFERENCE[kind];
  const ok = ref ? Number(raw) <= ref[0] && Number(brotli) <= ref[1] : null;
  if (ref) verdicts.push({ label: `Size of the ${kind}`, ok });
  sizeTable.push(
    `| ${kind} \`${key}\` | ${group(Number(raw))} | ${group(Number(brotli))} | ${ref ? `${group(ref[0])} / ${group(ref[1])}` : ""} | ${ref ? verdict(ok) : ""} |`,
  );
}
// The shipped executable of each build, stripped into a copy.
for (const build of RELEASE_BUILDS) {
  let strippedSize = null;
  let unstrippedSize = null;
  if (existsSync(build.release)) {
    const dir = mkdtempSync(join(tmpdir(), "orvalis-strip-"));
    execFileSync("strip", ["-o", join(dir, "orvalis"), build.release]);
    strippedSize = statSync(join(dir, "orvalis")).size;
    unstrippedSize = statSync(build.release).size;
    rmSync(dir, { recursive: true, force: true });
  }
  const exeOk = strippedSize === null ? null : strippedSize <= 1048576;
  verdicts.push({ label: `Stripped executable (${build.toolkit})`, ok: exeOk });
  sizeTable.push(
    `| ${build.toolkit} release executable, stripped (unstripped ${group(unstrippedSize)}) | ${group(strippedSize)} | | ≤ 1,048,576 | ${verdict(exeOk)} |`,
  );
}

// ---- machine --------------------------------------------------------------
const sh = (cmd, args) => {
  try {
    return execFileSync(cmd, args, { encoding: "utf8" }).trim();
  } catch {
    return "n/a";
  }
};
const pkg = (name) => sh("dpkg-query", ["-W", "-f=${Version}", name]);
const machine = [
  `- CPU: ${cpus()[0]?.model ?? "n/a"}, \`nproc\` ${sh("nproc", [])}; memory ${fmt(totalmem() / 2 ** 30, 1)} GiB (\`free -m\`: ${sh("sh", ["-c", 'free -m | awk \'/^Mem/ {print $2 " MiB total, " $7 " MiB available"}\''])})`,
  `- Load average at the end of the run: ${sh("cut", ["-d", " ", "-f1-3", "/proc/loadavg"])} (the machine is shared)`,
  `- Kernel ${sh("uname", ["-r"])}; Debian ${sh("cat", ["/etc/debian_version"])}`,
  `- libwebkit2gtk-4.1-0 ${pkg("libwebkit2gtk-4.1-0")}, libwebkitgtk-6.0-4 ${pkg("libwebkitgtk-6.0-4")}, webkit2gtk-driver ${pkg("webkit2gtk-driver")}, chromium ${pkg("chromium")}, ` +
    `xvfb ${pkg("xvfb")}, libbrotli1 ${pkg("libbrotli1")}, libbenchmark1debian ${pkg("libbenchmark1debian")}, node ${process.version}`,
  `- Runs per runtime: ${runtimes.runs} after one warm-up start each; ${new Date().toISOString().slice(0, 16).replace("T", " ")} UTC`,
];

const open = verdicts.filter((v) => v.ok === false).map((v) => v.label);
const section = [
  "## Latest run",
  "",
  ...machine,
  "",
  "### Runtimes (small figures: lowest–highest of the runs)",
  "",
  ...runtimeTable,
  "",
  "Each build against its own engine floor and against Chromium (ratios of the medians above):",
  "",
  ...targetTable,
  "",
  ...colourTable,
  "",
  ...phaseTable,
  "",
  ...frameTable,
  "",
  "Memory after the tour by process name (median MiB):",
  "",
  ...breakdown,
  "",
  "### Soak",
  "",
  ...soakSection(soakPath),
  "",
  "### Serving (Google Benchmark, CPU time, median of the repetitions)",
  "",
  ...servingTable,
  "",
  "### Sizes",
  "",
  ...sizeTable,
  "",
  open.length ? `Open targets: ${open.join("; ")}.` : "Every target is met.",
  "",
  methodText(runtimes.runs),
].join("\n");

console.log(section);

const old = existsSync(docPath) ? readFileSync(docPath, "utf8") : "# Performance\n";
writeFileSync(docPath, withGeneratedSection(old, section));
