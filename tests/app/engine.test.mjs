// The PDF engine inside the real app (WebKitGTK, the embedded PDF.js build, its worker and
// WebAssembly decoders): files arrive as a user hands them over (command line, a second
// launch), go through the open-documents store and its password prompt, and every page is
// drawn and compared with poppler's drawing of it. Broken files end in one sentence on Home.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync } from "node:fs";
import path from "node:path";
import { corpusDir, launchApp, makeHome, needsCorpus, secondLaunch } from "./lib/app.mjs";
import { storeState, viewerShowsDrawnPage, waitForActiveDocument, waitForViewerPage } from "./lib/documents.mjs";
import { buttonWithText, clear, click, ENTER, property, typeInto, waitForElement } from "./lib/elements.mjs";
import { compareWithPoppler } from "./lib/page-pixels.mjs";

const TABS = '[role=tablist][aria-label="Home and open documents"]';
const PASSWORD_DIALOG = '[role=dialog][aria-label="Password required"]';
const PROMPT = "This PDF is protected. Enter its password to open it.";
const WRONG = "That password was incorrect. Try again.";
const OPEN_FAILED = "Could not open this PDF.";

// Each file's least share of drawn pixels at 1600 pixels wide: a blank page has none. Against
// poppler's drawing (both averaged down to 200 pixels wide) the same page correlates above
// 0.998 here and differs by under 3 grey levels on average; a missing, inverted or garbled
// image, or lost text, falls far outside these bounds.
const LEAST_INK = {
  "issue5475.pdf": 0.5, // JPEG 2000 photograph
  "bitmap-trailing-7fff-stripped-harder.pdf": 0.03, // JBIG2 drawing
  "pr6531_1.pdf": 0.5, // AES-256, photograph with text
  "bug1795263.pdf": 0.02, // damaged, rebuilt on load
};
const LEAST_CORRELATION = 0.98;
const MOST_DIFFERENCE = 8;

/** Share of `reference`'s characters (white space aside, counted with repeats) found in `text`. */
function characterOverlap(text, reference) {
  const counts = new Map();
  for (const ch of text.replace(/\s/gu, "")) counts.set(ch, (counts.get(ch) ?? 0) + 1);
  let total = 0;
  let found = 0;
  for (const ch of reference.replace(/\s/gu, "")) {
    total++;
    const left = counts.get(ch) ?? 0;
    if (left > 0) {
      found++;
      counts.set(ch, left - 1);
    }
  }
  return total === 0 ? 1 : found / total;
}

