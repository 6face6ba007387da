#!/usr/bin/env node
// Selecting and copying a page's text in the real app (WebKitGTK), measured:
//   lay:    page 1 of tracemonkey.pdf opened → its text layer laid: time, and the longest
//           main-thread stall seen meanwhile (gaps between animation frames)
//   select: every text run of page 1 selected at once: time of the selection itself
//   copy:   the selection copied with Ctrl+C (a real key press): time from the key sent to the
//           page's copy event, and the longest stall after the selection and after the copy
// The target is no task over 50 ms.
//
//   bench/workspace/run-select-and-copy.sh [--runs N]
//
// Needs the built app (cmake --build build), WebKitWebDriver and the corpus in ../shared/corpus.
import { copyFileSync } from "node:fs";
import path from "node:path";
import { corpusDir, launchApp, makeHome } from "../../tests/app/lib/app.mjs";
import { keysToApp } from "../../tests/app/lib/keyboard.mjs";

const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Math.max(1, Number(process.argv[runsArg + 1]) || 1) : 3;

// Records the longest gap between animation frames from now on; read with `stallMs()`.
const STALL_WATCH = `
  window.__stall = { max: 0, last: performance.now(), on: true };
  const tick = (now) => {
    const s = window.__stall;
    s.max = Math.max(s.max, now - s.last);
    s.last = now;
    if (s.on) requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);`;

async function once() {
  const home = makeHome();
  const paper = path.join(home.work, "paper.pdf");
  copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), paper);
  const app = await launchApp({ home, args: [paper] });
  try {
    const { session } = app;
    await session.waitFor(`return document.querySelector('.page-viewer canvas[aria-label="Page 1"]') ? true : null`, { timeout: 30000 });
    // The layer is laid after the page settles; watch from before it starts.
    await session.execute(STALL_WATCH + `window.__layStart = performance.now();`);
    const layMs = await session.waitFor(
      `return document.querySelector('.page-box[data-page="0"] .textLayer .endOfContent') ? performance.now() - window.__layStart : null`,
      { timeout: 30000 },
    );
    const layStall = await session.execute(`return window.__stall.max`);
    // The window has the keyboard before the watch starts: taking it repaints the whole window.
    await keysToApp(app);
    await new Promise((r) => setTimeout(r, 300));
    await session.execute(STALL_WATCH);
    await new Promise((r) => setTimeout(r, 300));
    const result = await session.execute(`
      const layer = document.querySelector('.page-box[data-page="0"] .textLayer');
      const t0 = performance.now();
      const range = document.createRange();
      range.selectNodeContents(layer);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      const t1 = performance.now();
      window.__copied = null;
      document.addEventListener("copy", () => { window.__copied = performance.now(); }, { once: true });
      return { selectMs: t1 - t0, keyAt: performance.now() };`);
    await new Promise((r) => setTimeout(r, 300));
    result.selectStall = await session.execute(`const s = window.__stall.max; window.__stall.max = 0; return s`);
    // The user's copy: Ctrl+C on the keyboard, which WebKit runs as a trusted copy command.
    await keysToApp(app, { key: "ctrl+c" });
    const copiedAt = await session.waitFor(`return window.__copied`, { timeout: 10000 }).catch(() => null);
    result.copied = copiedAt !== null;
    result.copyMs = copiedAt === null ? NaN : copiedAt - result.keyAt;
    await new Promise((r) => setTimeout(r, 500));
    const copyStall = await session.execute(`window.__stall.on = false; return window.__stall.max`);
    // Counted once the watch is over: reading the selection's text is work a user's selection
    // never does, and it alone took about 40 ms here.
    result.chars = await session.execute(`return getSelection().toString().length`);
    return { layMs, layStall, ...result, copyStall };
  } finally {
    await app.quit();
  }
}

const rows = [];
for (let run = 0; run < runs; run++) rows.push(await once());
const median = (key) => rows.map((row) => row[key]).sort((a, b) => a - b)[Math.floor(rows.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;
console.log(`select and copy page 1 of tracemonkey.pdf (${rows[0].chars} characters), median of ${runs}:`);
console.log(`  lay text layer: ${ms(median("layMs"))}, longest stall meanwhile ${ms(median("layStall"))}`);
console.log(`  select all:     ${ms(median("selectMs"))}`);
console.log(`  copy:           ${ms(median("copyMs"))} from Ctrl+C sent to the copy done (copied every time: ${rows.every((row) => row.copied)})`);
console.log(`  longest stall: after selecting ${ms(median("selectStall"))}, after copying ${ms(median("copyStall"))} (target: no task over 50 ms)`);
