// Redaction in the real app: a word found with Ctrl+F is boxed everywhere by the Redact tool,
// applied, and saved through the system's save dialog; poppler reads the saved file and the
// word is nowhere in it, while the page without it keeps its text.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { PDFDocument, StandardFonts } from "../../ui/node_modules/pdf-lib/cjs/index.js";
import { launchApp, makeHome } from "./lib/app.mjs";
import { keysToApp } from "./lib/keyboard.mjs";
import { saveAsButton, saveAsWithDialog } from "./lib/save-as.mjs";

const SECRET = "Kestrel";
const findCount = `return document.querySelector(".find-bar__count")?.textContent ?? null`;
const categoryTab = (name) => `[...document.querySelectorAll('[role=tablist][aria-label="Tools"] [role=tab]')].find((t) => t.textContent.trim() === ${JSON.stringify(name)})`;
const railTool = (name) => `[...document.querySelectorAll(".tool-rail__tool")].find((b) => b.textContent.includes(${JSON.stringify(name)}))`;
const dockButton = (name) => `[...document.querySelectorAll(".mk-editor__dock button")].find((b) => b.textContent.trim() === ${JSON.stringify(name)})`;

describe("redaction in the real app", () => {
  const home = makeHome();
  const input = path.join(home.work, "report.pdf");
  const output = path.join(home.work, "report redacted.pdf");
  let app;
  before(async () => {
    const doc = await PDFDocument.create();
    const font = await doc.embedFont(StandardFonts.Helvetica);
    const lines = [[`Operation ${SECRET} begins at dawn`, "Budget line 7"], ["Minutes of the open meeting", `Closing note on ${SECRET}`]];
    for (const pageLines of lines) {
      const page = doc.addPage([612, 792]);
      pageLines.forEach((line, i) => page.drawText(line, { x: 72, y: 700 - 40 * i, size: 14, font }));
    }
    doc.addPage([612, 792]).drawText("A page with nothing to hide", { x: 72, y: 700, size: 14, font });
    writeFileSync(input, await doc.save());
    app = await launchApp({ home, args: [input] });
    await app.session.waitFor(`const c = document.querySelector('.page-viewer canvas[aria-label="Page 1"]'); return !!(c && c.width > 0)`, { timeout: 30000 });
  });
  after(async () => {
    await app?.session.close().catch(() => {});
    await home.remove();
  });

  test("a word found with Ctrl+F, boxed everywhere, applied and saved, is gone from the file", async () => {
    const { session } = app;
    await keysToApp(app, { key: "ctrl+f" });
    await session.waitFor(`return document.activeElement?.placeholder === "Find in document"`);
    await keysToApp(app, { type: SECRET });
    await session.waitFor(`const v = (() => { ${findCount} })(); return v === "1 / 2" ? v : null`, { timeout: 20000 });
    await keysToApp(app, { key: "Escape" });

    await session.execute(`${categoryTab("Secure")}.click()`);
    await session.waitFor(`return !!${railTool("Redact PDF")}`);
    await session.execute(`${railTool("Redact PDF")}.click()`);
    await session.waitFor(`return !!document.querySelector('.mk-editor__dock input[type="search"]')`);
    await session.execute(`document.querySelector('.mk-editor__dock input[type="search"]').focus()`);
    await keysToApp(app, { type: SECRET }, { key: "Return" });
    await session.waitFor(`return [...document.querySelectorAll(".mk-editor__dock .tk-note")].some((n) => n.textContent === "Marked 2 matches.")`, { timeout: 20000 });

    await session.execute(`${dockButton("Apply redactions")}.click()`);
    await session.waitFor(`return !document.querySelector(".mk-editor")`, { timeout: 60000 });

    await saveAsWithDialog(app, output);
    await session.waitFor(`return ${saveAsButton} === undefined || [...document.querySelectorAll(".viewer-toolbar__button")].some((b) => b.textContent === "Saved ✓")`);

    const text = execFileSync("pdftotext", [output, "-"], { encoding: "utf8" });
    assert.doesNotMatch(text, new RegExp(SECRET, "i"));
    assert.doesNotMatch(text, /dawn|Budget|Minutes/);
    assert.match(text, /A page with nothing to hide/);
    assert.match(execFileSync("pdfinfo", [output], { encoding: "utf8" }), /Pages:\s+3/);
  });
});
