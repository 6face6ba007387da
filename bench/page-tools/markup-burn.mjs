#!/usr/bin/env node
// Burning editor marks into a long document, against qpdf's cost of touching every page:
//   burn:    500 marks spread over the 500-page corpus file   (burnMarkup)
//   overlay: a prepared one-page overlay on every page        (qpdf --overlay … --repeat=1)
//   last:    one mark on the last page of the 2000-page file  (burnMarkup)
// Both run in the same run, one after the other, the fastest of N shown; qpdf is timed as a
// whole process, the burn as its call alone (loading, drawing and saving the document).
//
//   node bench/page-tools/markup-burn.mjs [--runs N]     (default 3)
//
// Needs qpdf, the corpus in ../shared/corpus beside the repository, ui/node_modules and the
// Debian font packages of scripts/install-deps.sh.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");
const ui = path.join(repo, "ui");
const corpus = path.resolve(repo, "../shared/corpus");
const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Math.max(1, Number(process.argv[runsArg + 1]) || 1) : 3;

const work = mkdtempSync(path.join(os.tmpdir(), "quillet-bench-markup-"));
process.on("exit", () => rmSync(work, { recursive: true, force: true }));

async function bundle() {
  const require = createRequire(path.join(ui, "package.json"));
  const { rolldown } = await import(pathToFileURL(require.resolve("rolldown")).href);
  const entry = path.join(work, "entry.ts");
  writeFileSync(
    entry,
    [
      `export { burnMarkup } from ${JSON.stringify(path.join(ui, "tools/markup/burnMarkup.ts"))};`,
      `export { SHIPPED_FONT_FILES } from ${JSON.stringify(path.join(ui, "build/shipped-fonts.ts"))};`,
    ].join("\n"),
  );
  const built = await rolldown({ input: entry, platform: "node", cwd: ui, logLevel: "silent" });
  await built.write({ dir: path.join(work, "bundle"), format: "esm", entryFileNames: "burn.mjs" });
  await built.close();
  return import(pathToFileURL(path.join(work, "bundle", "burn.mjs")).href);
}

function seconds(start) {
  return (performance.now() - start) / 1000;
}

/** A small PNG (an 8 × 8 grey square) as a data URL. */
const SIGNATURE =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAYAAADED76LAAAAEklEQVR4nGPQ0ND4jw8zjAwFAAo4XcGDP9NQAAAAAElFTkSuQmCC";

/** Marks of every kind, one per page, cycling text, Unicode text, pen, highlight and picture. */
function marksFor(pageCount, count) {
  const marks = [];
  for (let i = 0; i < count; i++) {
    const page = Math.floor((i * pageCount) / count);
    const id = `m${i}`;
    switch (i % 5) {
      case 0:
        marks.push({ id, page, kind: "text", nx: 0.1, ny: 0.1, text: `Reviewed ${i}`, size: 14, color: "#1971c2", family: "helvetica" });
        break;
      case 1:
        marks.push({ id, page, kind: "text", nx: 0.1, ny: 0.2, text: `Łódź ${i}`, size: 14, color: "#e03131", family: "times" });
        break;
      case 2:
        marks.push({ id, page, kind: "draw", color: "#2f9e44", size: 2.2, points: Array.from({ length: 50 }, (_, k) => ({ nx: 0.1 + k * 0.01, ny: 0.5 + 0.05 * Math.sin(k / 4) })) });
        break;
      case 3:
        marks.push({ id, page, kind: "highlight", color: "#ffd43b", size: 12, points: [{ nx: 0.1, ny: 0.3 }, { nx: 0.8, ny: 0.3 }] });
        break;
      case 4:
        marks.push({ id, page, kind: "image", nx: 0.6, ny: 0.8, nw: 0.26, nh: 0.08, dataUrl: SIGNATURE });
        break;
    }
  }
  return marks;
}

function best(once) {
  let fastest = Infinity;
  for (let i = 0; i < runs; i++) fastest = Math.min(fastest, once());
  return fastest;
}

async function bestAsync(once) {
  let fastest = Infinity;
  for (let i = 0; i < runs; i++) fastest = Math.min(fastest, await once());
  return fastest;
}

async function main() {
  const engine = await bundle();
  const fonts = async (name) => new Uint8Array(readFileSync(engine.SHIPPED_FONT_FILES[name]));
  const long = path.join(corpus, "tracemonkey_500pages.pdf");
  const longest = path.join(corpus, "tracemonkey_2000pages.pdf");
  const bytes = new Uint8Array(readFileSync(long));
  const marks = marksFor(500, 500);

  const burn = await bestAsync(async () => {
    const start = performance.now();
    await engine.burnMarkup(bytes, marks, { fonts });
    return seconds(start);
  });

  // qpdf's reference: the same kinds of marks on one page, laid over every page.
  const overlayPage = path.join(work, "overlay.pdf");
  const one = await engine.burnMarkup(await blankLetter(), marksFor(1, 5), { fonts });
  writeFileSync(overlayPage, one);
  const out = path.join(work, "overlaid.pdf");
  const overlay = best(() => {
    const start = performance.now();
    const result = spawnSync("qpdf", [long, "--overlay", overlayPage, "--repeat=1", "--", out]);
    if (result.status !== 0 && result.status !== 3) throw new Error(`qpdf failed: ${result.stderr}`);
    return seconds(start);
  });

  const longestBytes = new Uint8Array(readFileSync(longest));
  const last = await bestAsync(async () => {
    const start = performance.now();
    await engine.burnMarkup(longestBytes, [{ id: "m0", page: 1999, kind: "text", nx: 0.1, ny: 0.1, text: "Last page", size: 14, color: "#000000" }], { fonts });
    return seconds(start);
  });

  console.log(`500 marks over 500 pages (burnMarkup): ${burn.toFixed(2)} s`);
  console.log(`one-page overlay on 500 pages (qpdf --overlay): ${overlay.toFixed(2)} s`);
  console.log(`ratio burn / qpdf: ${(burn / overlay).toFixed(2)}`);
  console.log(`one mark on page 2000 of 2000 (burnMarkup): ${last.toFixed(2)} s`);
}

async function blankLetter() {
  const require = createRequire(path.join(ui, "package.json"));
  const { PDFDocument } = await import(pathToFileURL(require.resolve("pdf-lib")).href);
  const doc = await PDFDocument.create();
  doc.addPage([612, 792]);
  return doc.save();
}

await main();
