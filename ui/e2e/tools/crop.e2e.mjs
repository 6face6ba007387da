// The crop workspace in the real frame: the rectangle over the mounted pages, dragging a corner,
// the presets, and a crop that changes only the crop boxes and can be undone.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, test } from "node:test";
import { PDFArray, PDFDocument, PDFName } from "pdf-lib";
import { createHarness } from "../support/app.mjs";
import { corpusDir, needsCorpus, openCorpus } from "../workspace/support/workspace.mjs";

const harness = createHarness();
after(() => harness.close());

const rail = (page) => page.getByRole("navigation", { name: "Tool rail" });

async function cropBoxes(bytes) {
  const doc = await PDFDocument.load(bytes, { updateMetadata: false });
  return doc.getPages().map((p) => p.node.lookupMaybe(PDFName.of("CropBox"), PDFArray)?.asArray().map((n) => n.asNumber()) ?? null);
}

test("a dragged corner crops every page; Whole page disables Crop; undo brings the file back", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await rail(page).getByRole("button", { name: "Crop PDF" }).click();
  const dock = page.getByRole("complementary", { name: "Crop pages" });
  await dock.waitFor();
  assert.equal(await dock.getByText("Applies to every page.").count(), 1);
  assert.equal(await dock.getByText("Even margin: 6%").count(), 1);

  // The rectangle is drawn over the mounted pages only, never over all fourteen.
  const overlays = page.locator(".page-box .crop-overlay");
  await overlays.first().waitFor();
  const mounted = await page.locator(".page-viewer .page-box").count();
  assert.equal(await overlays.count(), mounted);
  assert.ok(mounted < 14, `${mounted} pages mounted`);

  const crop = dock.getByRole("button", { name: "Crop", exact: true });
  await dock.getByRole("button", { name: "Whole page" }).click();
  assert.equal(await crop.isDisabled(), true);
  await dock.getByLabel("Even margin").fill("10");
  assert.equal(await dock.getByText("Even margin: 10%").count(), 1);
  assert.equal(await crop.isEnabled(), true);
  await dock.getByLabel("Even margin").fill("6");

  // Drag the top-left handle of page 1 down and right by a tenth of the page.
  const box = await page.locator('.page-box[data-page="0"] .crop-overlay').boundingBox();
  const handle = await page.locator('.page-box[data-page="0"] [data-crop="tl"]').boundingBox();
  const from = { x: handle.x + handle.width / 2, y: handle.y + handle.height / 2 };
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + box.width * 0.05, from.y + box.height * 0.05, { steps: 4 });
  await page.mouse.move(from.x + box.width * 0.1, from.y + box.height * 0.1, { steps: 4 });
  await page.mouse.up();
  // Dragged past the page, the rectangle's move is clamped to the page.
  const rect = page.locator('.page-box[data-page="0"] [data-crop="rect"]');
  const r = await rect.boundingBox();
  await page.mouse.move(r.x + r.width / 2, r.y + 40);
  await page.mouse.down();
  await page.mouse.move(r.x - box.width, r.y + 40, { steps: 4 });
  await page.mouse.move(r.x + r.width / 2, r.y + 40, { steps: 4 });
  await page.mouse.up();

  await crop.click();
  await dock.waitFor({ state: "detached" });
  await page.waitForFunction(() => document.querySelectorAll(".crop-overlay").length === 0);

  const target = join(host.dir, "cropped.pdf");
  host.queueDialogAnswers(target);
  await page.getByRole("button", { name: "Save as…" }).click();
  await page.getByRole("button", { name: "Saved ✓" }).waitFor();
  const boxes = await cropBoxes(await readFile(target));
  assert.equal(boxes.length, 14);
  // Letter pages: the rectangle 0.16, 0.16, 0.78, 0.78 of 612 × 792 points.
  const expected = [97.92, 47.52, 575.28, 665.28];
  for (const saved of boxes) {
    assert.ok(saved, "every page has a crop box");
    saved.forEach((value, i) => assert.ok(Math.abs(value - expected[i]) < 4, `crop box ${saved} near ${expected}`));
  }
  // Lossless: the text is still there to be found.
  await page.keyboard.press("Control+f");
  await page.locator(".find-bar__field").fill("trace");
  await page.waitForFunction(() => /^1 \/ \d+$/.test(document.querySelector(".find-bar__count")?.textContent ?? ""), null, { timeout: 20000 });

  await page.getByRole("button", { name: "Undo" }).click();
  const undone = join(host.dir, "undone.pdf");
  host.queueDialogAnswers(undone);
  await page.getByRole("button", { name: "Save as…" }).click();
  await page.getByRole("button", { name: "Saved ✓" }).waitFor();
  assert.deepEqual(await cropBoxes(await readFile(undone)), await cropBoxes(await readFile(join(corpusDir, "tracemonkey.pdf"))));
  assert.deepEqual(pageErrors, []);
});
