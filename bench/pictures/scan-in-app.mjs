#!/usr/bin/env node
// Scan to PDF in the real app (WebKitGTK), as a user runs it: the tool from the home screen, one
// 4000 × 3000 photo picked through the system's Open dialog, black and white on A4, "Make PDF"
// until "scan.pdf" is open; with the peak memory of the web processes meanwhile. Against
// ImageMagick's clean-up of the same photo in the same run.
//
//   bench/pictures/run-scan-in-app.sh [--runs N]
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { keysToDialog } from "../../tests/app/lib/keyboard.mjs";
import { allowScriptsFor, mb, median, ms, printTable, watchWebProcessPeak, withApp } from "../engine/lib/app-bench.mjs";
import { makePhotos } from "./photos.mjs";

const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Math.max(1, Number(process.argv[runsArg + 1]) || 2) : 2;
const work = mkdtempSync(path.join(os.tmpdir(), "quillet-scan-bench-"));
process.on("exit", () => rmSync(work, { recursive: true, force: true }));
const [photo] = await makePhotos(1, work);

const clickText = (css, text) =>
  `const el = [...document.querySelectorAll(${JSON.stringify(css)})].find((e) => e.textContent.includes(${JSON.stringify(text)})); if (!el) return false; el.click(); return true;`;

async function scanOnce() {
  return withApp(async (app) => {
    const { session } = app;
    await allowScriptsFor(session, 300);
    await session.waitFor(clickText(".home-nav__item", "All tools"), { timeout: 30000 });
    await session.waitFor(clickText(".home-tool", "Scan to PDF"));
    await session.waitFor(clickText("button", "Add photographed pages"));
    await keysToDialog(app, "Open", [{ key: "ctrl+l" }, { type: photo }, { key: "Return" }]);
    await session.waitFor(`return document.body.textContent.includes("1 page added")`, { timeout: 30000 });
    const stop = watchWebProcessPeak(session);
    const start = await session.execute(`window.__scanStart = performance.now(); ${clickText("button.tk-primary", "Make PDF")}`);
    if (!start) throw new Error("no Make PDF button");
    const took = await session.waitFor(
      `const d = window.__quilletTest.engine.store().documents.find((doc) => doc.name === "scan.pdf"); return d ? performance.now() - window.__scanStart : null`,
      { timeout: 120000, interval: 50 },
    );
    return { took, ...stop() };
  });
}

function imageMagick() {
  const out = path.join(work, "magick.png");
  const start = performance.now();
  execFileSync("convert", [photo, "-resize", "2000x2000", "-colorspace", "Gray", "-lat", "62x62-15%", out], { stdio: "ignore" });
  return performance.now() - start;
}

const ours = [];
const theirs = [];
for (let run = 0; run < runs; run++) {
  ours.push(await scanOnce());
  theirs.push(imageMagick());
}
const oursMs = median(ours.map((r) => r.took));
const theirsMs = median(theirs);
console.log(`Scan to PDF of one 4000 × 3000 photo, black and white on A4, median of ${runs} (load average ${os.loadavg()[0].toFixed(1)} of ${os.cpus().length} cores)`);
printTable(
  ["route", "time", "peak web-process memory"],
  [
    ["the app: Make PDF → scan.pdf open", ms(oursMs), `${mb(median(ours.map((r) => r.peak)))} (${mb(median(ours.map((r) => r.before)))} before)`],
    ["convert -resize 2000x2000 -colorspace Gray -lat 62x62-15%", ms(theirsMs), ""],
    ["ratio", `${(oursMs / theirsMs).toFixed(2)} ×`, ""],
  ],
);
