#!/usr/bin/env node
// The workspace in the real app (WebKitGTK), measured:
//   start:  process start → home screen painted (the page's first contentful paint)
//   open:   "Open a PDF" chosen in the system dialog → page 1 visible, for tracemonkey.pdf
//           (14 pages) and tracemonkey_2000pages.pdf
//   scroll: the 2000-page document scrolled top to bottom at 60 pages a second, then a jump
//           from top to bottom: pages drawn, and main-thread stalls over 100 ms (pages are mounted
//           only near the view, so "pages drawn" counts the pictures mounted at the end;
//           bench/workspace/large-document-viewer.mjs counts the pages drawn on the way)
//
//   bench/workspace/run.sh [--runs N]      (starts Xvfb and openbox when there is no display)
//
// Needs the built app (cmake --build build), WebKitWebDriver, xdotool, and the corpus in
// ../shared/corpus beside the repository.
import { execFileSync } from "node:child_process";
import { copyFileSync, readFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { corpusDir, launchApp, makeHome } from "../../tests/app/lib/app.mjs";
import { paintingMode } from "../engine/lib/app-bench.mjs";

const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Math.max(1, Number(process.argv[runsArg + 1]) || 1) : 3;

// ---- process start time from /proc (clock ticks since boot) -----------------------------------

const bootSeconds = Number(/^btime (\d+)$/m.exec(readFileSync("/proc/stat", "utf8"))[1]);
const ticksPerSecond = Number(execFileSync("getconf", ["CLK_TCK"]).toString().trim());

function startedAtMs(pid) {
  // The command name may hold spaces: the fields after it start behind the last ")".
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  return (bootSeconds + Number(fields[19]) / ticksPerSecond) * 1000;
}

function appPid(driverPid) {
  const children = execFileSync("ps", ["-o", "pid=,comm=", "--ppid", String(driverPid)]).toString().trim().split("\n");
  const line = children.find((row) => /quillet/.test(row));
  if (!line) throw new Error(`the app is not a child of WebKitWebDriver: ${children.join("; ")}`);
  return Number(line.trim().split(/\s+/)[0]);
}

// ---- one launch ----------------------------------------------------------------------------------

async function withApp(fn) {
  const home = makeHome();
  const app = await launchApp({ home });
  try {
    return await fn(app);
  } finally {
    await app.quit();
  }
}

async function measureStart(app) {
  const pid = appPid(app.session.driver.pid);
  const painted = await app.session.waitFor(`
    const fcp = performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
    const home = [...document.querySelectorAll("button")].some((b) => b.textContent.includes("Open a PDF"));
    if (!home) return null;
    return { at: performance.timeOrigin + (fcp ? fcp.startTime : performance.now()), fcp: !!fcp };`);
  return { ms: painted.at - startedAtMs(pid), fromPaintTiming: painted.fcp };
}

const xdotool = (app, ...args) => execFileSync("xdotool", args, { env: app.home.env, timeout: 30000 }).toString();

/** Chooses the file in the system's open dialog the way a user would; gives the moment it was chosen. */
async function chooseInOpenDialog(app, file) {
  await app.session.execute(`[...document.querySelectorAll("button")].find((b) => b.textContent.includes("Open a PDF")).click()`);
  const dialog = xdotool(app, "search", "--sync", "--onlyvisible", "--name", "^Open$").trim().split("\n")[0];
  xdotool(app, "windowactivate", "--sync", dialog);
  xdotool(app, "key", "ctrl+l");
  xdotool(app, "type", "--delay", "10", file);
  xdotool(app, "key", "Delete");
  await new Promise((r) => setTimeout(r, 300));
  const chosen = Date.now();
  xdotool(app, "key", "Return");
  return chosen;
}

async function measureOpen(app, corpusName) {
  const file = path.join(app.home.work, corpusName);
  copyFileSync(path.join(corpusDir, corpusName), file);
  // "Ready": page 1's image is decoded in the page (checked every 10 ms). "Painted": the first
  // frame after that, when the engine can have put it on screen.
  await app.session.execute(`
    window.__benchReady = null;
    window.__benchPainted = null;
    const check = setInterval(() => {
      const canvas = document.querySelector('.page-viewer canvas[aria-label="Page 1"]');
      if (!canvas || canvas.width === 0) return;
      clearInterval(check);
      window.__benchReady = Date.now();
      requestAnimationFrame(() => (window.__benchPainted = Date.now()));
    }, 10);`);
  const chosen = await chooseInOpenDialog(app, file);
  const { ready, painted } = await app.session.waitFor(
    "return window.__benchPainted ? { ready: window.__benchReady, painted: window.__benchPainted } : null",
    { timeout: 180000, interval: 250 },
  );
  return { ready: ready - chosen, painted: painted - chosen };
}

/**
 * Scrolls the open document from top to bottom, `step` pixels per frame, and records stalls:
 * long tasks when the engine reports them, otherwise gaps in a 20 ms timer and between frames.
 */
async function measureScroll(app, mode) {
  await app.session.command("POST", "/timeouts", { script: 600000 });
  return app.session.executeAsync(`
    const [mode, done] = arguments;
    const scroller = document.querySelector(".page-viewer");
    const drawnBefore = document.querySelectorAll(".page-viewer canvas").length;
    const stalls = [];
    const longTasks = [];
    const supportsLongTasks = (PerformanceObserver.supportedEntryTypes || []).includes("longtask");
    let observer = null;
    if (supportsLongTasks) {
      observer = new PerformanceObserver((list) => list.getEntries().forEach((e) => longTasks.push(e.duration)));
      observer.observe({ type: "longtask" });
    }
    let lastTimer = performance.now();
    const timer = setInterval(() => {
      const now = performance.now();
      if (now - lastTimer - 20 > 100) stalls.push(now - lastTimer - 20);
      lastTimer = now;
    }, 20);
    const finish = () => {
      // Let drawings that were asked for settle before counting.
      setTimeout(() => {
        clearInterval(timer);
        observer?.disconnect();
        done({
          supportsLongTasks,
          longTasksOver100: longTasks.filter((d) => d > 100).length,
          longestTask: Math.max(0, ...longTasks),
          stallsOver100: stalls.length,
          longestStall: Math.max(0, ...stalls),
          frameGapsOver100: frameGaps.filter((g) => g > 100).length,
          longestFrameGap: Math.max(0, ...frameGaps),
          frames,
          seconds: (performance.now() - started) / 1000,
          drawn: document.querySelectorAll(".page-viewer canvas").length - drawnBefore,
          pages: document.querySelectorAll(".page-viewer .page-box").length,
          indicator: document.querySelector(".viewer-toolbar__pages").textContent,
        });
      }, 3000);
    };
    const frameGaps = [];
    let frames = 0;
    const started = performance.now();
    let lastFrame = started;
    scroller.scrollTop = 0;
    if (mode === "jump") {
      requestAnimationFrame(() => {
        scroller.scrollTop = scroller.scrollHeight;
        finish();
      });
      return;
    }
    // A steady pace whatever the frame rate: 60 pages a second.
    const pageStep = scroller.scrollHeight / document.querySelectorAll(".page-viewer .page-box").length;
    const pace = 60 * pageStep / 1000;
    const frame = (now) => {
      frames++;
      frameGaps.push(now - lastFrame);
      lastFrame = now;
      scroller.scrollTop = (now - started) * pace;
      if (scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 1) finish();
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);`, mode);
}

// ---- report --------------------------------------------------------------------------------------

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fmt = (ms) => `${Math.round(ms)} ms`;

const starts = [];
const opens = { "tracemonkey.pdf": [], "tracemonkey_2000pages.pdf": [] };
let scroll = null;
let jump = null;
for (let run = 0; run < runs; run++) {
  for (const name of Object.keys(opens)) {
    await withApp(async (app) => {
      const start = await measureStart(app);
      starts.push(start);
      opens[name].push(await measureOpen(app, name));
      if (name === "tracemonkey_2000pages.pdf" && run === 0) {
        scroll = await measureScroll(app, "steady");
        jump = await measureScroll(app, "jump");
      }
    });
  }
}

const mode = paintingMode();
console.log(`Workspace in the real app (${mode}; ${runs} run${runs === 1 ? "" : "s"}; medians; load average ${os.loadavg()[0].toFixed(1)})`);
console.log(`  start → home painted:                 ${fmt(median(starts.map((s) => s.ms)))}${starts[0].fromPaintTiming ? "" : " (no paint timing: measured when first seen)"}`);
for (const [name, values] of Object.entries(opens)) {
  const ready = values.map((v) => v.ready);
  const painted = values.map((v) => v.painted);
  console.log(`  chosen → page 1 ready / painted, ${name.padEnd(26)} ${fmt(median(ready))} / ${fmt(median(painted))}   (all: ${values.map((v) => `${fmt(v.ready)}/${fmt(v.painted)}`).join(", ")})`);
}
console.log(`  2000 pages, steady scroll top to bottom at 60 pages a second (${scroll.frames} frames in ${scroll.seconds.toFixed(1)} s):`);
console.log(`    pages drawn: ${scroll.drawn} of ${scroll.pages}; ended at ${scroll.indicator}`);
console.log(`    long tasks over 100 ms: ${scroll.supportsLongTasks ? `${scroll.longTasksOver100} (longest ${fmt(scroll.longestTask)})` : "not reported by this engine"}`);
console.log(`    timer stalls over 100 ms: ${scroll.stallsOver100} (longest ${fmt(scroll.longestStall)}); frame gaps over 100 ms: ${scroll.frameGapsOver100} (longest ${fmt(scroll.longestFrameGap)})`);
console.log(`  2000 pages, jump from top to bottom: pages drawn ${jump.drawn}; timer stalls over 100 ms: ${jump.stallsOver100} (longest ${fmt(jump.longestStall)})`);
