// The Redact tool in Chromium: boxes drawn with the mouse and marked from a search, applied,
// saved and read back with poppler, and the document's own undo bringing the original back.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { PDFDocument, StandardFonts } from "pdf-lib";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

/** Letter pages with the given lines, top down from 72 points below the top edge. */
async function writeDocument(host, name, pages) {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const lines of pages) {
    const page = doc.addPage([612, 792]);
    lines.forEach((line, i) => page.drawText(line, { x: 72, y: 708 - 40 * i, size: 14, font }));
  }
  const path = join(host.dir, name);
  writeFileSync(path, await doc.save());
  return path;
}

async function openFile(page, host, path, name) {
  await host.emit("open-file", path);
  await page.getByRole("tab", { name, exact: true, selected: true }).waitFor({ timeout: 30000 });
  await page.locator(".page-viewer canvas[aria-label='Page 1']").waitFor();
}

async function startRedact(page) {
  await page.getByRole("tablist", { name: "Tools" }).getByRole("tab", { name: "Secure" }).click();
  await page.getByRole("navigation", { name: "Tool rail" }).getByRole("button", { name: "Redact PDF" }).click();
  const dock = page.getByRole("complementary", { name: "Redact" });
  await dock.waitFor();
  return dock;
}

const overlay = (page, index = 0) => page.locator(`.mk-overlay[data-overlay-page="${index}"]`);

async function at(page, nx, ny, index = 0) {
  const box = await overlay(page, index).boundingBox();
  return { x: box.x + nx * box.width, y: box.y + ny * box.height };
}

async function drag(page, from, to, steps = 12) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps });
  await page.mouse.up();
}

async function saveAs(page, host, name) {
  const path = join(host.dir, name);
  host.queueDialogAnswers(path);
  await page.getByRole("button", { name: "Save as…" }).click();
  await page.getByRole("button", { name: "Saved ✓" }).waitFor();
  return new Uint8Array(readFileSync(path));
}

function pdftotext(bytes, host, pageNumber) {
  const file = join(host.dir, `text-${Date.now()}.pdf`);
  writeFileSync(file, bytes);
  const range = pageNumber ? ["-f", String(pageNumber), "-l", String(pageNumber)] : [];
  return execFileSync("pdftotext", [...range, file, "-"], { encoding: "utf8" });
}

test("Redact: a drawn box, moved and resized, and every match of a word, applied as one undoable step", async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  const path = await writeDocument(host, "case.pdf", [
    ["Account 4417-9921", "Agent Falcon reports", "Filed on Monday"],
    ["Nothing private here", "Public notes"],
    ["Falcon signs off", "End of file"],
  ]);
  await openFile(page, host, path, "case.pdf");
  const dock = await startRedact(page);
  assert.equal(await dock.getByRole("button", { name: "Box" }).count(), 0);
  assert.match(await dock.locator(".pt-fine").innerText(), /^Permanent\. The pixels are destroyed, then checked\.$/);

  // A box drawn over the account number, then moved and grown by its corner.
  await drag(page, await at(page, 0.1, 0.085), await at(page, 0.3, 0.115));
  const box = overlay(page).locator(".mk-rect--box");
  await box.waitFor();
  const drawn = await box.boundingBox();
  await drag(page, { x: drawn.x + drawn.width / 2, y: drawn.y + drawn.height / 2 }, { x: drawn.x + drawn.width / 2 + 20, y: drawn.y + drawn.height / 2 - 5 });
  const corner = box.locator(".mk-handle--br");
  const cornerBox = await corner.boundingBox();
  await drag(page, { x: cornerBox.x + cornerBox.width / 2, y: cornerBox.y + cornerBox.height / 2 }, await at(page, 0.5, 0.125));
  const moved = await box.boundingBox();
  assert.ok(moved.x > drawn.x + 10 && moved.width > drawn.width, `box ${JSON.stringify(drawn)} became ${JSON.stringify(moved)}`);

  // Every "falcon", found as find finds it (any letter case), gets a box of its own.
  await dock.getByLabel("Find text to redact").fill("falcon");
  await dock.getByRole("button", { name: "Mark all matches" }).click();
  await dock.getByText("Marked 2 matches.").waitFor();
  assert.equal(await overlay(page, 0).locator(".mk-rect--box").count(), 2);
  // The viewer mounts only pages near the view: scroll down to the last page.
  const first = await at(page, 0.5, 0.5);
  await page.mouse.move(first.x, first.y);
  for (let tries = 0; tries < 20 && (await overlay(page, 2).count()) === 0; tries++) await page.mouse.wheel(0, 800);
  await overlay(page, 2).waitFor();
  assert.equal(await overlay(page, 2).locator(".mk-rect--box").count(), 1);
  // Marking again adds nothing new.
  await dock.getByRole("button", { name: "Mark all matches" }).click();
  await dock.getByText("No matches found.").waitFor();

  await dock.getByRole("button", { name: "Apply redactions" }).click();
  await dock.waitFor({ state: "detached" });
  const saved = await saveAs(page, host, "redacted.pdf");
  const text = pdftotext(saved, host);
  assert.doesNotMatch(text, /4417|Falcon|Monday/i);
  assert.match(text, /Nothing private here/);
  assert.equal(pdftotext(saved, host, 1).trim(), "");
  assert.equal(pdftotext(saved, host, 3).trim(), "");
  assert.equal((await PDFDocument.load(saved)).getPageCount(), 3);

  // The redaction is one step of the document's undo.
  await page.getByRole("button", { name: "Undo", exact: true }).click();
  const undone = await saveAs(page, host, "undone.pdf");
  assert.match(pdftotext(undone, host), /Account 4417-9921/);
  assert.deepEqual(pageErrors, []);
});

test("Redact: applying with no boxes closes the dock and changes nothing", async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  const path = await writeDocument(host, "plain.pdf", [["Just one line"]]);
  await openFile(page, host, path, "plain.pdf");
  const dock = await startRedact(page);
  await dock.getByRole("button", { name: "Apply redactions" }).click();
  await dock.waitFor({ state: "detached" });
  assert.equal(await page.getByRole("button", { name: "Undo", exact: true }).isDisabled(), true);
  assert.deepEqual(pageErrors, []);
});