describe("the PDF engine in the real app", needsCorpus, () => {
  let app;
  const work = (name) => path.join(app.home.work, name);
  const dialogText = () =>
    app.session.execute(`return document.querySelector('${PASSWORD_DIALOG} .modal-text')?.textContent ?? null`);
  const homeError = () =>
    app.session.execute(`return document.querySelector('.home [role=alert]')?.textContent ?? null`);
  const tabNames = () =>
    app.session.execute(`return [...document.querySelectorAll('${TABS} [role=tab]')].map((t) => t.textContent.trim())`);

  /** Shows Home through its tab (with no document open there is no tab, and Home shows anyway). */
  async function showHome() {
    if (await app.session.execute(`return document.querySelector('.home') === null`)) {
      await click(app.session, await buttonWithText(app.session, TABS, "Home"));
    }
    await app.session.waitFor(`return document.querySelector('.home') !== null`);
  }

  /** Copies corpus files into the test's folder under their own names. */
  function stage(...names) {
    for (const name of names) copyFileSync(path.join(corpusDir, name), work(name));
  }

  /** Draws every page of the open document and holds each to poppler's drawing of it. */
  async function assertEveryPageDraws(doc, { password } = {}) {
    for (let index = 0; index < doc.pages; index++) {
      const page = await compareWithPoppler(app.session, { id: doc.id, index, file: work(doc.name), password });
      const where = `${doc.name} page ${index + 1}: ${JSON.stringify(page)}`;
      assert.ok(page.isPng, where);
      assert.equal(page.width, 1600, where);
      assert.ok(page.ink >= LEAST_INK[doc.name], `too little drawn: ${where}`);
      assert.ok(page.correlation >= LEAST_CORRELATION, `unlike poppler's drawing: ${where}`);
      assert.ok(page.difference <= MOST_DIFFERENCE, `unlike poppler's drawing: ${where}`);
    }
  }

  before(async () => {
    const home = makeHome();
    copyFileSync(path.join(corpusDir, "issue5475.pdf"), path.join(home.work, "issue5475.pdf"));
    app = await launchApp({ home, args: [path.join(home.work, "issue5475.pdf")] });
    // Page scripts that draw or extract may outlast WebDriver's 30 s default on a busy machine.
    await app.session.command("POST", "/timeouts", { script: 120000 });
    await waitForActiveDocument(app.session, "issue5475.pdf");
  });
  after(() => app?.quit());

  test("a JPEG 2000 file from the command line opens and draws like poppler draws it", async () => {
    const doc = await waitForActiveDocument(app.session, "issue5475.pdf");
    assert.deepEqual(
      { pages: doc.pages, encrypted: doc.encrypted, isXfa: doc.isXfa, dirty: doc.dirty },
      { pages: 1, encrypted: false, isXfa: false, dirty: false },
    );
    // A square page, drawn at least as wide as it is shown so that it is sharp.
    const shown = await waitForViewerPage(app.session, 1);
    assert.equal(shown.width, shown.height);
    assert.ok(shown.width >= shown.shownWidth, `drawn ${shown.width} pixels wide, shown ${shown.shownWidth}`);
    await assertEveryPageDraws(doc);
    assert.equal(await viewerShowsDrawnPage(app.session, 0), true, "the viewer shows the page's content");
  });

  test("a JBIG2 file handed over by a second launch opens in a new tab and draws like poppler's", async () => {
    stage("bitmap-trailing-7fff-stripped-harder.pdf");
    assert.equal(await secondLaunch(app.home, [work("bitmap-trailing-7fff-stripped-harder.pdf")]), 0);
    const doc = await waitForActiveDocument(app.session, "bitmap-trailing-7fff-stripped-harder.pdf");
    assert.equal(doc.pages, 1);
    await waitForViewerPage(app.session, 1);
    await assertEveryPageDraws(doc);
  });

  test("a protected file asks for its password, refuses a wrong one and opens with the right one", async () => {
    stage("pr6531_1.pdf");
    const openBefore = (await storeState(app.session)).documents.length;
    assert.equal(await secondLaunch(app.home, [work("pr6531_1.pdf")]), 0);
    const field = await waitForElement(app.session, `${PASSWORD_DIALOG} input[type=password]`);
    assert.equal(await dialogText(), PROMPT);
    const focused = await app.session.execute(`return document.activeElement?.getAttribute("placeholder")`);
    assert.equal(focused, "Password", "the password field has the focus");
    const open = await buttonWithText(app.session, PASSWORD_DIALOG, "Open");
    assert.equal(await property(app.session, open, "disabled"), true, "Open waits for a password");

    await typeInto(app.session, field, "not the password");
    await click(app.session, open);
    await app.session.waitFor(`return document.querySelector('${PASSWORD_DIALOG} .modal-text')?.textContent === ${JSON.stringify(WRONG)}`);
    assert.equal(await property(app.session, field, "value"), "not the password", "the prompt keeps the typed text");
    let state = await storeState(app.session);
    assert.deepEqual(state.pending, { name: "pr6531_1.pdf", wrong: true });
    assert.equal(state.documents.length, openBefore, "nothing opened with the wrong password");
    assert.equal(state.error, null);

    // The right password, submitted with Enter from the field.
    await clear(app.session, field);
    await typeInto(app.session, field, `asdfasdf${ENTER}`);
    const doc = await waitForActiveDocument(app.session, "pr6531_1.pdf");
    await app.session.waitFor(`return document.querySelector('${PASSWORD_DIALOG}') === null`);
    state = await storeState(app.session);
    assert.equal(state.pending, null);
    assert.deepEqual({ pages: doc.pages, encrypted: doc.encrypted }, { pages: 1, encrypted: true });
    await waitForViewerPage(app.session, 1);
    await assertEveryPageDraws(doc, { password: "asdfasdf" });
  });

  test("files that cannot be opened say so on Home, a repairable one opens, and the app carries on", async () => {
    stage("not_a_pdf.pdf", "tracemonkey_truncated.pdf", "bug1795263.pdf");
    const opened = await tabNames();
    const before = await storeState(app.session);

    // The failure waits on Home; the open documents and the active one stay as they were.
    assert.equal(await secondLaunch(app.home, [work("not_a_pdf.pdf")]), 0);
    await app.session.waitFor(`return window.__quilletTest.engine.store().error`);
    const state = await storeState(app.session);
    assert.equal(state.error, OPEN_FAILED);
    assert.equal(state.activeId, before.activeId);
    assert.deepEqual(await tabNames(), opened);
    await showHome();
    await app.session.waitFor(`return document.querySelector('.home [role=alert]')`);
    assert.equal(await homeError(), OPEN_FAILED);

    // A damaged file that can be rebuilt still opens, and its open clears the old message.
    assert.equal(await secondLaunch(app.home, [work("bug1795263.pdf")]), 0);
    const repaired = await waitForActiveDocument(app.session, "bug1795263.pdf");
    await waitForViewerPage(app.session, 1);
    await assertEveryPageDraws(repaired);
    await showHome();
    assert.equal(await homeError(), null);

    // A file cut off before its cross-reference table cannot be rebuilt.
    assert.equal(await secondLaunch(app.home, [work("tracemonkey_truncated.pdf")]), 0);
    await app.session.waitFor(`return document.querySelector('.home [role=alert]')`, { timeout: 30000 });
    assert.equal(await homeError(), OPEN_FAILED);
    assert.deepEqual(await tabNames(), [...opened, "bug1795263.pdf"]);

    // The open documents still show their pages.
    await click(app.session, await buttonWithText(app.session, TABS, "bug1795263.pdf"));
    await waitForActiveDocument(app.session, "bug1795263.pdf");
    await waitForViewerPage(app.session, 1);
    assert.equal(await viewerShowsDrawnPage(app.session, 0), true);
  });

  test("text extraction, search and file thumbnails work in WebKit on a file's bytes", async () => {
    stage("tracemonkey.pdf", "issue16538.pdf", "pr6531_1.pdf", "not_a_pdf.pdf");
    const run = (script, ...args) =>
      app.session.executeAsync(
        `const done = arguments[arguments.length - 1];
         const { engine, host } = window.__quilletTest;
         (async (...args) => { ${script} })(...[...arguments].slice(0, -1)).then(done, (e) => done({ error: String(e) }));`,
        ...args,
      );

    // Text: page by page, nearly every character poppler finds (Latin with ligatures, and
    // Japanese in a CID font) is there too.
    for (const [name, pages] of [["tracemonkey.pdf", 14], ["issue16538.pdf", 1]]) {
      const texts = await run(
        `const { pages } = await engine.extractText(await host.readFile(args[0]));
         return pages.map((page) => page.text);`,
        work(name),
      );
      assert.equal(texts.length, pages, name);
      texts.forEach((text, index) => {
        const poppler = execFileSync("pdftotext", ["-f", String(index + 1), "-l", String(index + 1), work(name), "-"]).toString();
        const overlap = characterOverlap(text, poppler);
        assert.ok(overlap >= 0.99, `${name} page ${index + 1}: ${(overlap * 100).toFixed(1)} % of poppler's characters`);
      });
    }

    // Search: "Firefox" is on pages 8 and 14 of the paper, each match a rectangle on its page.
    const hits = await run(`return engine.findText(await host.readFile(args[0]), "firefox");`, work("tracemonkey.pdf"));
    assert.deepEqual(hits.map((hit) => hit.page), [7, 13]);
    for (const hit of hits) {
      assert.ok(hit.nx >= 0 && hit.ny >= 0 && hit.nw > 0 && hit.nh > 0 && hit.nx + hit.nw <= 1 && hit.ny + hit.nh <= 1, JSON.stringify(hit));
    }

    // Thumbnails: a small JPEG and the page count, or nothing for a file that cannot give one.
    const thumbnails = await run(
      `const out = [];
       for (const path of args[0]) {
         const thumb = await engine.renderFileThumbnail(await host.readFile(path), 300, 4000);
         if (!thumb) { out.push(null); continue; }
         const image = new Image();
         image.src = thumb.dataUrl;
         await image.decode();
         out.push({ jpeg: thumb.dataUrl.startsWith("data:image/jpeg;base64,"), width: image.naturalWidth, pageCount: thumb.pageCount });
       }
       return out;`,
      [work("tracemonkey.pdf"), work("pr6531_1.pdf"), work("not_a_pdf.pdf")],
    );
    assert.deepEqual(thumbnails, [{ jpeg: true, width: 300, pageCount: 14 }, null, null]);
  });
});
