// Retype text in the real app against the real service: a word of a PDF retyped in place,
// saved through the system's dialog, and read back from the file.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, writeFileSync } from "node:fs";
import path from "node:path";
import { launchApp, makeHome } from "./lib/app.mjs";
import { waitForActiveDocument } from "./lib/documents.mjs";
import { click, ENTER, typeInto, waitForElement } from "./lib/elements.mjs";
import { saveAsWithDialog } from "./lib/save-as.mjs";
import { clickButtonHolding, pointAppAt, signInThroughDialog } from "./lib/signed-in.mjs";
import { serviceBinary, startService } from "./lib/service.mjs";
import { textPdf } from "./lib/tiny-pdf.mjs";

const needsService = { skip: existsSync(serviceBinary) ? false : `the service is not built (${serviceBinary})` };
const EMAIL = "typesetter@example.org";
const PASSWORD = "correct horse battery";




describe("retype text in the real app", needsService, () => {
  let service;
  before(async () => {
    service = await startService();
    service.addUser(EMAIL, PASSWORD);
  });
  after(() => service?.stop());

  test("a word retyped, saved and read back from the file", async () => {
    const home = makeHome();
    pointAppAt(home, service.origin);
    const file = path.join(home.work, "invoice.pdf");
    writeFileSync(file, textPdf(["Invoice total 120 EUR"]));
    const app = await launchApp({ home, args: [file] });
    try {
      await waitForActiveDocument(app.session, "invoice.pdf");
      await signInThroughDialog(app.session, EMAIL, PASSWORD);
      await app.session.execute(
        `[...document.querySelectorAll(".tool-rail__tool")].find((b) => b.querySelector(".tool-rail__name")?.textContent === "Edit PDF").click();`,
      );
      await clickButtonHolding(app.session, 'aside[aria-label="Edit PDF"]', "Retype text");
      const word = await waitForElement(app.session, '.rt-word[aria-label="Edit “120”"]', { timeout: 60000 });
      await click(app.session, word);
      const field = await waitForElement(app.session, 'input[aria-label="Edit text"]');
      await app.session.execute(`const input = document.querySelector('input[aria-label="Edit text"]'); input.select();`);
      await typeInto(app.session, field, `130${ENTER}`);
      await clickButtonHolding(app.session, 'aside[aria-label="Edit PDF"]', "Save 1 change");
      // The new revision closes the retype view.
      await app.session.waitFor(`return document.querySelector('aside[aria-label="Edit PDF"]') === null || null;`, { timeout: 30000 });
      const target = path.join(home.work, "retyped.pdf");
      const saved = await saveAsWithDialog(app, target);
      assert.ok(saved.length > 0);
      const text = execFileSync("pdftotext", ["-raw", target, "-"], { encoding: "utf8" });
      assert.match(text, /130/);
    } finally {
      await app.quit();
    }
  });
});
