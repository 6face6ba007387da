// The workspace in the real app: a PDF from the command line opens in a tab and draws in
// WebKit, the viewer scrolls, find works from the keyboard, "Save as…" goes through the
// system's save dialog, and a second launch adds a tab.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { copyFileSync, existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { corpusDir, launchApp, makeHome, needsCorpus, secondLaunch } from "./lib/app.mjs";
import { keysToApp, keysToDialog } from "./lib/keyboard.mjs";

const selectedTab = `
  const tab = document.querySelector('[role=tablist][aria-label="Home and open documents"] [role=tab][aria-selected=true]');
  return tab ? tab.getAttribute("aria-label") || tab.textContent : null;`;
// A drawn page: its canvas, at least as many pixels wide as its box is shown (sharp, never upscaled).
const pageDrawn = (n) => `
  const canvas = document.querySelector('.page-viewer canvas[aria-label="Page ${n}"]');
  if (!canvas || canvas.width === 0) return null;
  return canvas.width >= canvas.closest(".page-box").getBoundingClientRect().width * devicePixelRatio ? "sharp" : "coarse";`;
const indicator = `return document.querySelector(".viewer-toolbar__pages")?.textContent ?? null`;
const findCount = `return document.querySelector(".find-bar__count")?.textContent ?? null`;

describe("workspace in the real app", needsCorpus, () => {
  let app;
  let paper;
  const waitForText = (script, expected) =>
    app.session.waitFor(`const v = (() => { ${script} })(); return v === ${JSON.stringify(expected)} ? v : null`, { timeout: 20000 });
  const keys = (...steps) => keysToApp(app, ...steps);

  before(async () => {
    const home = makeHome();
    paper = path.join(home.work, "Trace Paper.pdf");
    copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), paper);
    app = await launchApp({ home, args: [paper] });
  });
  after(() => app?.quit());

  test("the command line's PDF opens in a tab and its first page is drawn for the width it is shown", async () => {
    assert.equal(await app.session.waitFor(selectedTab, { timeout: 30000 }), "Trace Paper.pdf");
    assert.equal(await app.session.waitFor(pageDrawn(1), { timeout: 30000 }), "sharp");
    assert.equal(await app.session.execute(indicator), "1 / 14");
  });

  test("scrolling draws the pages that come near and moves the page indicator", async () => {
    // Only the pages near the view are mounted: page 10 is reached by its share of the length first.
    await app.session.execute(`document.querySelector(".page-viewer").scrollTop = document.querySelector(".page-viewer").scrollHeight * 9 / 14`);
    await app.session.waitFor(`return !!document.querySelector('.page-viewer .page-box[data-page="9"]')`);
    await app.session.execute(`
      const box = document.querySelector('.page-viewer .page-box[data-page="9"]');
      document.querySelector(".page-viewer").scrollTop = box.offsetTop;`);
    await waitForText(indicator, "10 / 14");
    assert.equal(await app.session.waitFor(pageDrawn(10), { timeout: 30000 }), "sharp");
    const far = await app.session.execute(`return !!document.querySelector('.page-viewer [data-page="4"]')`);
    assert.equal(far, false, "page 5 is far from the view: its box is not even mounted");
  });

  test("Ctrl+F, a word and Enter find and step through the matches", async () => {
    await keys({ key: "ctrl+f" });
    await app.session.waitFor(`return document.activeElement?.placeholder === "Find in document"`);
    await keys({ type: "Firefox" });
    await waitForText(findCount, "1 / 2");
    await waitForText(indicator, "8 / 14");
    const highlights = await app.session.execute(`return document.querySelectorAll('.page-box[data-page="7"] .find-highlight').length`);
    assert.equal(highlights, 1);
    await keys({ key: "Return" });
    await waitForText(findCount, "2 / 2");
    await keys({ key: "Return" });
    await waitForText(findCount, "1 / 2");
    await keys({ key: "Escape" });
    await app.session.waitFor(`return document.querySelector(".find-bar") === null`);
  });

  test("Save as… writes the document's bytes where the save dialog says", async () => {
    const target = path.join(app.home.work, "Saved Under A New Name.pdf");
    await app.session.execute(`
      [...document.querySelectorAll(".viewer-toolbar__button")].find((b) => b.textContent === "Save as…").click();`);
    await keysToDialog(app, "Save as", [{ key: "ctrl+a" }, { type: target }, { key: "Delete" }, { key: "Return" }]);
    await app.session.waitFor(`return [...document.querySelectorAll(".viewer-toolbar__button")].some((b) => b.textContent === "Saved ✓")`);
    assert.ok(existsSync(target));
    assert.ok(readFileSync(target).equals(readFileSync(paper)), "the saved file has the document's bytes");
  });

  test("a second launch with another PDF adds a tab and selects it", async () => {
    const other = path.join(app.home.work, "Second.pdf");
    copyFileSync(path.join(corpusDir, "rotation.pdf"), other);
    assert.equal(await secondLaunch(app.home, [other]), 0);
    await waitForText(selectedTab, "Second.pdf");
    const tabs = await app.session.execute(
      `return [...document.querySelectorAll('[role=tablist][aria-label="Home and open documents"] [role=tab]')].map((t) => t.textContent)`,
    );
    assert.deepEqual(tabs, ["Home", "Trace Paper.pdf", "Second.pdf"]);
    assert.equal(await app.session.waitFor(pageDrawn(1), { timeout: 30000 }), "sharp");
  });
});
