// The organise and rotate workspaces in Chromium with the fake host on real corpus PDFs:
// thumbnails, moving by buttons, drag and keys, turning, deleting, their own undo, and saving
// through the document's history.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createToolPages, documentBytes, needsCorpus, newRevision, openCorpus, pageTexts, pdfFacts, revision, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

/** The "Page N" each page of page_tree_inheritance.pdf describes itself with. */
const pageIds = (bytes) => pageTexts(bytes).map((text) => Number(/Page (\d+)/.exec(text)?.[1]));

async function openOrganise(t, file = "page_tree_inheritance.pdf", { timeout = 30000 } = {}) {
  const opened = await pages.open(t);
  await openCorpus(opened.page, opened.host, file);
  await startTool(opened.page, "organize-pdf");
  const grid = opened.page.getByRole("list", { name: "Pages" });
  await grid.waitFor({ timeout });
  const dock = opened.page.getByRole("complementary", { name: "Organize pages" });
  return { ...opened, grid, dock, tile: (position) => grid.getByRole("listitem").nth(position) };
}

test("organise: thumbnails, moving a page to the front, turning and deleting, undo and redo, saving", needsCorpus, async (t) => {
  const { page, grid, dock, tile, pageErrors } = await openOrganise(t);
  const original = await documentBytes(page);
  // Every thumbnail arrives, in page order, labelled by its position.
  await grid.getByRole("img", { name: "Page 8" }).waitFor();
  assert.equal(await grid.getByRole("img").count(), 8);
  await dock.getByText("8 of 8 pages kept").waitFor();
  const save = dock.getByRole("button", { name: "Save changes" });
  const undo = dock.getByRole("button", { name: "Undo" });
  const redo = dock.getByRole("button", { name: "Redo" });
  assert.deepEqual([await save.isDisabled(), await undo.isDisabled(), await redo.isDisabled()], [true, true, true]);
  assert.deepEqual([await undo.getAttribute("title"), await redo.getAttribute("title")], ["Undo last change", "Redo"]);
  assert.equal(await tile(0).getByRole("button", { name: "Move left" }).isDisabled(), true);
  assert.equal(await tile(7).getByRole("button", { name: "Move right" }).isDisabled(), true);

  // Four quarter turns bring a tile back: nothing to save, but four steps to undo.
  for (let i = 0; i < 4; i++) await tile(0).getByRole("button", { name: "Rotate" }).click();
  assert.equal(await save.isDisabled(), true);
  assert.equal(await undo.isEnabled(), true);

  // Page 5 to the front in four steps; its thumbnail travels with it.
  const fifth = await tile(4).getByRole("img").getAttribute("src");
  for (const position of [4, 3, 2, 1]) await tile(position).getByRole("button", { name: "Move left" }).click();
  assert.equal(await tile(0).getByRole("img").getAttribute("src"), fifth);
  assert.equal(await tile(0).getByRole("img").getAttribute("alt"), "Page 1");
  await tile(1).getByRole("button", { name: "Rotate" }).click();
  assert.match(await tile(1).getByRole("img").getAttribute("style"), /rotate\(90deg\)/);
  await tile(7).getByRole("button", { name: "Delete" }).click();
  await tile(6).getByRole("button", { name: "Delete" }).click();
  await dock.getByText("6 of 8 pages kept").waitFor();
  await undo.click();
  await dock.getByText("7 of 8 pages kept").waitFor();
  await redo.click();
  await dock.getByText("6 of 8 pages kept").waitFor();

  const rev = await revision(page);
  await save.click();
  await newRevision(page, rev);
  await grid.waitFor({ state: "detached" });
  const saved = await documentBytes(page);
  assert.deepEqual(pageIds(saved), [5, 1, 2, 3, 4, 6]);
  // Page 1 is stored at 90 (inherited); the extra quarter turn adds to it.
  const before = (await pdfFacts(original)).rotations;
  assert.deepEqual((await pdfFacts(saved)).rotations, [before[4], (before[0] + 90) % 360, before[1], before[2], before[3], before[5]]);

  // The saved change is one step of the document's own history.
  await page.locator("#undo").click();
  await page.waitForFunction(() => window.__tools.documents.doc.past.length === 0);
  assert.deepEqual(await documentBytes(page), original);
  assert.deepEqual(pageErrors, []);
});

