#!/usr/bin/env node
// Metadata and reading mode on long documents in the real app (WebKitGTK), through the
// interface as a user meets them:
//   1. tracemonkey_2000pages.pdf: the Metadata dock's reading (every page is visited for hidden
//      content), then "Remove all metadata" with deep clean until its note shows (strip,
//      re-read, the new revision measured by the viewer);
//   2. tracemonkey_500pages.pdf: Reading mode from its start to the first page's text and to
//      all text shown, with the longest stretch the page's main thread was busy meanwhile
//      (a 10 ms heartbeat: the largest gap between its ticks), and every stall over 200 ms with
//      the moment it began and the pages on screen then. A stall also counts time the machine
//      did not give the web process: note the machine's load beside the figures.
//
//   scripts/with-app-display.sh node bench/page-tools/metadata-and-reading-in-app.mjs [--only metadata|reading] [--settle MS]
import { copyFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { waitForViewerPage } from "../../tests/app/lib/documents.mjs";
import { allowScriptsFor, corpusDir, inPage, ms, printTable, withApp } from "../engine/lib/app-bench.mjs";

const LARGE = "tracemonkey_2000pages.pdf";
const LONG = "tracemonkey_500pages.pdf";

const onlyArg = process.argv.indexOf("--only");
const only = onlyArg > 0 ? process.argv[onlyArg + 1] : null;
const wanted = (part) => only === null || only === part;
const settleArg = process.argv.indexOf("--settle");
const SETTLE_MS = settleArg > 0 ? Number(process.argv[settleArg + 1]) || 0 : 0;

const copied = (name) => async (home) => {
  const file = path.join(home.work, name);
  copyFileSync(path.join(corpusDir, name), file);
  return [file];
};

// Waits in the page for a condition, checking every 20 ms; gives the time it became true.
const helpers = `
  const until = (check, limitMs = 600000) => new Promise((resolve, reject) => {
    const start = performance.now();
    const tick = () => {
      if (check()) return resolve(performance.now());
      if (performance.now() - start > limitMs) return reject(new Error("timed out"));
      setTimeout(tick, 20);
    };
    tick();
  });
  const railTool = (name) => [...document.querySelectorAll(".tool-rail__tool")].find((b) => b.textContent.includes(name));
  const heartbeat = () => {
    const start = performance.now();
    const beat = { last: start, maxGap: 0, stalls: [], stop: null };
    const id = setInterval(() => {
      const now = performance.now();
      const gap = now - beat.last;
      beat.maxGap = Math.max(beat.maxGap, gap);
      if (gap > 200) beat.stalls.push({ at: Math.round(beat.last - start), ms: Math.round(gap), pages: document.querySelectorAll(".rd-page").length });
      beat.last = now;
    }, 10);
    beat.stop = () => clearInterval(id);
    return beat;
  };`;

const metadata = !wanted("metadata") ? null : await withApp(
  async ({ session }) => {
    await allowScriptsFor(session, 900);
    await waitForViewerPage(session, 1, { timeout: 120000 });
    // One page script per step: WebDriver's connection gives up on a single very long one.
    const read = await inPage(
      session,
      `${helpers}
       const start = performance.now();
       railTool("Metadata").click();
       const read = await until(() => document.querySelector('.md-body[aria-busy="false"]'));
       return read - start;`,
    );
    const removed = await inPage(
      session,
      `${helpers}
       const dock = document.querySelector('aside[aria-label="Metadata"]');
       dock.querySelector('input[type="checkbox"]').click();
       await new Promise((r) => setTimeout(r, 50));
       const start = performance.now();
       [...dock.querySelectorAll("button")].find((b) => b.textContent.includes("Remove all metadata")).click();
       const done = await until(() => /Removed|All metadata removed/.test(dock.textContent));
       return { ms: done - start, note: dock.querySelector('[role="status"]')?.textContent };`,
    );
    return { readMs: read, removeMs: removed.ms, note: removed.note };
  },
  { prepare: copied(LARGE) },
);

const reading = !wanted("reading") ? null : await withApp(
  async ({ session }) => {
    await allowScriptsFor(session, 900);
    await waitForViewerPage(session, 1, { timeout: 120000 });
    // With --settle MS, the viewer first finishes drawing the pages around page 1, so that its
    // own work does not count as reading mode's.
    if (SETTLE_MS > 0) await new Promise((r) => setTimeout(r, SETTLE_MS));
    const first = await inPage(
      session,
      `${helpers}
       window.__beat = heartbeat();
       window.__readingStart = performance.now();
       railTool("Reading mode").click();
       return (await until(() => document.querySelector(".rd-page"))) - window.__readingStart;`,
    );
    const all = await inPage(
      session,
      `${helpers}
       const done = await until(() => document.querySelector('.rd-article[aria-busy="false"]'));
       window.__beat.stop();
       return { ms: done - window.__readingStart, pages: document.querySelectorAll(".rd-page").length, maxGapMs: window.__beat.maxGap, stalls: window.__beat.stalls };`,
    );
    return { firstMs: first, allMs: all.ms, pages: all.pages, maxGapMs: all.maxGapMs, stalls: all.stalls };
  },
  { prepare: copied(LONG) },
);

console.log(`real app (WebKitGTK), one run each; load average ${os.loadavg().map((n) => n.toFixed(2)).join(", ")} at the end`);
printTable(
  ["measure", "time"],
  [
    ...(metadata
      ? [
          [`${LARGE}: Metadata dock open → report read`, ms(metadata.readMs)],
          [`${LARGE}: Remove all metadata (deep) → "${metadata.note}" shown`, ms(metadata.removeMs)],
        ]
      : []),
    ...(reading
      ? [
          [`${LONG}: Reading mode → first page's text shown`, ms(reading.firstMs)],
          [`${LONG}: Reading mode → all ${reading.pages} pages shown`, ms(reading.allMs)],
          [`${LONG}: longest main-thread stall while it fills`, ms(reading.maxGapMs)],
        ]
      : []),
  ],
);
if (reading) {
  console.log(`${LONG}: stalls over 200 ms (ms after start: length, pages on screen): ${reading.stalls.map((s) => `${s.at}: ${s.ms} ms, ${s.pages}`).join("; ") || "none"}`);
}
