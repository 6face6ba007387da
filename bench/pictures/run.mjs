#!/usr/bin/env node
// The picture tools against the usual command-line tools on the same inputs, in the same run:
//   compress (each level) the 14-page and the 500-page corpus documents  vs  Ghostscript /ebook
//   images to PDF with 40 photos of 4000 × 3000 pixels (made here)        vs  img2pdf
//   scan clean-up of one 4000 × 3000 photo to black and white             vs  ImageMagick -lat
// Our side runs in Node with PDF.js's legacy build and native canvases (the tests' setup), each
// task in its own process under GNU time: wall time and peak resident memory. A tool that is
// not installed is reported as missing (./scripts/install-deps.sh --with-bench installs them).
//
//   node bench/pictures/run.mjs [--quick]     (--quick: the 14-page document and 8 photos only)
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { makePhotos } from "./photos.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");
const ui = path.join(repo, "ui");
const corpus = process.env.QUILLET_CORPUS_DIR ?? path.resolve(repo, "../shared/corpus");
const quick = process.argv.includes("--quick");
const work = mkdtempSync(path.join(os.tmpdir(), "quillet-bench-pictures-"));
process.on("exit", () => rmSync(work, { recursive: true, force: true }));

function timed(command, args) {
  const result = spawnSync("/usr/bin/time", ["-f", "BENCH_TIME %e %M", command, ...args], { encoding: "utf8", maxBuffer: 64 << 20 });
  const line = result.stderr.split("\n").find((l) => l.startsWith("BENCH_TIME"));
  if (result.status !== 0 || !line) return { failed: result.stderr.trim().split("\n").filter((l) => !l.startsWith("BENCH_TIME") && !l.startsWith("Command exited")).slice(-1).join(" ") };
  const [, seconds, rssKb] = line.split(" ");
  return { seconds: Number(seconds), rssMb: Number(rssKb) / 1024, stdout: result.stdout };
}

const has = (tool) => spawnSync("sh", ["-c", `command -v ${tool}`]).status === 0;
const size = (file) => (existsSync(file) ? statSync(file).size : 0);
const mb = (bytes) => (bytes / 1024 / 1024).toFixed(2);

async function bundle() {
  const require = createRequire(path.join(ui, "package.json"));
  const { rolldown } = await import(pathToFileURL(require.resolve("rolldown")).href);
  const entry = path.join(work, "entry.ts");
  const at = (file) => JSON.stringify(path.join(ui, file));
  writeFileSync(
    entry,
    [
      // PDF.js in Node 20 needs the same two additions as the tests.
      `import ${at("testing/node-polyfills.ts")};`,
      `export { setPdfLibraryLoader } from ${at("engine/library/pdf-library.ts")};`,
      `export { runCompress } from ${at("tools/compress/runCompress.ts")};`,
      `export { makePictureCodec } from ${at("tools/pictures/pictureCodec.ts")};`,
      `export { imagesToPdf } from ${at("tools/pictures/imagesToPdf.ts")};`,
      `export { cleanUpScan } from ${at("tools/pictures/scan.ts")};`,
    ].join("\n"),
  );
  const built = await rolldown({ input: entry, platform: "node", cwd: ui, logLevel: "silent" });
  await built.write({ dir: path.join(work, "engine"), format: "esm", entryFileNames: "engine.mjs" });
  await built.close();
  return path.join(work, "engine", "engine.mjs");
}


const rows = [];
function row(task, side, result, outFile) {
  if (result.failed !== undefined) rows.push(`| ${task} | ${side} | failed: ${result.failed} | | |`);
  else rows.push(`| ${task} | ${side} | ${result.seconds.toFixed(2)} | ${result.rssMb.toFixed(0)} | ${mb(size(outFile))} |`);
  return result;
}
function ratioRow(task, ours, theirs) {
  if (ours.failed !== undefined || theirs.failed !== undefined) return;
  rows.push(`| ${task} | ours ÷ theirs | ${(ours.seconds / theirs.seconds).toFixed(1)}× | ${(ours.rssMb / theirs.rssMb).toFixed(1)}× | |`);
}

const engine = await bundle();
const child = path.join(here, "child.mjs");
const documents = quick ? ["tracemonkey.pdf"] : ["tracemonkey.pdf", "tracemonkey_500pages.pdf"];
for (const name of documents) {
  const input = path.join(corpus, name);
  rows.push(`| ${name} | input | | | ${mb(size(input))} |`);
  let gsResult = null;
  if (has("gs")) {
    const out = path.join(work, `gs-${name}`);
    gsResult = row(`compress ${name}`, "Ghostscript /ebook", timed("gs", ["-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=pdfwrite", "-dPDFSETTINGS=/ebook", `-sOutputFile=${out}`, input]), out);
  } else rows.push(`| compress ${name} | Ghostscript | not installed | | |`);
  for (const level of ["light", "strong", "keep-text"]) {
    const out = path.join(work, `${level}-${name}`);
    const ours = row(`compress ${name}`, level, timed(process.execPath, [child, engine, "compress", level, input, out]), out);
    if (gsResult) ratioRow(`compress ${name} (${level})`, ours, gsResult);
  }
}

const pictures = await makePhotos(quick ? 8 : 40, work);
const ourImages = path.join(work, "ours-images.pdf");
const oursImages = row(`images to PDF, ${pictures.length} photos`, "ours", timed(process.execPath, [child, engine, "images", ourImages, ...pictures]), ourImages);
if (has("img2pdf")) {
  const out = path.join(work, "img2pdf.pdf");
  ratioRow(`images to PDF`, oursImages, row(`images to PDF, ${pictures.length} photos`, "img2pdf", timed("img2pdf", ["-o", out, ...pictures]), out));
} else rows.push(`| images to PDF | img2pdf | not installed | | |`);

const ourScan = path.join(work, "scan.png");
const oursScan = row("scan to black and white, 4000 × 3000", "ours", timed(process.execPath, [child, engine, "scan-bw", pictures[0], ourScan]), ourScan);
if (has("convert")) {
  const out = path.join(work, "magick.png");
  ratioRow("scan to black and white", oursScan, row("scan to black and white, 4000 × 3000", "ImageMagick -lat", timed("convert", [pictures[0], "-resize", "2000x2000", "-colorspace", "Gray", "-lat", "62x62-15%", out]), out));
} else rows.push(`| scan | ImageMagick | not installed | | |`);

console.log(`Node ${process.version}, ${os.cpus().length} CPUs, load average ${os.loadavg()[0].toFixed(1)}.\n`);
console.log("| task | side | wall s | peak RSS MB | output MB |");
console.log("|---|---|---:|---:|---:|");
for (const line of rows) console.log(line);
