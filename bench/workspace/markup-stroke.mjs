#!/usr/bin/env node
// The editing layer stays fluid in the real app's web view: a 2,000-point pen stroke drawn by
// WebKit's own pointer input over a page deep inside the 2000-page corpus file. A heartbeat of
// message-channel tasks runs in the page meanwhile; the longest gap between two beats while the
// pointer is down is the longest task the page ran (WebKit has no long-task timing of its own).
//
//   scripts/with-app-display.sh node bench/workspace/markup-stroke.mjs [--points N]
import { copyFileSync } from "node:fs";
import path from "node:path";
import { findElement } from "../../tests/app/lib/elements.mjs";
import { allowScriptsFor, corpusDir, inPage, withApp } from "../engine/lib/app-bench.mjs";

const pointsArg = process.argv.indexOf("--points");
const POINTS = pointsArg > 0 ? Number(process.argv[pointsArg + 1]) || 2000 : 2000;
const FILE = "tracemonkey_2000pages.pdf";
const PAGE = 1200;
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

await withApp(
  async ({ session }) => {
    await allowScriptsFor(session, 300);
    await session.waitFor(`const c = document.querySelector('.page-viewer canvas[aria-label="Page 1"]'); return !!(c && c.width > 0)`, { timeout: 60000 });
    await session.execute(`[...document.querySelectorAll(".tool-rail__tool")].find((b) => b.textContent.includes("Edit PDF")).click()`);
    await session.waitFor(`return !!document.querySelector(".mk-editor__dock")`);
    await session.execute(`[...document.querySelectorAll(".mk-editor__dock button")].find((b) => b.textContent === "Pen").click()`);
    // Deep in the document: only the pages near the view are mounted.
    await inPage(
      session,
      `const scroller = document.querySelector(".mk-editor .page-viewer");
       const box = () => document.querySelector('.mk-editor .page-box[data-page="${PAGE}"]');
       for (let tries = 0; !box() && tries < 200; tries++) {
         scroller.scrollTop = (${PAGE} / 2000) * scroller.scrollHeight;
         await new Promise((r) => setTimeout(r, 30));
       }
       scroller.scrollTop = box().offsetTop;
       await new Promise((r) => setTimeout(r, 1500));`,
    );
    const overlay = await findElement(session, `.mk-overlay[data-overlay-page="${PAGE}"]`);
    const [width, height] = await session.execute(
      `const r = document.querySelector('.mk-overlay[data-overlay-page="${PAGE}"]').getBoundingClientRect(); return [r.width, Math.min(r.height, window.innerHeight - r.top)];`,
    );

    await session.execute(`
      window.__beat = { start: performance.now(), last: performance.now(), longest: 0, running: true, gaps: [], marks: [] };
      for (const type of ["pointerdown", "pointerup"]) document.addEventListener(type, () => window.__beat.marks.push([type, performance.now() - window.__beat.start]), true);
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        const now = performance.now();
        window.__beat.longest = Math.max(window.__beat.longest, now - window.__beat.last);
        if (now - window.__beat.last > 50) window.__beat.gaps.push([Math.round(window.__beat.last - window.__beat.start), Math.round(now - window.__beat.last)]);
        window.__beat.last = now;
        if (window.__beat.running) channel.port2.postMessage(0);
      };
      channel.port2.postMessage(0);`);

    // A wandering line across the page's visible part, one pointer event per point.
    const origin = { [ELEMENT]: overlay };
    const moves = [];
    for (let i = 0; i < POINTS; i++) {
      const t = i / POINTS;
      moves.push({
        type: "pointerMove",
        origin,
        x: Math.round((t - 0.5) * 0.8 * width),
        y: Math.round(Math.sin(t * 40) * 0.2 * height),
        duration: 0,
      });
    }
    const actions = [moves[0], { type: "pointerDown", button: 0 }, ...moves.slice(1), { type: "pointerUp", button: 0 }];
    const started = Date.now();
    await session.command("POST", "/actions", { actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }] });
    await session.command("DELETE", "/actions");
    const elapsed = Date.now() - started;
    await new Promise((r) => setTimeout(r, 300));
    const result = await session.execute(`
      window.__beat.running = false;
      const line = document.querySelector('.mk-overlay[data-overlay-page="${PAGE}"] polyline[data-kind="pen"]');
      return { longest: window.__beat.longest, gaps: window.__beat.gaps, marks: window.__beat.marks, points: line ? line.getAttribute("points").split(" ").length : 0 };`);
    if (process.env.STROKE_DETAIL) console.log(JSON.stringify({ gaps: result.gaps, marks: result.marks }));
    console.log(`pen stroke of ${POINTS} pointer moves on page ${PAGE + 1} of 2000: ${elapsed} ms to draw`);
    console.log(`points in the stroke: ${result.points}`);
    // Only what overlaps the stroke counts: before it, WebDriver itself brings the page into
    // view and the pages near it are drawn.
    const [down, up] = ["pointerdown", "pointerup"].map((type) => result.marks.find((mark) => mark[0] === type)?.[1] ?? NaN);
    const during = result.gaps.filter(([at, length]) => at + length >= down && at <= up);
    const longest = during.reduce((most, [, length]) => Math.max(most, length), 0);
    console.log(`stroke lasted ${(up - down).toFixed(0)} ms in the page`);
    console.log(`longest task while drawing: ${longest} ms (gaps over 50 ms: ${during.map(([, length]) => length).join(", ") || "none"})`);
  },
  {
    prepare: (home) => {
      const file = path.join(home.work, FILE);
      copyFileSync(path.join(corpusDir, FILE), file);
      return [file];
    },
  },
);
