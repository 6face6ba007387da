#!/usr/bin/env node
// Memory of the interface's web process in the real app with the store at its limits: twelve
// documents of about 20 MB each (made with qpdf from corpus files), opened as a user would
// (each handed over by a second launch), then twelve changes to each through `replace`, so
// every document keeps twelve earlier versions for undo. The resident (RSS) and proportional
// (PSS) memory of the web process is read from /proc/<pid>/smaps_rollup at each stage.
//
// Each change appends a short PDF comment after the file's end marker: a new 20 MB array that
// loads as before, which is what a tool's result costs the store (a new array, a new renderer).
//
// Earlier versions that the store keeps out of the web process sit in the host's private
// files under the cache folder; their total is shown as "history on disk".
//
// Then everything is closed again; with --rounds N the whole round repeats, which tells memory
// kept for reuse (flat from round to round) from memory that piles up.
//
//   bench/engine/run-in-app.sh memory-with-history.mjs [--settle SECONDS] [--rounds N]
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readdirSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { secondLaunch } from "../../tests/app/lib/app.mjs";
import { waitForActiveDocument, storeState } from "../../tests/app/lib/documents.mjs";
import { buttonWithText, click, findElement } from "../../tests/app/lib/elements.mjs";
import { allowScriptsFor, corpusDir, inPage, mb, median, ms, printTable, webProcessMemory, withApp } from "./lib/app-bench.mjs";

const settleArg = process.argv.indexOf("--settle");
const settleSeconds = settleArg > 0 ? Number(process.argv[settleArg + 1]) : 10;
const roundsArg = process.argv.indexOf("--rounds");
const rounds = roundsArg > 0 ? Math.max(1, Number(process.argv[roundsArg + 1]) || 1) : 1;
const DOCUMENTS = 12;
const STEPS = 12;
// Generous: a busy machine can take minutes to load and draw a 20 MB document.
const LOAD_TIMEOUT = 600000;
const TABS = '[role=tablist][aria-label="Home and open documents"]';

/**
 * Twelve different documents of about 20 MB: nineteen separate copies of tracemonkey.pdf (qpdf
 * copies each input file's objects, so nothing is shared) with cmykjpeg.pdf at a different place.
 */
function makeDocuments(folder) {
  const sources = mkdtempSync(path.join(tmpdir(), "quillet-bench-sources-"));
  try {
    const paper = Array.from({ length: 19 }, (_, i) => {
      const copy = path.join(sources, `paper-${i}.pdf`);
      copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), copy);
      return copy;
    });
    const photo = path.join(sources, "photo.pdf");
    copyFileSync(path.join(corpusDir, "cmykjpeg.pdf"), photo);
    return Array.from({ length: DOCUMENTS }, (_, k) => {
      const inputs = [...paper];
      inputs.splice(k + 1, 0, photo);
      const out = path.join(folder, `Large ${String(k + 1).padStart(2, "0")}.pdf`);
      execFileSync("qpdf", ["--deterministic-id", "--empty", "--pages", ...inputs, "--", out]);
      return out;
    });
  } finally {
    rmSync(sources, { recursive: true, force: true });
  }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, settleSeconds * 1000));
const pageOneShown = `
  const canvas = document.querySelector('.page-viewer canvas[aria-label="Page 1"]');
  return !!canvas && canvas.width > 0;`;

function heldBytes(state) {
  return state.documents.reduce(
    (sum, doc) => sum + doc.size + doc.pastSizes.reduce((a, b) => a + b, 0) + doc.futureSizes.reduce((a, b) => a + b, 0),
    0,
  );
}

/** Bytes in the host's history files (every run folder under the private home's cache). */
function historyOnDisk(home) {
  const root = path.join(home.cache, "com.quillet.pdf", "history");
  if (!existsSync(root)) return 0;
  let total = 0;
  for (const run of readdirSync(root)) {
    for (const name of readdirSync(path.join(root, run))) total += statSync(path.join(root, run, name)).size;
  }
  return total;
}

const stages = [];
const replaceTimes = [];

