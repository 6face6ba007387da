// Every corpus file through the store and the engine in Chromium: open (password prompt where
// one is needed), draw every page at the page-strip width, extract and search the text.
// Damage must end in "Could not open this PDF." or a failed page, never a hang or a page error.
import assert from "node:assert/strict";
import { copyFileSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { corpusDir, createEnginePages } from "./support/engine-page.mjs";
import { corpusPresent, needsCorpus } from "../support/corpus.mjs";

const manifest = corpusPresent ? JSON.parse(readFileSync(join(corpusDir, "manifest.json"), "utf8")) : [];
const pages = createEnginePages();
let session;

// Without the corpus there is nothing to open: one skipped test stands for its files.
if (!corpusPresent) test("the files of the shared corpus", needsCorpus, () => {});

before(async () => {
  if (!corpusPresent) return;
  const cleanups = [];
  session = await pages.open({ after: (fn) => cleanups.push(fn) });
  session.cleanups = cleanups;
});

after(async () => {
  for (const fn of session?.cleanups ?? []) await fn();
  await pages.close();
});

/** Pages to draw: all, except a sample of the long documents built from repeated pages. */
function pagesToDraw(entry, count) {
  const all = Array.from({ length: count }, (_, index) => index);
  if (entry.category !== "large" || count <= 60) return all;
  return all.filter((index) => index < 14 || index % 97 === 0 || index === count - 1);
}

/** Opens by path as a user would, typing the password into the prompt when one is asked. */
function openLikeAUser(page, path, password) {
  return page.evaluate(
    async ([p, pw]) => {
      const harness = window.__harness;
      const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
      const before = harness.documents.tabs.length;
      await harness.documents.openPath(p);
      await wait(0);
      if (document.querySelector('[role="dialog"][aria-label="Password required"]')) {
        if (!pw) return { kind: "password" };
        const field = document.querySelector('input[type="password"]');
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(field, pw);
        field.dispatchEvent(new Event("input", { bubbles: true }));
        await wait(0);
        field.form.requestSubmit();
        for (let n = 0; n < 600 && document.querySelector('[role="dialog"]'); n++) await wait(50);
        if (document.querySelector('[role="dialog"]')) return { kind: "prompt stayed" };
      }
      await wait(0);
      const docs = harness.documents;
      if (docs.tabs.length === before) return { kind: "refused", error: docs.error };
      return { kind: "opened", pages: docs.doc.renderer.meta.length, isXfa: docs.doc.isXfa, encrypted: docs.doc.encrypted };
    },
    [path, password],
  );
}

/** Draws the given pages of the active document, four at a time; gives the failures. */
function drawPages(page, indices) {
  return page.evaluate(async (list) => {
    const { renderer } = window.__harness.documents.doc;
    const failures = [];
    for (let first = 0; first < list.length; first += 4) {
      await Promise.all(
        list.slice(first, first + 4).map((index) =>
          renderer.render(index, 180).catch((error) => failures.push(`page ${index + 1}: ${error.message}`)),
        ),
      );
    }
    return failures;
  }, indices);
}

/** Text page count and whether every hit of "the" lies on its page; then closes the document. */
function textAndClose(page) {
  return page.evaluate(async () => {
    const { engine, documents } = window.__harness;
    const { doc } = documents;
    let result = null;
    if (!doc.encrypted) {
      const pages = (await engine.extractText(doc.bytes)).pages.length;
      const hits = await engine.findText(doc.bytes, "the");
      result = { pages, hitsOnPage: hits.every((hit) => hit.nx >= 0 && hit.nx + hit.nw <= 1 + 1e-9 && hit.page < pages) };
    }
    documents.closeTab(doc.id);
    return result;
  });
}

for (const entry of manifest) {
  test(entry.file, { timeout: 300_000 }, async () => {
    const { page, host, pageErrors } = session;
    const path = join(host.dir, entry.file);
    copyFileSync(join(corpusDir, entry.file), path);
    const opened = await openLikeAUser(page, path, entry.password ?? null);
    if (opened.kind === "refused") {
      assert.equal(opened.error, "Could not open this PDF.");
      assert.equal(entry.category, "unopenable");
      return;
    }
    assert.equal(opened.kind, "opened", JSON.stringify(opened));
    assert.equal(opened.isXfa, entry.xfaMarkerInRawBytes);
    if (entry.pages !== null) assert.equal(opened.pages, entry.pages);
    assert.deepEqual(await drawPages(page, pagesToDraw(entry, opened.pages)), []);
    const text = await textAndClose(page);
    if (text) assert.deepEqual(text, { pages: opened.pages, hitsOnPage: true });
    assert.deepEqual(pageErrors, []);
  });
}
