#!/usr/bin/env node
// Redaction of one box on each of N pages of tracemonkey_500pages.pdf (default 50, every
// tenth page) in the real app (WebKitGTK): the Redact tool's own path (pages pictured at 144
// pixels per inch, boxes burnt in, a fresh file written, read back and checked), with the
// peak memory of the web processes meanwhile; against the native route to the same file in
// the same run: pdftoppm -r 144 for those pages, img2pdf for each picture, and qpdf --pages
// to put the pictures in place of the pages.
//
//   scripts/with-app-display.sh node bench/page-tools/redact-in-app.mjs [pages]
//
// img2pdf comes with scripts/install-deps.sh --with-bench.
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { waitForViewerPage } from "../../tests/app/lib/documents.mjs";
import { allowScriptsFor, corpusDir, inPage, mb, ms, printTable, watchWebProcessPeak, withApp } from "../engine/lib/app-bench.mjs";

const FILE = "tracemonkey_500pages.pdf";
const count = Number(process.argv[2] ?? 50);
const PAGES = Array.from({ length: count }, (_, i) => Math.min(499, i * 10)); // zero-based
const BOX = { nx: 0.1, ny: 0.1, nw: 0.5, nh: 0.05 };

const app = await withApp(
  async ({ session }) => {
    await allowScriptsFor(session, 900);
    await waitForViewerPage(session, 1, { timeout: 120000 });
    const stop = watchWebProcessPeak(session);
    let result;
    let memory;
    try {
      result = await inPage(
        session,
        `const [pages, box] = args;
         const id = engine.store().activeId;
         const bytes = engine.bytesOf(id);
         const start = performance.now();
         const out = await engine.redact(bytes, pages.map((page) => ({ page, ...box })));
         return { ms: performance.now() - start, size: out.length };`,
        PAGES,
        BOX,
      );
    } finally {
      memory = stop();
    }
    return { ...result, ...memory };
  },
  {
    prepare: async (home) => {
      const file = path.join(home.work, FILE);
      copyFileSync(path.join(corpusDir, FILE), file);
      return [file];
    },
  },
);

/** Runs the native route once under /usr/bin/time; gives its wall time and the largest resident set of its steps. */
function nativeRoute() {
  const dir = mkdtempSync(path.join(tmpdir(), "quillet-redact-bench-"));
  const input = path.join(corpusDir, FILE);
  let peakKb = 0;
  const timed = (file, args) => {
    const report = path.join(dir, "time.txt");
    execFileSync("/usr/bin/time", ["-f", "%M", "-o", report, file, ...args], { stdio: "ignore" });
    peakKb = Math.max(peakKb, Number(readFileSync(report, "utf8").trim().split("\n").at(-1)));
  };
  try {
    const start = performance.now();
    const pictures = [];
    for (const page of PAGES) {
      const stem = path.join(dir, `p${page + 1}`);
      timed("pdftoppm", ["-r", "144", "-png", "-singlefile", "-f", String(page + 1), "-l", String(page + 1), input, stem]);
      timed("img2pdf", ["-o", `${stem}.pdf`, `${stem}.png`]);
      pictures.push({ page, file: `${stem}.pdf` });
    }
    // The pages in order: runs of the original between the pictured ones.
    const pagesArgs = [];
    let next = 1;
    for (const { page, file } of pictures) {
      if (page + 1 > next) pagesArgs.push(input, `${next}-${page}`);
      pagesArgs.push(file, "1");
      next = page + 2;
    }
    if (next <= 500) pagesArgs.push(input, `${next}-500`);
    const output = path.join(dir, "out.pdf");
    timed("qpdf", ["--empty", "--pages", ...pagesArgs, "--", output]);
    return { ms: performance.now() - start, peak: peakKb * 1024, size: statSync(output).size };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const native = nativeRoute();

console.log(`${FILE}, one box on each of ${PAGES.length} pages, one run each`);
printTable(
  ["route", "time", "peak memory", "result"],
  [
    ["Quillet in the real app (burn-in + read-back checks)", ms(app.ms), `${mb(app.peak)} web processes (${mb(app.before)} before)`, mb(app.size)],
    ["pdftoppm -r 144 + img2pdf + qpdf --pages", ms(native.ms), `${mb(native.peak)} largest step`, mb(native.size)],
  ],
);
