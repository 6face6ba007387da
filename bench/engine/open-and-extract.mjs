// Engine timings in Chromium, on the engine's browser test page (the app's PDF.js build, worker
// and decoders; host reads answered from a temp folder by the test host):
//   1. a 2000-page document: time until every page is measured (`meta`) and until page 1's
//      image exists (measuring included);
//   2. extractText of a 500-page document, against poppler's `pdftotext` on the same file.
// Run from the repository root: node bench/engine/open-and-extract.mjs [runs]
// Needs ui/node_modules, /usr/bin/chromium and pdftotext; ../shared/corpus beside the repo.
import { execFileSync } from "node:child_process";
import { copyFileSync } from "node:fs";
import { join } from "node:path";
import { createEnginePages, corpusDir } from "../../ui/e2e/engine/support/engine-page.mjs";

const runs = Number(process.argv[2] ?? 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const cleanups = [];
const t = { after: (fn) => cleanups.push(fn) };
const pages = createEnginePages();

try {
  const { page, host } = await pages.open(t);
  const large = join(host.dir, "large.pdf");
  const long = join(host.dir, "long.pdf");
  copyFileSync(join(corpusDir, "tracemonkey_2000pages.pdf"), large);
  copyFileSync(join(corpusDir, "tracemonkey_500pages.pdf"), long);

  // Warm the library and worker so the figures are about documents, not start-up.
  await page.evaluate(async (p) => {
    const { engine, readFile } = window.__harness;
    (await engine.openPageRenderer(await readFile(p), 1600)).destroy();
  }, long);

  const open = [];
  for (let run = 0; run < runs; run++) {
    open.push(
      await page.evaluate(async (p) => {
        const { engine, readFile } = window.__harness;
        const bytes = await readFile(p);
        const start = performance.now();
        const renderer = await engine.openPageRenderer(bytes, 1600);
        const meta = performance.now() - start;
        await renderer.render(0);
        const firstImage = performance.now() - start;
        const pages = renderer.meta.length;
        renderer.destroy();
        return { pages, meta, firstImage };
      }, large),
    );
  }

  const extract = [];
  for (let run = 0; run < runs; run++) {
    extract.push(
      await page.evaluate(async (p) => {
        const { engine, readFile } = window.__harness;
        const bytes = await readFile(p);
        const start = performance.now();
        const text = await engine.extractText(bytes);
        return { pages: text.pages.length, ms: performance.now() - start };
      }, long),
    );
  }

  const poppler = [];
  for (let run = 0; run < runs; run++) {
    const start = performance.now();
    execFileSync("pdftotext", [join(corpusDir, "tracemonkey_500pages.pdf"), "/dev/null"], { stdio: "ignore" });
    poppler.push(performance.now() - start);
  }

  const metaMs = median(open.map((r) => r.meta));
  const firstMs = median(open.map((r) => r.firstImage));
  const extractMs = median(extract.map((r) => r.ms));
  const popplerMs = median(poppler);
  console.log(`open ${open[0].pages} pages: meta ready ${metaMs.toFixed(0)} ms, page 1 image ${firstMs.toFixed(0)} ms (median of ${runs})`);
  console.log(`extractText ${extract[0].pages} pages: ${extractMs.toFixed(0)} ms; pdftotext ${popplerMs.toFixed(0)} ms; ratio ${(extractMs / popplerMs).toFixed(2)}`);
} finally {
  for (const fn of cleanups.reverse()) await fn();
  await pages.close();
}
