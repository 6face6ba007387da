#!/usr/bin/env node
// The viewer's own main-thread stalls in the seconds after a document opens, with no input at
// all: a 10 ms heartbeat in the running app (WebKitGTK) notes every gap over 50 ms, and what the
// viewer was doing at that moment (text spans laid, strip pictures shown, pages shown).
// Anything started in those seconds (scrolling, find, reading mode, a tool) waits behind them.
//
//   bench/workspace/run-after-open-stalls.sh [--runs N] [--seconds S]
import { copyFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { secondLaunch } from "../../tests/app/lib/app.mjs";
import { allowScriptsFor, corpusDir, median, ms, printTable, withApp } from "../engine/lib/app-bench.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Math.max(1, Number(process.argv[at + 1]) || fallback) : fallback;
};
const runs = option("--runs", 3);
const seconds = option("--seconds", 6);
const FILES = ["tracemonkey.pdf", "tracemonkey_500pages.pdf"];

// Started before the second launch; stops `seconds` after page 1 is shown.
const WATCH = `
  const state = { gaps: [], shownAt: null, done: false };
  window.__afterOpen = state;
  const viewerNow = () => ({
    spans: document.querySelectorAll(".page-viewer .textLayer span[role=presentation]").length,
    strip: document.querySelectorAll(".page-strip canvas").length,
    pages: document.querySelectorAll(".page-viewer canvas[aria-label^='Page ']").length,
  });
  let last = performance.now();
  const timer = setInterval(() => {
    const now = performance.now();
    if (state.shownAt === null && document.querySelector('.page-viewer canvas[aria-label="Page 1"]')?.width > 0) state.shownAt = now;
    const gap = now - last - 10;
    if (state.shownAt !== null && gap > 50) state.gaps.push({ at: Math.round(now - state.shownAt), gap: Math.round(gap), ...viewerNow() });
    last = now;
    if (state.shownAt !== null && now - state.shownAt > ${seconds * 1000}) { clearInterval(timer); state.done = true; }
  }, 10);`;

const closeActive = `document.querySelector('[role=tablist] .document-tab-wrap.is-selected .document-tab__close').click();`;

async function oneOpen(session, home, file) {
  await session.execute(WATCH);
  await secondLaunch(home, [file]);
  const state = await session.waitFor("return window.__afterOpen.done && window.__afterOpen", { timeout: 120000, interval: 200 });
  await session.execute(closeActive);
  await session.waitFor("return window.__quilletTest.engine.store().documents.length === 0");
  return state.gaps;
}

const results = await withApp(async ({ session, home }) => {
  await allowScriptsFor(session, 300);
  const byFile = {};
  for (const name of FILES) {
    const file = path.join(home.work, name);
    copyFileSync(path.join(corpusDir, name), file);
    byFile[name] = [];
    for (let run = 0; run < runs; run++) byFile[name].push(await oneOpen(session, home, file));
  }
  return byFile;
});

console.log(`Main-thread gaps over 50 ms in the ${seconds} s after page 1 is shown, no input (real app; load average ${os.loadavg()[0].toFixed(1)} of ${os.cpus().length} cores)`);
const rows = [];
for (const [name, perRun] of Object.entries(results)) {
  perRun.forEach((gaps, run) => {
    const longest = Math.max(0, ...gaps.map((g) => g.gap));
    const list = gaps.map((g) => `${g.gap}@${g.at} (spans ${g.spans}, strip ${g.strip}, pages ${g.pages})`).join("; ");
    rows.push([`${name} run ${run + 1}`, `${gaps.length} gaps, longest ${ms(longest)}`, list || "none"]);
  });
  const longestPerRun = perRun.map((gaps) => Math.max(0, ...gaps.map((g) => g.gap)));
  rows.push([`${name} median of the longest`, ms(median(longestPerRun)), ""]);
}
printTable(["open", "gaps over 50 ms", "each: gap@ms after page 1 (viewer state then)"], rows);
