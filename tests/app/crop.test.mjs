// Crop in the real app: every page's crop box narrowed through the dock, undone, and saved
// through the system's save dialog.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, readFileSync } from "node:fs";
import path from "node:path";
import { corpusDir, launchApp, makeHome, needsCorpus } from "./lib/app.mjs";
import { saveAsWithDialog } from "./lib/save-as.mjs";

const button = (label) => `document.querySelector('.viewer-toolbar button[aria-label="${label}"]')`;
const dock = `document.querySelector('aside[aria-label="Crop pages"]')`;

/** Each page's crop box as poppler reads it: [x0, y0, x1, y1]. */
function cropBoxes(file) {
  const info = execFileSync("pdfinfo", ["-box", "-f", "1", "-l", "999", file]).toString();
  return [...info.matchAll(/^Page\s+\d+ CropBox:\s+([\d.\s-]+)$/gm)].map((m) => m[1].trim().split(/\s+/).map(Number));
}

describe("crop in the real app", needsCorpus, () => {
  let app;
  let paper;
  const saveAs = (target) => saveAsWithDialog(app, target);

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

  test("a 10 % margin crops all fourteen pages; undo brings back the original bytes", async () => {
    await app.session.execute(`[...document.querySelectorAll(".tool-rail__tool")].find((b) => b.textContent.includes("Crop PDF")).click();`);
    await app.session.waitFor(`return !!${dock} && document.querySelectorAll(".page-box .crop-overlay").length > 0`, { timeout: 15000 });
    // The slider moved as a user would move it: React hears the input event.
    await app.session.execute(`
      const slider = ${dock}.querySelector('input[type="range"]');
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(slider, "10");
      slider.dispatchEvent(new Event("input", { bubbles: true }));`);
    await app.session.waitFor(`return ${dock}.textContent.includes("Even margin: 10%")`);
    await app.session.execute(`[...${dock}.querySelectorAll("button")].find((b) => b.textContent === "Crop").click();`);
    await app.session.waitFor(`return ${button("Undo")}.disabled === false && !${dock}`, { timeout: 30000 });

    const cropped = path.join(app.home.work, "cropped.pdf");
    await saveAs(cropped);
    const boxes = cropBoxes(cropped);
    assert.equal(boxes.length, 14);
    for (const box of boxes) {
      [61.2, 79.2, 550.8, 712.8].forEach((want, i) => assert.ok(Math.abs(box[i] - want) < 0.01, `crop box ${box}`));
    }
    assert.match(execFileSync("pdftotext", ["-f", "1", "-l", "1", cropped, "-"]).toString(), /trace/i);

    await app.session.execute(`${button("Undo")}.click()`);
    await app.session.waitFor(`return ${button("Undo")}.disabled === true`);
    const restored = await saveAs(path.join(app.home.work, "restored.pdf"));
    assert.ok(restored.equals(readFileSync(paper)), "after undo the document is the original again");
  });
});
