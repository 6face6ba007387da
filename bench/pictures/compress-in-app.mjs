#!/usr/bin/env node
// Compress in the real app (WebKitGTK), as a user runs it: the Compress PDF dock, a level, the
// Compress button, until the document holds the result; with the peak memory of the web
// processes meanwhile. Against Ghostscript's /ebook on the same file in the same run.
//
//   bench/pictures/run-compress-in-app.sh [--file NAME]...   (default: the 14- and 500-page files)
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync, statSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { waitForViewerPage } from "../../tests/app/lib/documents.mjs";
import { allowScriptsFor, corpusDir, mb, printTable, watchWebProcessPeak, withApp } from "../engine/lib/app-bench.mjs";

const files = process.argv.flatMap((arg, i) => (process.argv[i - 1] === "--file" ? [arg] : []));
const FILES = files.length > 0 ? files : ["tracemonkey.pdf", "tracemonkey_500pages.pdf"];
const LEVELS = ["Light", "Strong", "Keep text"];

const sizeMb = (bytes) => `${(bytes / (1024 * 1024)).toFixed(2)} MB`;
const firstDocument = `window.__quilletTest.engine.store().documents[0]`;

async function compressOnce(name, level) {
  return withApp(
    async ({ session }) => {
      await allowScriptsFor(session, 900);
      await waitForViewerPage(session, 1, { timeout: 120000 });
      const before = await session.execute(`return ${firstDocument}`);
      await session.execute(`[...document.querySelectorAll(".tool-rail__tool")].find((b) => b.textContent.includes("Compress PDF")).click()`);
      await session.waitFor(`return [...document.querySelectorAll(".tk-segmented__item")].some((b) => b.textContent === ${JSON.stringify(level)})`);
      await session.execute(`[...document.querySelectorAll(".tk-segmented__item")].find((b) => b.textContent === ${JSON.stringify(level)}).click()`);
      const stop = watchWebProcessPeak(session);
      const start = performance.now();
      await session.execute(`[...document.querySelectorAll(".pt-dock button.tk-primary")].find((b) => b.textContent.includes("Compress")).click()`);
      const after = await session.waitFor(
        `const d = ${firstDocument}; return d.rev !== ${before.rev} ? d : null`,
        { timeout: 900000, interval: 100 },
      );
      const seconds = (performance.now() - start) / 1000;
      const { before: memoryBefore, peak } = stop();
      return { seconds, before: before.size, after: after.size, memoryBefore, peak };
    },
    {
      prepare: (home) => {
        const file = path.join(home.work, name);
        copyFileSync(path.join(corpusDir, name), file);
        return [file];
      },
    },
  );
}

function ghostscript(name) {
  const folder = mkdtempSync(path.join(os.tmpdir(), "quillet-compress-bench-"));
  try {
    const out = path.join(folder, "out.pdf");
    const start = performance.now();
    execFileSync("gs", ["-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite", "-dPDFSETTINGS=/ebook", `-sOutputFile=${out}`, path.join(corpusDir, name)], { stdio: "ignore" });
    return { seconds: (performance.now() - start) / 1000, size: statSync(out).size };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const rows = [];
for (const name of FILES) {
  for (const level of LEVELS) {
    const r = await compressOnce(name, level);
    rows.push([name, level, `${r.seconds.toFixed(1)} s`, `${sizeMb(r.before)} → ${sizeMb(r.after)}`, `${mb(r.peak)} (${mb(r.memoryBefore)} before)`]);
  }
  const gs = ghostscript(name);
  rows.push([name, "gs /ebook", `${gs.seconds.toFixed(1)} s`, `→ ${sizeMb(gs.size)}`, ""]);
}
console.log(`Compress in the real app against Ghostscript, one run each (load average ${os.loadavg()[0].toFixed(1)} of ${os.cpus().length} cores)`);
printTable(["file", "level", "time", "size", "peak web-process memory"], rows);