test("organise: drag a tile onto another's place, and the keyboard: walk, carry, turn, delete, undo", needsCorpus, async (t) => {
  const { page, grid, dock, tile } = await openOrganise(t);
  await grid.getByRole("img", { name: "Page 8" }).waitFor();

  await tile(7).dragTo(tile(0));
  await dock.getByRole("button", { name: "Save changes" }).waitFor();
  assert.equal(await tile(0).getAttribute("aria-label"), "Position 1, page 8");
  // One drag is one step to undo.
  await dock.getByRole("button", { name: "Undo" }).click();
  assert.equal(await tile(0).getAttribute("aria-label"), "Position 1, page 1");
  await dock.getByRole("button", { name: "Redo" }).click();
  assert.equal(await tile(0).getAttribute("aria-label"), "Position 1, page 8");

  await tile(1).focus();
  await page.keyboard.press("Control+ArrowRight"); // page 1 goes one place right, keeping the focus
  await page.keyboard.press("Control+ArrowRight");
  const focused = () => page.evaluate(() => document.activeElement?.getAttribute("aria-label"));
  assert.equal(await focused(), "Position 4, page 1");
  await page.keyboard.press("ArrowRight");
  assert.equal(await focused(), "Position 5, page 4");
  await page.keyboard.press("r");
  await page.keyboard.press("Home");
  assert.equal(await focused(), "Position 1, page 8");
  await page.keyboard.press("Delete");
  assert.equal(await focused(), "Position 1, page 2");
  await dock.getByText("7 of 8 pages kept").waitFor();
  await page.keyboard.press("Control+z");
  await dock.getByText("8 of 8 pages kept").waitFor();
  await page.keyboard.press("Control+y");
  await dock.getByText("7 of 8 pages kept").waitFor();

  const rev = await revision(page);
  await dock.getByRole("button", { name: "Save changes" }).click();
  await newRevision(page, rev);
  const saved = await documentBytes(page);
  assert.deepEqual(pageIds(saved), [2, 3, 1, 4, 5, 6, 7]);
  const turned = (await pdfFacts(saved)).rotations[3];
  assert.equal(turned, 0, "page 4 stored at 270 turned a quarter right is upright");
});

test("organise keeps thirty steps of undo", needsCorpus, async (t) => {
  const { dock, tile } = await openOrganise(t, "rotation.pdf");
  for (let i = 0; i < 31; i++) await tile(0).getByRole("button", { name: "Rotate" }).click();
  const undo = dock.getByRole("button", { name: "Undo" });
  let steps = 0;
  while (await undo.isEnabled()) {
    await undo.click();
    steps++;
  }
  assert.equal(steps, 30);
  // 31 turns less 30 undone leaves the first turn in place.
  assert.match(await tile(0).getByRole("img").getAttribute("style"), /rotate\(90deg\)/);
});

test("organise refuses to save no pages, and a document it cannot rebuild stays as it was", needsCorpus, async (t) => {
  const { page, host, grid, dock, tile } = await openOrganise(t, "rotation.pdf");
  const rev = await revision(page);
  await tile(1).getByRole("button", { name: "Delete" }).click();
  await tile(0).getByRole("button", { name: "Delete" }).click();
  await dock.getByText("0 of 2 pages kept").waitFor();
  await dock.getByRole("button", { name: "Save changes" }).click();
  assert.equal(await dock.getByRole("alert").textContent(), "Keep at least one page.");
  assert.equal(await revision(page), rev);

  // Encrypted content that the viewer can show but the assembly library will not load.
  await openCorpus(page, host, "issue7665.pdf");
  await startTool(page, "organize-pdf");
  const original = await documentBytes(page);
  const lockedRev = await revision(page);
  await grid.getByRole("listitem").first().getByRole("button", { name: "Rotate" }).click();
  await dock.getByRole("button", { name: "Save changes" }).click();
  await dock.getByRole("alert").waitFor();
  assert.equal(await dock.getByRole("alert").textContent(), "Could not rebuild the PDF.");
  assert.equal(await revision(page), lockedRev);
  assert.deepEqual(await documentBytes(page), original);
  // The close button leaves without saving.
  await dock.getByRole("button", { name: "Close" }).click();
  await grid.waitFor({ state: "detached" });
  assert.equal(await revision(page), lockedRev);
});

