#!/usr/bin/env node
// Printing a long document from the real app (WebKitGTK) to a PDF file through GTK's own
// print dialog and its "Print to File" printer, against `pdftocairo -pdf` of the same file:
// time from the dialog's Print to the last page handed to the printer (and the file written),
// and the peak memory of the app and of its web process meanwhile.
//
//   bench/workspace/run-print.sh [--runs N] [--file NAME]
import { execFileSync, spawnSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { buttonWithText, click } from "../../tests/app/lib/elements.mjs";
import { confirmPrintDialog, printToFile } from "../../tests/app/lib/print-dialog.mjs";
import { allowScriptsFor, appPid, corpusDir, mb, median, ms, printTable, watchPeak, watchWebProcessPeak, withApp } from "../engine/lib/app-bench.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Math.max(1, Number(option("--runs", 2)) || 2);
const name = option("--file", "tracemonkey_500pages.pdf");

const rssOf = (pid) => Number(/^VmRSS:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]) * 1024;
const pagesOf = (file) => Number(/^Pages:\s+(\d+)/m.exec(execFileSync("pdfinfo", [file]).toString())[1]);

async function printOnce() {
  let output;
  return withApp(
    async ({ session, home }) => {
      await allowScriptsFor(session, 600);
      await session.waitFor(`return document.querySelector('.page-viewer canvas[aria-label="Page 1"]')?.width > 0`, { timeout: 60000 });
      const appProcess = appPid(session);
      const appMemory = watchPeak(() => rssOf(appProcess), 100);
      const webMemory = watchWebProcessPeak(session, 100);
      await click(session, await buttonWithText(session, ".viewer-toolbar", "Print…"));
      await session.waitFor(`const s = document.querySelector(".print-status"); return s && s.textContent.includes("Choosing") ? true : null`);
      await confirmPrintDialog(home.env);
      const start = performance.now();
      const outcome = await session.waitFor(
        `const t = document.querySelector(".print-status")?.textContent ?? ""; return t.startsWith("Sent") || t.startsWith("Could") ? t : null`,
        { timeout: 900000, interval: 100 },
      );
      const sent = performance.now() - start;
      // GTK finishes writing the file after the last page; it is complete once its size holds.
      let size = -1;
      for (let tries = 0; tries < 600; tries++) {
        const now = existsSync(output) ? statSync(output).size : -1;
        if (now > 0 && now === size) break;
        size = now;
        await new Promise((r) => setTimeout(r, 100));
      }
      const written = performance.now() - start;
      const { before: appBefore, peak: appPeak } = appMemory();
      const { before: webBefore, peak: webPeak } = webMemory();
      const before = { app: appBefore, web: webBefore };
      const peak = { app: appPeak, web: webPeak };
      return { outcome, sent, written, before, peak, pages: pagesOf(output), bytes: statSync(output).size };
    },
    {
      prepare: (home) => {
        const file = path.join(home.work, name);
        copyFileSync(path.join(corpusDir, name), file);
        output = path.join(home.work, "printed.pdf");
        printToFile(home, output);
        return [file];
      },
    },
  );
}

/** `pdftocairo -pdf` of the same file: wall time and peak resident memory (GNU time). */
function pdftocairoOnce() {
  const folder = mkdtempSync(path.join(os.tmpdir(), "quillet-print-bench-"));
  try {
    const start = performance.now();
    const run = spawnSync("/usr/bin/time", ["-f", "%M", "pdftocairo", "-pdf", path.join(corpusDir, name), path.join(folder, "out.pdf")], {
      stdio: ["ignore", "ignore", "pipe"],
    });
    if (run.status !== 0) throw new Error(`pdftocairo failed: ${run.stderr}`);
    return { time: performance.now() - start, peak: Number(run.stderr.toString().trim().split("\n").at(-1)) * 1024 };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const app = [];
const reference = [];
for (let run = 0; run < runs; run++) {
  app.push(await printOnce());
  reference.push(pdftocairoOnce());
}
const pages = app[0].pages;
console.log(`Printing ${name} (${pages} pages) to a PDF file (${runs} runs; load average ${os.loadavg()[0].toFixed(1)} of ${os.cpus().length} cores)`);
printTable(
  ["measure", "app", "pdftocairo -pdf", "ratio"],
  [
    ["outcome", app.map((r) => `${r.outcome} (${r.pages} pages, ${mb(r.bytes)})`).join("; "), "", ""],
    ["time: Print → last page sent", ms(median(app.map((r) => r.sent))), "", ""],
    ["time: Print → file written", ms(median(app.map((r) => r.written))), ms(median(reference.map((r) => r.time))), `${(median(app.map((r) => r.written)) / median(reference.map((r) => r.time))).toFixed(1)} ×`],
    ["peak memory: app process (before)", `${mb(median(app.map((r) => r.peak.app)))} (${mb(median(app.map((r) => r.before.app)))})`, mb(median(reference.map((r) => r.peak))), ""],
    ["peak memory: web process (before)", `${mb(median(app.map((r) => r.peak.web)))} (${mb(median(app.map((r) => r.before.web)))})`, "", ""],
  ],
);
