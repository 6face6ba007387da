#!/usr/bin/env node
// Large documents in the real app's web view (the same figures bench/engine/open-and-extract.mjs
// takes in Chromium):
//   1. tracemonkey_2000pages.pdf through the engine: bytes in hand → every page measured
//      (`meta`) → page 1's image made; and the same file handed over by a second launch, as a
//      user would: launch → the store holds it measured → the viewer shows page 1's image;
//   2. extractText of tracemonkey_500pages.pdf against poppler's `pdftotext` on the same file.
// Medians of the runs, each after one warm-up.
//
//   bench/engine/run-in-app.sh large-documents-in-app.mjs [--runs N]
import { copyFileSync } from "node:fs";
import path from "node:path";
import { secondLaunch } from "../../tests/app/lib/app.mjs";
import { allowScriptsFor, corpusDir, inPage, median, ms, printTable, timeCommand, withApp } from "./lib/app-bench.mjs";

const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Math.max(1, Number(process.argv[runsArg + 1]) || 3) : 3;
const LARGE = "tracemonkey_2000pages.pdf";
const LONG = "tracemonkey_500pages.pdf";

// Polled from here (every 50 ms, one WebDriver round trip each): a timer in the page would
// itself compete with the work being timed.
const measured = (name) => `
  return window.__quilletTest.engine.store().documents.some((d) => d.active && d.name === ${JSON.stringify(name)});`;
const pageOneShown = `
  const canvas = document.querySelector('.page-viewer canvas[aria-label="Page 1"]');
  return !!canvas && canvas.width > 0;`;

/** Closes the active document through its tab's close button (it has no changes to lose). */
const closeActive = `
  const tab = document.querySelector('[role=tablist] .document-tab-wrap.is-selected .document-tab__close');
  tab.click();`;

const results = await withApp(async ({ session, home }) => {
  await allowScriptsFor(session, 600);
  const large = path.join(home.work, LARGE);
  const long = path.join(home.work, LONG);
  copyFileSync(path.join(corpusDir, LARGE), large);
  copyFileSync(path.join(corpusDir, LONG), long);

  const engineRuns = await inPage(
    session,
    `const [file, runs] = args;
     const once = async () => {
       const reading = performance.now();
       const bytes = await host.readFile(file);
       const start = performance.now();
       const renderer = await engine.openPageRenderer(bytes, 1600);
       const meta = performance.now() - start;
       await renderer.render(0);
       const image = performance.now() - start;
       const pages = renderer.meta.length;
       renderer.destroy();
       return { read: start - reading, meta, image, pages };
     };
     await once();
     const out = [];
     for (let run = 0; run < runs; run++) out.push(await once());
     return out;`,
    large,
    runs,
  );

  const storeRuns = [];
  for (let run = 0; run <= runs; run++) {
    const launched = Date.now();
    await secondLaunch(home, [large]);
    await session.waitFor(measured(LARGE), { timeout: 300000, interval: 50 });
    const meta = Date.now() - launched;
    await session.waitFor(pageOneShown, { timeout: 300000, interval: 50 });
    const image = Date.now() - launched;
    if (run > 0) storeRuns.push({ meta, image });
    await session.execute(closeActive);
    await session.waitFor("return window.__quilletTest.engine.store().documents.length === 0");
  }

  const extractRuns = await inPage(
    session,
    `const [file, runs] = args;
     const bytes = await host.readFile(file);
     const once = async () => {
       const start = performance.now();
       const { pages } = await engine.extractText(bytes);
       return { ms: performance.now() - start, pages: pages.length, chars: pages.reduce((n, p) => n + p.text.length, 0) };
     };
     await once();
     const out = [];
     for (let run = 0; run < runs; run++) out.push(await once());
     return out;`,
    long,
    runs,
  );
  return { engineRuns, storeRuns, extractRuns };
});

const { engineRuns, storeRuns, extractRuns } = results;
const poppler = timeCommand("pdftotext", [path.join(corpusDir, LONG), "/dev/null"], runs);
const extractMs = median(extractRuns.map((r) => r.ms));

console.log(`real app (WebKitGTK), median of ${runs} after one warm-up`);
printTable(
  ["measure", "time"],
  [
    [`${LARGE} (${engineRuns[0].pages} pages): host read_file`, ms(median(engineRuns.map((r) => r.read)))],
    [`${LARGE}: openPageRenderer → meta ready`, ms(median(engineRuns.map((r) => r.meta)))],
    [`${LARGE}: openPageRenderer → page 1 image`, ms(median(engineRuns.map((r) => r.image)))],
    [`${LARGE}: second launch → store holds it measured`, ms(median(storeRuns.map((r) => r.meta)))],
    [`${LARGE}: second launch → viewer shows page 1`, ms(median(storeRuns.map((r) => r.image)))],
    [`extractText ${LONG} (${extractRuns[0].pages} pages)`, ms(extractMs)],
    [`pdftotext ${LONG}`, ms(poppler.median)],
    ["extractText ÷ pdftotext", (extractMs / poppler.median).toFixed(2)],
  ],
);