/** Hands every file to the running app by a second launch and waits for its first page. */
async function openAll(session, home, files) {
  for (const file of files) {
    await secondLaunch(home, [file], { timeout: 60000 });
    await waitForActiveDocument(session, path.basename(file), { timeout: LOAD_TIMEOUT });
    await session.waitFor(pageOneShown, { timeout: LOAD_TIMEOUT });
  }
}

/** Gives each document `STEPS` changes through `replace`, switching to it by its tab first. */
async function changeAll(session, files) {
  for (const file of files) {
    const name = path.basename(file);
    await click(session, await buttonWithText(session, TABS, name));
    const doc = await waitForActiveDocument(session, name);
    // The frame hands the active document's `replace` to the hooks once the switch is drawn.
    await session.waitFor(`return document.querySelector('${TABS} [aria-selected=true]')?.title === ${JSON.stringify(name)}`);
    await new Promise((resolve) => setTimeout(resolve, 300));
    for (let step = 1; step <= STEPS; step++) {
      const took = await inPage(
        session,
        `const [id, note] = args;
         const bytes = engine.bytesOf(id);
         const tail = new TextEncoder().encode(note);
         const next = new Uint8Array(bytes.length + tail.length);
         next.set(bytes);
         next.set(tail, bytes.length);
         const start = performance.now();
         await hooks.replaceActive(next);
         return performance.now() - start;`,
        doc.id,
        `\n% bench change ${step}\n`,
      );
      replaceTimes.push(took);
      const now = (await storeState(session)).documents.find((d) => d.id === doc.id);
      if (now.pastSizes.length !== step || !now.active) {
        throw new Error(`change ${step} did not land in ${name}: ${JSON.stringify(now)}`);
      }
    }
    await session.waitFor(pageOneShown, { timeout: LOAD_TIMEOUT });
  }
}

/** Closes every document by its tab's close button; each has changes, so each close asks first. */
async function closeAll(session, files) {
  for (const file of files) {
    const name = path.basename(file);
    await click(session, await findElement(session, `${TABS} button[aria-label=${JSON.stringify(`Close ${name}`)}]`));
    await click(session, await buttonWithText(session, '[role=dialog][aria-label="Unsaved changes"]', "Discard & close"));
    await session.waitFor(`return !window.__quilletTest.engine.store().documents.some((d) => d.name === ${JSON.stringify(name)})`);
  }
}

await withApp(async ({ session, home }) => {
  await allowScriptsFor(session, 600);
  const files = makeDocuments(home.work);

  const measure = async (label) => {
    await settle();
    const memory = webProcessMemory(session);
    const state = await storeState(session);
    stages.push({ label, memory, held: heldBytes(state), disk: historyOnDisk(home), documents: state.documents.length });
  };

  await measure("home, nothing open");
  // Further rounds show whether what stays after closing is kept for reuse or piles up.
  for (let round = 1; round <= rounds; round++) {
    const prefix = rounds > 1 ? `round ${round}: ` : "";
    await openAll(session, home, files);
    await measure(`${prefix}${DOCUMENTS} documents open`);
    await changeAll(session, files);
    await measure(`${prefix}${DOCUMENTS} documents × ${STEPS} undo steps`);
    await closeAll(session, files);
    await measure(`${prefix}all closed again`);
  }
});

console.log(`web process memory (settled ${settleSeconds} s before each reading)`);
printTable(
  ["stage", "documents", "bytes held by the store", "history on disk", "web process RSS", "web process PSS"],
  stages.map((s) => [s.label, String(s.documents), mb(s.held), mb(s.disk), mb(s.memory.rss), mb(s.memory.pss)]),
);
const [, open, full] = stages;
console.log(`PSS growth from the undo history: ${mb(full.memory.pss - open.memory.pss)} for ${mb(full.held - open.held)} of history held`);
console.log(`replace of a ~20 MB document (new renderer, every page measured): median ${ms(median(replaceTimes))} over ${replaceTimes.length}`);
console.log(`web processes with the history full: ${full.memory.processes.map((p) => `${p.pid} ${mb(p.pss)}`).join(", ")}`);
