#!/usr/bin/env node
// Large documents in the running app (WebKitGTK), the figures a user feels:
//   open:   a PDF handed over by a second launch → page 1 visible, for tracemonkey.pdf (14 pages)
//           and tracemonkey_2000pages.pdf, against `pdftoppm -f 1 -l 1 -r 144` of the same file
//           and the engine's own time (load, measure, draw page 1) in the same run;
//   scroll: the 2000 pages top to bottom at 60 pages a second: main-thread stalls over 50 ms
//           (each with how long the page's thread ran in it and how long it waited for a CPU),
//           pages drawn on the way, and how long after the scroll stops the page in view is drawn;
//   find:   "the" typed in the find bar → first highlight, the count over time; Enter → stalls;
//   memory: web-process memory after scrolling the whole document twice, above that after opening,
//           and after the find (which keeps every page's text and match) above that;
//   organise: the grid appears, and the thumbnails of the tiles in view.
//
//   bench/workspace/run-large.sh [--runs N]     (starts Xvfb and openbox when there is no display)
import { execFileSync } from "node:child_process";
import { copyFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { secondLaunch } from "../../tests/app/lib/app.mjs";
import {
  allowScriptsFor,
  corpusDir,
  inPage,
  mb,
  median,
  ms,
  pageProcessPid,
  paintingMode,
  printTable,
  timeCommand,
  watchMainThread,
  webProcessMemory,
  withApp,
} from "../engine/lib/app-bench.mjs";

const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Math.max(1, Number(process.argv[runsArg + 1]) || 3) : 3;
const SMALL = "tracemonkey.pdf";
const LARGE = "tracemonkey_2000pages.pdf";

// Page 1 is "visible" once its picture is in the viewer: an image that has decoded, or a canvas
// labelled for it (both forms are labelled "Page 1").
const PAGE_SHOWN = (n) => `(() => {
  const el = document.querySelector('.page-viewer img[alt="Page ${n}"], .page-viewer canvas[aria-label="Page ${n}"]');
  if (!el) return false;
  return el.tagName === "IMG" ? el.complete && el.naturalWidth > 0 : el.width > 0;
})()`;

const closeActive = `
  document.querySelector('[role=tablist] .document-tab-wrap.is-selected .document-tab__close').click();`;

/** Starts a watcher in the page that notes when page 1 shows and the frame after. */
const watchPageOne = `
  window.__benchShown = null; window.__benchPainted = null;
  const check = setInterval(() => {
    if (!${PAGE_SHOWN(1)}) return;
    clearInterval(check);
    window.__benchShown = Date.now();
    requestAnimationFrame(() => (window.__benchPainted = Date.now()));
  }, 5);`;

async function openBySecondLaunch(session, home, file) {
  await session.execute(watchPageOne);
  const launched = Date.now();
  await secondLaunch(home, [file]);
  const shown = await session.waitFor("return window.__benchShown", { timeout: 300000, interval: 100 });
  // An idle page may get no frame for a while; the paint is then taken as unknown.
  const painted = await session.waitFor("return window.__benchPainted", { timeout: 5000, interval: 50 }).catch(() => null);
  return { shown: shown - launched, painted: painted === null ? null : painted - launched };
}

/** The engine alone in the same page: bytes read → loaded and measured → page 1 drawn. */
const engineOwn = (session, file) =>
  inPage(
    session,
    `const bytes = await host.readFile(args[0]);
     const start = performance.now();
     const renderer = await engine.openPageRenderer(bytes, 1600);
     await renderer.render(0);
     const ms = performance.now() - start;
     renderer.destroy();
     return ms;`,
    file,
  );

/** Stall watcher: a 10 ms timer whose late firings are main-thread stalls; long tasks when reported. */
const STALLS = `{
  window.__stalls = { gaps: [], long: [], stop: null };
  let last = performance.now();
  const timer = setInterval(() => { const now = performance.now(); if (now - last - 10 > 50) window.__stalls.gaps.push([performance.timeOrigin + now, now - last - 10]); last = now; }, 10);
  let observer = null;
  if ((PerformanceObserver.supportedEntryTypes || []).includes("longtask")) {
    observer = new PerformanceObserver((list) => list.getEntries().forEach((e) => window.__stalls.long.push(e.duration)));
    observer.observe({ type: "longtask" });
  }
  window.__stalls.stop = () => { clearInterval(timer); observer?.disconnect(); const s = window.__stalls; return { over50: s.gaps.length, longest: Math.max(0, ...s.gaps.map((g) => g[1])), longTasksOver50: s.long.filter((d) => d > 50).length, stalls: s.gaps }; };
}`;

/** Counts the distinct pages whose picture appears in the viewer. */
const WATCH_DRAWN = `
  window.__drawn = new Set();
  window.__drawnObserver?.disconnect();
  window.__drawnObserver = new MutationObserver((records) => {
    for (const r of records) for (const n of r.addedNodes) {
      const el = n.nodeType === 1 ? n : null;
      if (!el) continue;
      for (const pic of [el, ...el.querySelectorAll("img, canvas")]) {
        const label = pic.getAttribute && (pic.getAttribute("alt") || pic.getAttribute("aria-label"));
        if (label && /^Page \\d+$/.test(label) && pic.closest(".page-viewer")) window.__drawn.add(label);
      }
    }
  });
  window.__drawnObserver.observe(document.querySelector(".page-viewer"), { childList: true, subtree: true });`;

/**
 * What the page's thread did in each stall: a stall it spent running is its own long task; one
 * it spent waiting for a CPU is the machine's two cores busy elsewhere (the worker, X, WebDriver).
 */
function explainStalls(thread, stalls) {
  return stalls.map(([end, gap]) => {
    const seen = thread.explain(end - gap - 10, end);
    return seen === null ? ms(gap) : `${ms(gap)} (ran ${ms(seen.ran)}, waited for a CPU ${ms(seen.waited)}, slept ${ms(seen.slept)})`;
  });
}

/** Runs `measure` with the page's thread watched, adding `threadInStalls` to each stall figure it gives. */
async function withThreadWatched(session, measure, stallFigures) {
  const thread = watchMainThread(pageProcessPid(session));
  let result;
  try {
    result = await measure();
  } finally {
    thread.stop();
  }
  for (const figure of stallFigures(result)) figure.threadInStalls = explainStalls(thread, figure.stalls);
  return result;
}

async function measureScroll(session) {
  return inPage(
    session,
    `${STALLS}
     ${WATCH_DRAWN}
     const scroller = document.querySelector(".page-viewer");
     scroller.scrollTop = 0;
     await new Promise((r) => setTimeout(r, 500));
     window.__drawn.clear();
     const pages = ${LARGE_PAGES};
     const pace = (60 * scroller.scrollHeight / pages) / 1000;
     const started = performance.now();
     await new Promise((resolve) => {
       const frame = (now) => {
         scroller.scrollTop = (now - started) * pace;
         if (scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 1) resolve();
         else requestAnimationFrame(frame);
       };
       requestAnimationFrame(frame);
     });
     const stopped = performance.now();
     const seconds = (stopped - started) / 1000;
     const drawnWhileScrolling = window.__drawn.size;
     // The page in view once the scroll stopped: the indicator follows the scroll a frame later.
     await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
     await new Promise((r) => setTimeout(r, 50));
     const label = "Page " + document.querySelector(".viewer-toolbar__pages").textContent.split(" / ")[0].trim();
     let inView = null;
     while (performance.now() - stopped < 10000) {
       if (${PAGE_SHOWN_DYNAMIC}) { inView = performance.now() - stopped; break; }
       await new Promise((r) => setTimeout(r, 5));
     }
     const stalls = window.__stalls.stop();
     window.__drawnObserver.disconnect();
     return { seconds, drawnWhileScrolling, inView, label, ...stalls };`,
  );
}

const LARGE_PAGES = 2000;
const PAGE_SHOWN_DYNAMIC = `(() => {
  const el = document.querySelector('.page-viewer img[alt="' + label + '"], .page-viewer canvas[aria-label="' + label + '"]');
  return !!el && (el.tagName === "IMG" ? el.complete && el.naturalWidth > 0 : el.width > 0);
})()`;

async function measureFind(session) {
  return inPage(
    session,
    `const scroller = document.querySelector(".page-viewer");
     scroller.scrollTop = 0;
     window.dispatchEvent(new KeyboardEvent("keydown", { key: "f", code: "KeyF", ctrlKey: true, bubbles: true }));
     let field = null;
     while (!(field = document.querySelector('input[placeholder="Find in document"]'))) await new Promise((r) => setTimeout(r, 5));
     ${STALLS}
     const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
     setValue.call(field, "the");
     const typed = performance.now();
     field.dispatchEvent(new Event("input", { bubbles: true }));
     let first = null;
     const counts = [];
     const countText = () => (field.parentElement.textContent.match(/\\d+ \\/ \\d+|No results/) || [""])[0];
     while (performance.now() - typed < 60000) {
       if (first === null && document.querySelector(".find-highlight")) first = performance.now() - typed;
       const text = countText();
       if (counts.length === 0 || counts[counts.length - 1].text !== text) counts.push({ at: Math.round(performance.now() - typed), text });
       if (first !== null && performance.now() - typed > 1000 && counts.length > 1 && performance.now() - typed - counts[counts.length - 1].at > 3000) break;
       await new Promise((r) => setTimeout(r, 20));
     }
     const typingStalls = window.__stalls.stop();
     ${STALLS}
     for (let i = 0; i < 5; i++) {
       field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
       await new Promise((r) => setTimeout(r, 400));
     }
     const enterStalls = window.__stalls.stop();
     const after = countText();
     field.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
     return { first, counts: counts.slice(0, 3).concat(counts.slice(-1)), finalCount: counts[counts.length - 1]?.text, typingStalls, enterStalls, after };`,
  );
}

/** Scrolls the whole document a view at a time, in parts (one WebDriver call may not last long). */
async function scrollWhole(session) {
  const parts = 8;
  for (let part = 0; part < parts; part++) {
    await inPage(
      session,
      `const [part, parts] = args;
       const scroller = document.querySelector(".page-viewer");
       const from = (scroller.scrollHeight * part) / parts;
       const to = (scroller.scrollHeight * (part + 1)) / parts;
       for (let y = from; y < to; y += scroller.clientHeight) {
         scroller.scrollTop = y;
         await new Promise((r) => setTimeout(r, 16));
       }
       return true;`,
      part,
      parts,
    );
  }
  await new Promise((r) => setTimeout(r, 1500));
}

async function measureOrganise(session) {
  return inPage(
    session,
    `const button = [...document.querySelectorAll(".tool-rail button")].find((b) => b.textContent.trim().startsWith("Organize pages"));
     if (!button) throw new Error("no Organize pages button in the rail");
     const started = performance.now();
     button.click();
     let grid = null;
     while (!(grid = document.querySelector(".pt-grid li"))) await new Promise((r) => setTimeout(r, 5));
     const gridAt = performance.now() - started;
     const visibleDone = () => {
       const view = document.querySelector(".pt-grid").getBoundingClientRect();
       const tiles = [...document.querySelectorAll(".pt-grid li")].filter((t) => { const r = t.getBoundingClientRect(); return r.bottom > 0 && r.top < window.innerHeight && r.bottom > view.top; });
       return tiles.length > 0 && tiles.every((t) => t.querySelector("img"));
     };
     let thumbsAt = null;
     while (performance.now() - started < 60000) {
       if (visibleDone()) { thumbsAt = performance.now() - started; break; }
       await new Promise((r) => setTimeout(r, 10));
     }
     const tiles = document.querySelectorAll(".pt-grid li").length;
     [...document.querySelectorAll("button")].find((b) => b.title === "Close" && b.closest(".pt-workspace__dock")).click();
     return { gridAt, thumbsAt, mountedTiles: tiles };`,
  );
}

const pdftoppm = (file) => timeCommand("pdftoppm", ["-f", "1", "-l", "1", "-r", "144", "-png", file, path.join(os.tmpdir(), "bench-pdftoppm")], runs);

const results = await withApp(async ({ session, home }) => {
  await allowScriptsFor(session, 900);
  const files = {};
  for (const name of [SMALL, LARGE]) {
    files[name] = path.join(home.work, name);
    copyFileSync(path.join(corpusDir, name), files[name]);
  }
  const open = { [SMALL]: [], [LARGE]: [] };
  const engine = { [SMALL]: [], [LARGE]: [] };
  const reference = {};
  for (const name of [SMALL, LARGE]) {
    reference[name] = pdftoppm(files[name]).median;
    await engineOwn(session, files[name]);
    for (let run = 0; run <= runs; run++) {
      const opened = await openBySecondLaunch(session, home, files[name]);
      if (run > 0) open[name].push(opened);
      await session.execute(closeActive);
      await session.waitFor("return window.__quilletTest.engine.store().documents.length === 0");
      if (run > 0) engine[name].push(await engineOwn(session, files[name]));
    }
  }
  const loadAverage = os.loadavg()[0];
  console.log("open figures:", JSON.stringify({ open, engine, reference, loadAverage }));
  // Comparing rendering modes needs only the opening figures.
  if (process.env.BENCH_OPEN_ONLY === "1") return { open, engine, reference, loadAverage };

  // The large document, opened once more for the rest.
  await openBySecondLaunch(session, home, files[LARGE]);
  await new Promise((r) => setTimeout(r, 1000));
  const memoryOpened = webProcessMemory(session);
  const scroll = await withThreadWatched(session, () => measureScroll(session), (r) => [r]);
  await scrollWhole(session);
  await scrollWhole(session);
  const memoryScrolled = webProcessMemory(session);
  // Find keeps the text of every page and every match: measured apart from scrolling.
  const find = await withThreadWatched(session, () => measureFind(session), (r) => [r.typingStalls, r.enterStalls]);
  const memoryFound = webProcessMemory(session);
  const organise = await measureOrganise(session);
  const memory = { opened: memoryOpened.rss, scrolled: memoryScrolled.rss, found: memoryFound.rss };
  return { open, engine, reference, loadAverage, scroll, find, memory, organise };
});

const { open, engine, reference, scroll, find, memory, organise } = results;
const mode = paintingMode();
console.log(`Large documents in the real app (${mode}; medians of ${runs} after one warm-up; load average ${results.loadAverage.toFixed(1)} of ${os.cpus().length} cores)`);
const rows = [];
for (const name of [SMALL, LARGE]) {
  const shown = median(open[name].map((r) => r.shown));
  const paints = open[name].map((r) => r.painted).filter((p) => p !== null);
  const painted = paints.length > 0 ? median(paints) : null;
  rows.push([
    `${name}: second launch → page 1 shown / next frame`,
    `${ms(shown)} / ${painted === null ? "no frame" : ms(painted)}`,
    `${(shown / reference[name]).toFixed(1)} × pdftoppm (${ms(reference[name])}); engine alone ${ms(median(engine[name]))}`,
  ]);
}
if (scroll) {
  rows.push([`scroll 2000 pages at 60 pages/s (${scroll.seconds.toFixed(1)} s)`, `${scroll.over50} stalls > 50 ms (longest ${ms(scroll.longest)})`, joinParts(stallDetail(scroll), `long tasks > 50 ms: ${scroll.longTasksOver50}`, `pages drawn on the way: ${scroll.drawnWhileScrolling}`)]);
  rows.push(["page in view drawn after the scroll stopped", scroll.inView === null ? "not within 10 s" : ms(scroll.inView), scroll.label]);
  rows.push([`find "the": first highlight`, find.first === null ? "none" : ms(find.first), joinParts(`count: ${find.counts.map((c) => `${c.text}@${c.at}`).join(", ")}`, `stalls > 50 ms while searching: ${find.typingStalls.over50} (longest ${ms(find.typingStalls.longest)})`, stallDetail(find.typingStalls))]);
  rows.push([`find: Enter ×5`, `${find.enterStalls.over50} stalls > 50 ms (longest ${ms(find.enterStalls.longest)})`, joinParts(stallDetail(find.enterStalls), `then at ${find.after}`)]);
  rows.push(["web-process memory, after opening → after scrolling all twice", `${mb(memory.opened)} → ${mb(memory.scrolled)}`, `+${mb(memory.scrolled - memory.opened)}`]);
  rows.push(["web-process memory after finding \"the\" in every page", mb(memory.found), `+${mb(memory.found - memory.scrolled)} for the find`]);
  rows.push(["organise: grid shown / thumbnails of the tiles in view", `${ms(organise.gridAt)} / ${organise.thumbsAt === null ? "not within 60 s" : ms(organise.thumbsAt)}`, `${organise.mountedTiles} tiles mounted`]);
}
printTable(["measure", "figure", "beside it"], rows);

function stallDetail(figure) {
  const seen = figure.threadInStalls ?? [];
  return seen.length === 0 ? "" : `the page's thread in each stall: ${seen.join(", ")}`;
}

function joinParts(...parts) {
  return parts.filter((part) => part !== "").join("; ");
}
