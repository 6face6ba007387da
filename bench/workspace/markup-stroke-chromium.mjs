#!/usr/bin/env node
// The editing layer stays fluid while a long pen stroke is drawn, in Chromium (the real frame,
// viewer and editor with the test host): a stroke of 2,000 pointer moves over a page deep inside
// the 2000-page corpus file. Prints the time of every animation frame while the pointer is down
// (as a summary and, with --frames, one by one), the longest task the page ran meanwhile
// (Chromium's long-task timing) and how many points the stroke kept.
//
//   node bench/workspace/markup-stroke-chromium.mjs [--points N] [--frames]
//
// Builds the interface into a temp folder first (QUILLET_E2E_DIST=<folder> uses a build).
// Needs ui/node_modules, /usr/bin/chromium and ../shared/corpus beside the repository.
import { spawnSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { corpusDir } from "../../ui/e2e/support/corpus.mjs";
import { uiRoot } from "../../ui/e2e/support/paths.mjs";

const argValue = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) || fallback : fallback;
};
const POINTS = argValue("--points", 2000);
const SHOW_FRAMES = process.argv.includes("--frames");
const FILE = "tracemonkey_2000pages.pdf";
const PAGE = 1200;

if (!existsSync(join(corpusDir, FILE))) {
  console.log(`skipped: ${FILE} is not in ${corpusDir}`);
  process.exit(0);
}

let builtDist = "";
if (!process.env.QUILLET_E2E_DIST) {
  builtDist = mkdtempSync(join(tmpdir(), "quillet-bench-dist-"));
  const vite = join(uiRoot, "node_modules", "vite", "bin", "vite.js");
  const build = spawnSync(process.execPath, [vite, "build", "--outDir", builtDist, "--emptyOutDir", "--logLevel", "warn"], { cwd: uiRoot, stdio: "inherit" });
  if (build.status !== 0) process.exit(build.status ?? 1);
  process.env.QUILLET_E2E_DIST = builtDist;
}
const { createHarness } = await import("../../ui/e2e/support/app.mjs");

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
const cleanups = [];
const harness = createHarness();
try {
  const { page, host } = await harness.open({ after: (fn) => cleanups.push(fn) });
  const file = join(host.dir, FILE);
  copyFileSync(join(corpusDir, FILE), file);
  await host.emit("open-file", file);
  await page.locator(".page-viewer canvas[aria-label='Page 1']").waitFor({ timeout: 120000 });
  await page.getByRole("button", { name: "Edit PDF" }).first().click();
  const dock = page.getByRole("complementary", { name: "Edit PDF" });
  await dock.getByRole("button", { name: "Pen" }).click();

  // Deep in the document: only the pages near the view are mounted.
  await page.evaluate(async (index) => {
    const scroller = document.querySelector(".mk-editor .page-viewer");
    const box = () => document.querySelector(`.mk-editor .page-box[data-page="${index}"]`);
    for (let tries = 0; !box() && tries < 200; tries++) {
      scroller.scrollTop = (index / 2000) * scroller.scrollHeight;
      await new Promise((r) => setTimeout(r, 30));
    }
    scroller.scrollTop = box().offsetTop;
  }, PAGE);
  const overlay = page.locator(`.mk-overlay[data-overlay-page="${PAGE}"]`);
  await page.locator(`.mk-editor .page-box[data-page="${PAGE}"] canvas`).waitFor();
  await page.waitForTimeout(1500);
  const area = await overlay.evaluate((element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: Math.min(r.height, window.innerHeight - r.top) };
  });

  // Every animation frame and every long task from the press to the release.
  await page.evaluate(() => {
    const probe = { frames: [], longTasks: [], down: false, last: 0 };
    window.__probe = probe;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) if (probe.down) probe.longTasks.push(entry.duration);
    }).observe({ type: "longtask" });
    document.addEventListener("pointerdown", () => {
      probe.down = true;
      probe.last = performance.now();
    }, true);
    document.addEventListener("pointerup", () => (probe.down = false), true);
    const tick = (now) => {
      if (probe.down) {
        probe.frames.push(now - probe.last);
        probe.last = now;
      }
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });

  const pointAt = (i) => {
    const t = i / POINTS;
    return { x: area.left + area.width * (0.1 + 0.8 * t), y: area.top + area.height * (0.5 + 0.3 * Math.sin(t * 40)) };
  };
  const first = pointAt(0);
  await page.mouse.move(first.x, first.y);
  await page.mouse.down();
  const started = Date.now();
  for (let i = 1; i < POINTS; i++) {
    const { x, y } = pointAt(i);
    await page.mouse.move(x, y);
  }
  await page.mouse.up();
  const elapsed = Date.now() - started;
  await page.waitForTimeout(300);

  const result = await page.evaluate((index) => {
    const line = document.querySelector(`.mk-overlay[data-overlay-page="${index}"] polyline[data-kind="pen"]`);
    return { frames: window.__probe.frames, longTasks: window.__probe.longTasks, points: line ? line.getAttribute("points").split(" ").length : 0 };
  }, PAGE);
  const sorted = [...result.frames].sort((a, b) => a - b);
  const f = (ms) => `${ms.toFixed(1)} ms`;
  console.log(`Chromium: pen stroke of ${POINTS} pointer moves on page ${PAGE + 1} of 2000, ${elapsed} ms to send`);
  console.log(`points in the stroke: ${result.points}`);
  console.log(`frames while drawing: ${sorted.length}; median ${f(percentile(sorted, 0.5))}, 95th percentile ${f(percentile(sorted, 0.95))}, longest ${f(sorted.at(-1) ?? 0)}`);
  console.log(`frames over 50 ms: ${sorted.filter((ms) => ms > 50).length}`);
  console.log(`long tasks while drawing: ${result.longTasks.length ? result.longTasks.map((ms) => f(ms)).join(", ") : "none"}`);
  if (SHOW_FRAMES) console.log(`frame times (ms): ${result.frames.map((ms) => ms.toFixed(1)).join(" ")}`);
} finally {
  for (const fn of cleanups.reverse()) await fn();
  await harness.close();
  if (builtDist) rmSync(builtDist, { recursive: true, force: true });
}