test("rotate: all pages left, one page right, reset, undo and redo, saving adds to each page's own turn", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  await openCorpus(page, host, "rotation.pdf"); // pages stored at 0 and 90
  await startTool(page, "rotate-pdf");
  const grid = page.getByRole("list", { name: "Pages" });
  const dock = page.getByRole("complementary", { name: "Rotate pages" });
  await grid.getByRole("img", { name: "Page 2" }).waitFor();
  const save = dock.getByRole("button", { name: "Save changes" });
  const reset = dock.getByRole("button", { name: "Reset all" });
  const undo = dock.getByRole("button", { name: "Undo" });
  const redo = dock.getByRole("button", { name: "Redo" });
  assert.deepEqual([await save.isDisabled(), await reset.isDisabled(), await undo.isDisabled(), await redo.isDisabled()], [true, true, true, true]);
  await dock.getByRole("group", { name: "Rotate all pages" }).waitFor();

  await dock.getByRole("button", { name: "⟲ Left" }).click();
  // How each thumbnail is turned on screen; quarter turns are shrunk to fit the tile.
  const turn = (n) => grid.getByRole("img", { name: `Page ${n}` }).evaluate((image) => image.style.transform);
  assert.deepEqual([await turn(1), await turn(2)], ["rotate(270deg) scale(0.78)", "rotate(270deg) scale(0.78)"]);
  assert.deepEqual([await save.isEnabled(), await reset.isEnabled()], [true, true]);
  await reset.click();
  assert.deepEqual([await turn(1), await turn(2)], ["", ""]);
  assert.equal(await save.isDisabled(), true);
  await undo.click();
  assert.equal(await turn(2), "rotate(270deg) scale(0.78)");
  await redo.click();
  assert.equal(await turn(2), "");
  await undo.click();

  const second = grid.getByRole("listitem").nth(1);
  await second.getByRole("button", { name: "Rotate right" }).click();
  await second.getByRole("button", { name: "Rotate right" }).click();
  assert.equal(await turn(2), "rotate(90deg) scale(0.78)");
  await second.getByRole("button", { name: "Rotate right" }).click();
  assert.equal(await turn(2), "rotate(180deg)");
  await second.getByRole("button", { name: "Rotate left" }).click();
  await second.getByRole("button", { name: "Rotate left" }).click();
  assert.equal(await turn(2), "");

  const rev = await revision(page);
  await save.click();
  await newRevision(page, rev);
  await grid.waitFor({ state: "detached" });
  // Left on all gave 270 each; page 2 then came back to 0 extra and keeps its own 90.
  assert.deepEqual((await pdfFacts(await documentBytes(page))).rotations, [270, 90]);
  assert.deepEqual(pageErrors, []);
});

test("rotate: a document it cannot rebuild shows the failure and stays as it was", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "issue7665.pdf");
  const original = await documentBytes(page);
  await startTool(page, "rotate-pdf");
  const dock = page.getByRole("complementary", { name: "Rotate pages" });
  await dock.getByRole("button", { name: "⟳ Right" }).click();
  await dock.getByRole("button", { name: "Save changes" }).click();
  await dock.getByRole("alert").waitFor();
  assert.equal(await dock.getByRole("alert").textContent(), "Could not rotate the PDF.");
  assert.deepEqual(await documentBytes(page), original);
});

test("organise on a long document mounts only the tiles near the view, and moves still work", async (t) => {
  const { grid, dock, tile, pageErrors } = await openOrganise(t, "tracemonkey_500pages.pdf", { timeout: 40000 });
  await dock.getByText("500 of 500 pages kept").waitFor();
  await grid.getByRole("img", { name: "Page 1" }).waitFor();
  const mounted = await grid.getByRole("listitem").count();
  assert.ok(mounted > 0 && mounted < 100, `tiles mounted: ${mounted}`);

  // Moves work on the mounted tiles and keep their positions' numbers.
  await tile(0).getByRole("button", { name: "Move right" }).click();
  assert.equal(await tile(1).getAttribute("aria-label"), "Position 2, page 1");

  assert.deepEqual(pageErrors, []);
});
