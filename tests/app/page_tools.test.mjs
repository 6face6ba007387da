// A page tool in the real app: page numbers stamped through the rail, undone, and saved
// through the system's save dialog, byte for byte.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, readFileSync } from "node:fs";
import path from "node:path";
import { corpusDir, launchApp, makeHome, needsCorpus } from "./lib/app.mjs";
import { saveAsWithDialog } from "./lib/save-as.mjs";

const button = (label) => `document.querySelector('.viewer-toolbar button[aria-label="${label}"]')`;

describe("page numbers in the real app", needsCorpus, () => {
  let app;
  let paper;
  const saveAs = (target) => saveAsWithDialog(app, target);

  const pageText = (file, page) =>
    execFileSync("pdftotext", ["-f", String(page), "-l", String(page), "-layout", file, "-"]).toString();

  before(async () => {
    const home = makeHome();
    paper = path.join(home.work, "paper.pdf");
    copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), paper);
    app = await launchApp({ home, args: [paper] });
    await app.session.waitFor(`const canvas = document.querySelector('.page-viewer canvas[aria-label="Page 1"]'); return !!(canvas && canvas.width > 0)`, {
      timeout: 30000,
    });
  });
  after(() => app?.quit());

  test("stamping page numbers changes the document, undo brings back the original bytes", async () => {
    assert.equal(await app.session.execute(`return ${button("Undo")}.disabled`), true);
    await app.session.execute(`
      [...document.querySelectorAll(".tool-rail__tool")].find((b) => b.textContent.includes("Add page numbers")).click();`);
    await app.session.waitFor(`return ${button("Undo")}.disabled === false`, { timeout: 30000 });

    const stamped = path.join(app.home.work, "numbered.pdf");
    await saveAs(stamped);
    assert.match(pageText(stamped, 3), /3 \/ 14/);
    assert.doesNotMatch(pageText(paper, 3), /3 \/ 14/);

    await app.session.execute(`${button("Undo")}.click()`);
    await app.session.waitFor(`return ${button("Undo")}.disabled === true`);
    const restored = await saveAs(path.join(app.home.work, "restored.pdf"));
    assert.ok(restored.equals(readFileSync(paper)), "after undo the document is the original again");
  });
});
