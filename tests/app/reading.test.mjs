// Reading in the real app: text copied to the system clipboard, links, and the reader's keyboard
// shortcuts typed into the window, as a user would, in WebKit.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { copyFileSync, readFileSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { corpusDir, launchApp, makeHome, needsCorpus } from "./lib/app.mjs";
import { click, findElement, waitForElement } from "./lib/elements.mjs";
import { keysToApp, keysToDialog } from "./lib/keyboard.mjs";
import { LINKED_PDF_LINKS, LINKED_PDF_WEB_ADDRESS, makeLinkedPdf } from "../../ui/testing/linked-pdf.mjs";

const selectedTab = `
  const tab = document.querySelector('[role=tablist][aria-label="Home and open documents"] [role=tab][aria-selected=true]');
  return tab ? tab.getAttribute("aria-label") || tab.textContent : null;`;
const indicator = `return document.querySelector(".viewer-toolbar__pages")?.textContent ?? null`;

describe("reading in the real app", needsCorpus, () => {
  let app;
  let paper;
  let second;
  let linked;
  /** Waits until `script` gives `expected`; a timeout names what it gave last. */
  const waitForText = (script, expected, timeout = 20000) =>
    app.session
      .waitFor(`const v = (() => { ${script} })(); return v === ${JSON.stringify(expected)} ? v : null`, { timeout })
      .catch(async (error) => {
        const last = await app.session.execute(script).catch(() => "(nothing)");
        throw new Error(`waited for ${JSON.stringify(expected)}, last saw ${JSON.stringify(last)}: ${error.message.slice(0, 200)}`);
      });
  /** Opens `file` with Ctrl+O and the system's open dialog. */
  async function openWithKeys(file) {
    await keys({ key: "ctrl+o" });
    await keysToDialog(app, "Open", [{ key: "ctrl+l" }, { type: file }, { key: "Delete" }, { key: "Return" }]);
    await waitForText(selectedTab, path.basename(file), 30000);
  }
  const undoState = `
    const button = (name) => document.querySelector('.viewer-toolbar button[aria-label="' + name + '"]');
    return (button("Undo")?.disabled ? "-" : "undo") + " " + (button("Redo")?.disabled ? "-" : "redo");`;
  /** The element matching `css` whose text is `text`, for a real click. */
  async function marked(css, text) {
    const mark = `m${Math.random().toString(36).slice(2)}`;
    await app.session.waitFor(`
      const found = [...document.querySelectorAll(${JSON.stringify(css)})].find((e) => e.textContent.trim() === ${JSON.stringify(text)});
      if (found) found.setAttribute("data-test-mark", ${JSON.stringify(mark)});
      return !!found;`);
    return findElement(app.session, `[data-test-mark="${mark}"]`);
  }
  const keys = (...steps) => keysToApp(app, ...steps);

  before(async () => {
    const home = makeHome();
    paper = path.join(home.work, "Paper.pdf");
    second = path.join(home.work, "Second.pdf");
    copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), paper);
    copyFileSync(path.join(corpusDir, "nested_outline.pdf"), second);
    linked = path.join(home.work, "Linked.pdf");
    writeFileSync(linked, await makeLinkedPdf());
    app = await launchApp({ home, args: [paper] });
    await waitForText(selectedTab, "Paper.pdf", 30000);
  });
  after(() => app?.quit());

  test("the title line, selected on the page and copied with Ctrl+C, pastes from the system clipboard", async () => {
    await app.session.waitFor(`return [...document.querySelectorAll('.page-box[data-page="0"] .textLayer span')].some((s) => s.textContent.startsWith("Trace-based"))`, { timeout: 30000 });
    // Select the title's text runs the way a drag would, then copy with the keyboard.
    const selected = await app.session.execute(`
      const spans = [...document.querySelectorAll('.page-box[data-page="0"] .textLayer span')];
      const first = spans.find((s) => s.textContent.startsWith("Trace-based"));
      const last = spans.find((s) => s.textContent.startsWith("Languages"));
      const range = document.createRange();
      range.setStart(first.firstChild, 0);
      range.setEnd(last.firstChild, last.textContent.length);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      return getSelection().toString();`);
    assert.match(selected, /^Trace-based Just-in-Time Type Specialization for Dynamic\s+Languages$/);
    await keys({ key: "ctrl+c" });
    // Pasted into the find field, through the desktop's clipboard.
    await keys({ key: "ctrl+f" });
    await app.session.waitFor(`return document.activeElement?.placeholder === "Find in document"`);
    await keys({ key: "ctrl+a" }, { key: "ctrl+v" });
    const pasted = await app.session.waitFor(`const v = document.activeElement?.value; return v && v.startsWith("Trace") ? v : null`);
    assert.match(pasted, /^Trace-based Just-in-Time Type Specialization for Dynamic\s+Languages$/);
    await keys({ key: "Escape" });
    await app.session.waitFor(`return document.querySelector(".find-bar") === null`);
  });

  test("End, Home and PageDown scroll the pages; Ctrl+S writes the file back in place", async () => {
    await app.session.execute(`document.activeElement?.blur()`);
    await keys({ key: "End" });
    await waitForText(indicator, "14 / 14");
    await keys({ key: "Home" });
    await waitForText(indicator, "1 / 14");
    await keys({ key: "Next" }, { key: "Next" });
    await app.session.waitFor(`return document.querySelector(".viewer-toolbar__pages")?.textContent !== "1 / 14"`);

    const before = readFileSync(paper);
    utimesSync(paper, new Date(0), new Date(0));
    await keys({ key: "ctrl+s" });
    await app.session.waitFor(`return true`);
    for (let tries = 0; statSync(paper).mtimeMs === 0 && tries < 100; tries++) await new Promise((r) => setTimeout(r, 100));
    assert.notEqual(statSync(paper).mtimeMs, 0, "the file was written again");
    assert.ok(readFileSync(paper).equals(before), "with the document's bytes");
  });

  let pageBeforeClosing = null;
  test("Ctrl+O asks for a file; Ctrl+Tab and Ctrl+Shift+Tab cycle tabs; Ctrl+W closes and Ctrl+Shift+T reopens", async () => {
    await openWithKeys(second);

    await keys({ key: "ctrl+Tab" });
    await waitForText(selectedTab, "Home");
    await keys({ key: "ctrl+shift+Tab" });
    await waitForText(selectedTab, "Second.pdf");
    await keys({ key: "ctrl+Prior" });
    await waitForText(selectedTab, "Paper.pdf");
    // A tab shown again starts at its first page; the page it shows when closed is another.
    await app.session.execute(`document.activeElement?.blur()`);
    await keys({ key: "End" });
    await waitForText(indicator, "14 / 14");
    const shown = await app.session.execute(indicator);

    await keys({ key: "ctrl+w" });
    await waitForText(selectedTab, "Second.pdf");
    await keys({ key: "ctrl+shift+t" });
    await waitForText(selectedTab, "Paper.pdf", 30000);
    pageBeforeClosing = shown;
  });

  test("Ctrl+Shift+T brings the tab back at the page it showed", async () => {
    assert.ok(pageBeforeClosing !== null, "a tab was closed and reopened");
    await waitForText(indicator, pageBeforeClosing, 5000);
  });

  test("F1 shows the card of shortcuts and Escape closes it", async () => {
    await keys({ key: "F1" });
    await app.session.waitFor(`return document.querySelector('[role=dialog][aria-label="Keyboard shortcuts"]') !== null`);
    await keys({ key: "Escape" });
    await app.session.waitFor(`return document.querySelector('[role=dialog][aria-label="Keyboard shortcuts"]') === null`);
  });

  test("Ctrl+Z undoes a change, Ctrl+Shift+Z and Ctrl+Y redo it", async () => {
    await waitForText(undoState, "- -");
    const changed = await app.session.executeAsync(`
      const done = arguments[0];
      const { documents } = window.__quilletTest.engine.store();
      const active = documents.find((doc) => doc.active);
      const bytes = window.__quilletTest.engine.bytesOf(active.id);
      const next = new Uint8Array(bytes.length + 9);
      next.set(bytes);
      next.set(new TextEncoder().encode("%changed\\n"), bytes.length);
      window.__quilletTest.replaceActive(next).then(() => done("changed"), (e) => done(String(e)));`);
    assert.equal(changed, "changed");
    await waitForText(undoState, "undo -");
    await keys({ key: "ctrl+z" });
    await waitForText(undoState, "- redo");
    await keys({ key: "ctrl+shift+z" });
    await waitForText(undoState, "undo -");
    await keys({ key: "ctrl+z" });
    await waitForText(undoState, "- redo");
    await keys({ key: "ctrl+y" });
    await waitForText(undoState, "undo -");
  });

  test("an internal link and an outline entry land on their pages; a web link asks first, naming the address", async () => {
    await openWithKeys(linked);
    // The first page's links in their order in the file, once laid.
    const order = Object.values(LINKED_PDF_LINKS);
    const link = async (rect) => {
      const mark = `link${order.indexOf(rect)}`;
      await app.session.waitFor(`
        const links = document.querySelectorAll('.page-box[data-page="0"] .annotationLayer section a');
        if (links.length < ${order.length}) return false;
        links[${order.indexOf(rect)}].setAttribute("data-test-mark", "${mark}");
        return true;`, { timeout: 30000 });
      return `[data-test-mark="${mark}"]`;
    };
    await click(app.session, await findElement(app.session, await link(LINKED_PDF_LINKS.toPage3)));
    await waitForText(indicator, "3 / 5");

    await app.session.execute(`document.querySelector(".page-viewer").scrollTop = 0`);
    await waitForText(indicator, "1 / 5");
    const web = await link(LINKED_PDF_LINKS.web);
    assert.equal(await app.session.execute(`return document.querySelector(${JSON.stringify(web)}).title`), LINKED_PDF_WEB_ADDRESS);
    await click(app.session, await findElement(app.session, web));
    const question = await app.session.waitFor(`return document.querySelector('[role=dialog][aria-label="Open link"]')?.textContent ?? null`);
    assert.ok(question.includes(`Open “${LINKED_PDF_WEB_ADDRESS}” in your browser?`), question);
    await keys({ key: "Escape" });
    await app.session.waitFor(`return document.querySelector('[role=dialog][aria-label="Open link"]') === null`);

    await click(app.session, await marked("[role=tab]", "Bookmarks"));
    await app.session.waitFor(`return document.querySelector('[role=tree][aria-label="Bookmarks"]') !== null`);
    await click(app.session, await waitForElement(app.session, 'button[aria-label="Expand Method"]'));
    await app.session.waitFor(`return [...document.querySelectorAll('[role=tree][aria-label="Bookmarks"] button')].some((b) => b.textContent.trim() === "Measures")`);
    await click(app.session, await marked('[role=tree][aria-label="Bookmarks"] button', "Measures"));
    await waitForText(indicator, "4 / 5");
  });
});
