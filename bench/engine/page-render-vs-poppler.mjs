#!/usr/bin/env node
// One text-heavy page (tracemonkey.pdf page 1) drawn 1600 pixels wide in the real app's web
// view, PNG data URL included, against poppler's `pdftoppm` drawing the same page to a PNG file
// of the same width. Each side: one warm-up, then the median of the runs.
//   app render:  a fresh renderer per run (the page's fonts and resources are loaded anew),
//                timed from `render(0)` to the data URL
//   app total:   the same plus making the renderer (loading the document, measuring pages)
//   pdftoppm:    the whole command (start, load, draw, write the PNG)
//
//   bench/engine/run-in-app.sh page-render-vs-poppler.mjs [--runs N]
import { copyFileSync, mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { corpusDir, inPage, median, ms, printTable, timeCommand, withApp } from "./lib/app-bench.mjs";

const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Math.max(1, Number(process.argv[runsArg + 1]) || 5) : 5;
const WIDTH = 1600;

const app = await withApp(async ({ session, home }) => {
  const file = path.join(home.work, "tracemonkey.pdf");
  copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), file);
  return inPage(
    session,
    `const [file, width, runs] = args;
     const bytes = await host.readFile(file);
     const once = async () => {
       const opening = performance.now();
       const renderer = await engine.openPageRenderer(bytes, width);
       const drawing = performance.now();
       const url = await renderer.render(0);
       const end = performance.now();
       renderer.destroy();
       return { render: end - drawing, total: end - opening, urlLength: url.length };
     };
     await once();
     const out = [];
     for (let run = 0; run < runs; run++) out.push(await once());
     return out;`,
    file,
    WIDTH,
    runs,
  );
});

const folder = mkdtempSync(path.join(tmpdir(), "quillet-bench-"));
let poppler;
let pngBytes;
try {
  const root = path.join(folder, "page");
  const args = ["-png", "-scale-to-x", String(WIDTH), "-scale-to-y", "-1", "-f", "1", "-l", "1", path.join(corpusDir, "tracemonkey.pdf"), root];
  poppler = timeCommand("pdftoppm", args, runs);
  pngBytes = statSync(`${root}-01.png`, { throwIfNoEntry: false })?.size ?? statSync(`${root}-1.png`).size;
} finally {
  rmSync(folder, { recursive: true, force: true });
}

const render = median(app.map((r) => r.render));
const total = median(app.map((r) => r.total));
console.log(`tracemonkey.pdf page 1 at ${WIDTH} pixels wide, median of ${runs} after one warm-up`);
printTable(
  ["", "time", "÷ pdftoppm"],
  [
    ["app: render(0) → PNG data URL", ms(render), (render / poppler.median).toFixed(2)],
    ["app: open + render(0) → PNG data URL", ms(total), (total / poppler.median).toFixed(2)],
    ["pdftoppm -png (whole command)", ms(poppler.median), "1.00"],
  ],
);
console.log(`PNG: app data URL ${(app[0].urlLength / 1024).toFixed(0)} KiB of base64; pdftoppm file ${(pngBytes / 1024).toFixed(0)} KiB`);
