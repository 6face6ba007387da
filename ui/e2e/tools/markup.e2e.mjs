// The markup editor and signatures in Chromium: the real frame, viewer and store with the fake
// host; marks drawn with the mouse, saved into the document and read back with poppler.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { PDFDocument, rgb, StandardFonts } from "pdf-lib";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

/** A letter-size document of `count` pages with a line of text on each, turned by `rotate`. */
async function writeLetter(host, name, { count = 1, rotate = 0 } = {}) {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (let i = 0; i < count; i++) {
    const page = doc.addPage([612, 792]);
    // Grey, so that no test of dark or coloured pixels mistakes it for a mark.
    page.drawText(`Original page ${i + 1}`, { x: 72, y: 720, size: 12, font, color: rgb(0.6, 0.6, 0.6) });
    if (rotate) page.setRotation({ type: "degrees", angle: rotate });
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

const overlay = (page, index = 0) => page.locator(`.mk-overlay[data-overlay-page="${index}"]`);

/** A point of the page overlay, given as fractions of its displayed size. */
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


/** Saves the active document through "Save as…" into the host folder and gives its bytes. */
async function saveAs(page, host, name) {
  const path = join(host.dir, name);
  host.queueDialogAnswers(path);
  await page.getByRole("button", { name: "Save as…" }).click();
  await page.getByRole("button", { name: "Saved ✓" }).waitFor();
  return new Uint8Array(readFileSync(path));
}

/** The settings file's "signature" once it differs from `before` (other keys are written too). */
async function storedSignature(host, before = undefined) {
  for (let tries = 0; tries < 100; tries++) {
    let value;
    try {
      value = JSON.parse(readFileSync(host.settingsFile, "utf8")).signature;
    } catch {
      value = undefined;
    }
    if (value !== undefined && value !== before) return value;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error("no signature was stored");
}

function poppler(tool, bytes, args, host) {
  const file = join(host.dir, `poppler-${Date.now()}.pdf`);
  writeFileSync(file, bytes);
  return execFileSync(tool, [...args, file, ...(tool === "pdftotext" ? ["-"] : [])], { encoding: tool === "pdftoppm" ? "buffer" : "utf8" });
}

/** The page rendered by poppler (crop box, rotation applied), as width, height and RGB bytes. */
function render(bytes, host) {
  const data = poppler("pdftoppm", bytes, ["-cropbox", "-r", "36", "-f", "1", "-l", "1"], host);
  const header = data.subarray(0, 64).toString("latin1").match(/^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  return { width: Number(header[1]), height: Number(header[2]), rgb: data.subarray(header[0].length) };
}

/** Centre of the pixels that pass `test`, as fractions of the page; null when none do. */
function centreOf(picture, test) {
  let sx = 0, sy = 0, n = 0;
  for (let y = 0; y < picture.height; y++) {
    for (let x = 0; x < picture.width; x++) {
      const i = 3 * (y * picture.width + x);
      if (test(picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2])) {
        sx += x;
        sy += y;
        n++;
      }
    }
  }
  return n === 0 ? null : { x: sx / n / picture.width, y: sy / n / picture.height, n };
}

test("Edit PDF: text in a chosen font, size and colour, a pen stroke and a highlight, saved as one undoable step", async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  const path = await writeLetter(host, "letter.pdf", { rotate: 90 });
  await openFile(page, host, path, "letter.pdf");
  await page.getByRole("button", { name: "Edit PDF" }).first().click();
  const dock = page.getByRole("complementary", { name: "Edit PDF" });
  await dock.waitFor();
  assert.equal(await dock.getByRole("button", { name: "Text", pressed: true }).count(), 1);

  // Pen: a red stroke across the lower half.
  await dock.getByRole("button", { name: "Pen" }).click();
  await dock.getByRole("button", { name: "#e03131" }).click();
  await drag(page, await at(page, 0.2, 0.7), await at(page, 0.8, 0.7), 40);

  // Text: a click puts a field there with the focus in it.
  await dock.getByRole("button", { name: "Text", exact: true }).click();
  await dock.getByLabel("Font", { exact: true }).selectOption("times");
  await dock.getByRole("button", { name: "#1971c2" }).click();
  const click = await at(page, 0.1, 0.1);
  await page.mouse.click(click.x, click.y);
  const field = overlay(page).getByRole("textbox", { name: "Text" });
  await field.waitFor();
  assert.equal(await field.evaluate((element) => element === document.activeElement), true);
  await page.keyboard.type("Signed in Łódź");
  await dock.getByLabel("Font size in points").fill("500");
  await dock.getByLabel("Font size in points").press("Enter");
  assert.equal(await dock.getByLabel("Font size in points").inputValue(), "200");
  await dock.getByLabel("Font size in points").fill("20");
  await dock.getByLabel("Font size in points").press("Enter");
  // The text field grows with the size on screen: 20 points times the page's pixels per point.
  const shownSize = await field.evaluate((element) => parseFloat(getComputedStyle(element).fontSize));
  const scale = await overlay(page).evaluate((element, wPt) => element.getBoundingClientRect().width / wPt, 792);
  assert.ok(Math.abs(shownSize - 20 * scale) < 0.5, `shown ${shownSize}, scale ${scale}`);

  // Highlight: a band, and a drag too small to keep.
  await dock.getByRole("button", { name: "Highlight" }).click();
  await drag(page, await at(page, 0.5, 0.4), await at(page, 0.9, 0.45));
  await drag(page, await at(page, 0.5, 0.5), await at(page, 0.502, 0.6));
  assert.equal(await overlay(page).locator("[data-kind=highlight]").count(), 1);

  // Undo takes the highlight, Redo brings it back.
  await dock.getByRole("button", { name: "Undo" }).click();
  assert.equal(await overlay(page).locator("[data-kind=highlight]").count(), 0);
  await dock.getByRole("button", { name: "Redo" }).click();
  assert.equal(await overlay(page).locator("[data-kind=highlight]").count(), 1);
  assert.equal(await dock.getByRole("button", { name: "Redo" }).isDisabled(), true);

  await dock.getByRole("button", { name: "Save changes" }).click();
  await dock.waitFor({ state: "detached" });
  const saved = await saveAs(page, host, "marked.pdf");

  const text = poppler("pdftotext", saved, ["-enc", "UTF-8"], host);
  assert.match(text, /Signed in Łódź/);
  assert.match(text, /Original page 1/);
  const picture = render(saved, host);
  // Poppler's picture is turned like the screen: the stroke sits where it was drawn.
  const red = centreOf(picture, (r, g, b) => r > 180 && g < 110 && b < 110);
  assert.ok(red && Math.abs(red.x - 0.5) < 0.05 && Math.abs(red.y - 0.7) < 0.03, `stroke at ${JSON.stringify(red)}`);
  const yellow = centreOf(picture, (r, g, b) => r > 230 && g > 220 && b > 150 && b < 220);
  assert.ok(yellow && Math.abs(yellow.x - 0.7) < 0.05 && Math.abs(yellow.y - 0.425) < 0.03, `highlight at ${JSON.stringify(yellow)}`);
  const blue = centreOf(picture, (r, g, b) => b > 150 && r < 90 && g < 150);
  assert.ok(blue && blue.y < 0.2 && blue.x < 0.5, `text at ${JSON.stringify(blue)}`);

  // The whole save is one step of the document's own undo.
  await page.getByRole("button", { name: "Undo", exact: true }).click();
  await page.waitForFunction(() => !document.querySelector(".mk-overlay"));
  const undone = await saveAs(page, host, "undone.pdf");
  assert.doesNotMatch(poppler("pdftotext", undone, [], host), /Signed in/);
  assert.deepEqual(pageErrors, []);
});

test("a pen stroke shows on its own layer while drawn and becomes one item with every point on release", async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  const path = await writeLetter(host, "ink.pdf");
  await openFile(page, host, path, "ink.pdf");
  await page.getByRole("button", { name: "Edit PDF" }).first().click();
  const dock = page.getByRole("complementary", { name: "Edit PDF" });
  await dock.getByRole("button", { name: "Pen" }).click();
  const live = overlay(page).locator("g[data-kind=live-pen] polyline");
  const lines = overlay(page).locator("polyline[data-kind=pen]");

  const from = await at(page, 0.2, 0.3);
  const to = await at(page, 0.8, 0.6);
  const moves = 300;
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: moves });
  // Mid-stroke: the ink is drawn on the live layer, piece by piece, each piece joined to the
  // last; the item list has not heard of it yet.
  await live.first().waitFor();
  const pieces = await live.evaluateAll((all) => all.map((piece) => piece.getAttribute("points").split(" ")));
  assert.ok(pieces.every((piece, i) => i === 0 || piece[0] === pieces[i - 1].at(-1)), "pieces do not join");
  assert.equal(await lines.count(), 0);
  assert.equal(await dock.getByRole("button", { name: "Undo" }).isDisabled(), true);

  await page.mouse.up();
  await lines.waitFor();
  assert.equal(await live.count(), 0);
  // The press and every move, in the order drawn.
  const points = (await lines.getAttribute("points")).split(" ").map((pair) => pair.split(",").map(Number));
  assert.equal(points.length, moves + 1);
  const box = await overlay(page).boundingBox();
  assert.ok(Math.abs(points[0][0] - 0.2 * box.width) < 1.5 && Math.abs(points.at(-1)[1] - 0.6 * box.height) < 1.5, JSON.stringify([points[0], points.at(-1)]));
  assert.ok(points.every(([x], i) => i === 0 || x >= points[i - 1][0]), "points out of order");

  await dock.getByRole("button", { name: "Undo" }).click();
  assert.equal(await lines.count(), 0);
  assert.deepEqual(pageErrors, []);
});

test("Delete and Backspace remove the selected box only outside text fields; Escape leaves a text field", async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  const path = await writeLetter(host, "keys.pdf");
  await openFile(page, host, path, "keys.pdf");
  await page.getByRole("button", { name: "Fill & sign" }).first().click();
  const dock = page.getByRole("complementary", { name: "Fill & sign" });
  await dock.waitFor();
  // Draw a signature, then place it.
  const pad = dock.getByLabel("Signature pad");
  const padBox = await pad.boundingBox();
  await drag(page, { x: padBox.x + 20, y: padBox.y + 60 }, { x: padBox.x + padBox.width - 20, y: padBox.y + 30 });
  await storedSignature(host);
  const placeAt = await at(page, 0.3, 0.3);
  await page.mouse.click(placeAt.x, placeAt.y);
  const image = overlay(page).locator(".mk-rect--image");
  await image.waitFor();
  // A text item typed and left with Escape; Backspace inside it edits the text only.
  await dock.getByRole("button", { name: "Text", exact: true }).click();
  const textAt = await at(page, 0.1, 0.8);
  await page.mouse.click(textAt.x, textAt.y);
  await page.keyboard.type("12 May 2025x");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Escape");
  const field = overlay(page).getByRole("textbox", { name: "Text" });
  assert.equal(await field.inputValue(), "12 May 2025");
  assert.equal(await field.evaluate((element) => element === document.activeElement), false);
  // Select the signature and delete it with the key.
  await image.click();
  assert.equal(await image.evaluate((element) => element.classList.contains("is-selected")), true);
  await page.keyboard.press("Delete");
  assert.equal(await image.count(), 0);
  assert.equal(await field.count(), 1);
  assert.deepEqual(pageErrors, []);
});

test("Fill & sign: a drawn signature placed, moved and resized, with a date; kept for next time", async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  const path = await writeLetter(host, "contract.pdf", { count: 3 });
  await openFile(page, host, path, "contract.pdf");
  await page.getByRole("button", { name: "Fill & sign" }).first().click();
  const dock = page.getByRole("complementary", { name: "Fill & sign" });
  await dock.waitFor();
  assert.equal(await dock.getByRole("button", { name: "Signature", pressed: true }).count(), 1);

  // With no signature yet, a click on the page places nothing.
  const first = await at(page, 0.5, 0.5);
  await page.mouse.click(first.x, first.y);
  assert.equal(await overlay(page).locator(".mk-rect--image").count(), 0);

  const pad = dock.getByLabel("Signature pad");
  const padBox = await pad.boundingBox();
  await drag(page, { x: padBox.x + 30, y: padBox.y + 70 }, { x: padBox.x + padBox.width - 30, y: padBox.y + 20 }, 30);
  const stored = await storedSignature(host);
  assert.match(stored, /^data:image\/png;base64,/);

  await page.mouse.click(first.x, first.y);
  const image = overlay(page).locator(".mk-rect--image");
  await image.waitFor();
  const placed = await image.boundingBox();
  const pageBox = await overlay(page).boundingBox();
  assert.ok(Math.abs(placed.width - 0.26 * pageBox.width) < 1.5, `placed ${placed.width} of ${pageBox.width}`);
  assert.ok(Math.abs(placed.x - first.x) < 1.5 && Math.abs(placed.y - first.y) < 1.5);

  // Move: grab the middle and drag it up and left.
  await drag(page, { x: placed.x + placed.width / 2, y: placed.y + placed.height / 2 }, { x: placed.x + placed.width / 2 - 0.3 * pageBox.width, y: placed.y + placed.height / 2 - 0.2 * pageBox.height });
  const moved = await image.boundingBox();
  assert.ok(Math.abs(moved.x - (placed.x - 0.3 * pageBox.width)) < 2, `moved to ${moved.x}`);
  // Resize: the bottom-right handle, dragged outwards.
  const handle = await image.locator(".mk-handle--br").boundingBox();
  await drag(page, { x: handle.x + handle.width / 2, y: handle.y + handle.height / 2 }, { x: handle.x + 0.1 * pageBox.width, y: handle.y + 0.05 * pageBox.height });
  const resized = await image.boundingBox();
  assert.ok(resized.width > moved.width + 0.08 * pageBox.width, `resized to ${resized.width}`);
  assert.ok(Math.abs(resized.x - moved.x) < 1.5, "the top-left corner stays");
  const expected = { nx: (resized.x - pageBox.x) / pageBox.width, ny: (resized.y - pageBox.y) / pageBox.height };

  // The date, as text.
  await dock.getByRole("button", { name: "Text", exact: true }).click();
  await dock.getByRole("button", { name: "#1971c2" }).click();
  const dateAt = await at(page, 0.6, 0.5);
  await page.mouse.click(dateAt.x, dateAt.y);
  await page.keyboard.type("16 December 2026");
  await page.keyboard.press("Escape");

  await dock.getByRole("button", { name: "Save changes" }).click();
  await dock.waitFor({ state: "detached" });
  const saved = await saveAs(page, host, "signed.pdf");
  assert.match(poppler("pdftotext", saved, [], host), /16 December 2026/);
  const ink = centreOf(render(saved, host), (r, g, b) => r < 60 && g < 60 && b < 60);
  assert.ok(ink, "the signature's ink is on the page");
  assert.ok(ink.y > expected.ny && ink.y < expected.ny + 0.2 && ink.x > expected.nx && ink.x < expected.nx + 0.45, `ink at ${JSON.stringify(ink)}`);

  // Next time, the pad starts with the stored signature and the tool can place it at once.
  await page.getByRole("button", { name: "Fill & sign" }).first().click();
  await dock.waitFor();
  const inked = await dock.getByLabel("Signature pad").evaluate(async (canvas) => {
    for (let tries = 0; tries < 50; tries++) {
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let count = 0;
      for (let i = 3; i < data.length; i += 4) if (data[i] > 0) count++;
      if (count > 0) return count;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return 0;
  });
  assert.ok(inked > 50, `inked pixels on the pad: ${inked}`);
  const again = await at(page, 0.2, 0.2);
  await page.mouse.click(again.x, again.y);
  await overlay(page).locator(".mk-rect--image").waitFor();
  assert.deepEqual(pageErrors, []);
});

test("an uploaded photo of a signature loses its paper; a file that is no picture changes nothing", async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  const path = await writeLetter(host, "upload.pdf");
  await openFile(page, host, path, "upload.pdf");
  // A 1800 × 600 photo: white paper with a dark bar of ink, made in the page as a PNG file.
  const photo = join(host.dir, "signature.png");
  const pngBase64 = await page.evaluate(() => {
    const canvas = document.createElement("canvas");
    canvas.width = 1800;
    canvas.height = 600;
    const context = canvas.getContext("2d");
    context.fillStyle = "#f4f4f4";
    context.fillRect(0, 0, 1800, 600);
    context.fillStyle = "#202020";
    context.fillRect(300, 250, 1200, 100);
    return canvas.toDataURL("image/png").split(",")[1];
  });
  writeFileSync(photo, Buffer.from(pngBase64, "base64"));
  writeFileSync(join(host.dir, "empty.png"), new Uint8Array());

  await page.getByRole("button", { name: "Fill & sign" }).first().click();
  const dock = page.getByRole("complementary", { name: "Fill & sign" });
  await dock.waitFor();
  host.queueDialogAnswers(photo);
  await dock.getByRole("button", { name: "Upload image" }).click();
  const stored = await storedSignature(host);
  const pixels = await page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const read = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data);
    return { corner: read(5, 5), middle: read(260, 100) };
  }, stored);
  assert.equal(pixels.corner[3], 0, "the paper is transparent");
  assert.ok(pixels.middle[3] > 200 && pixels.middle[0] < 80, `the ink stays: ${pixels.middle}`);

  host.queueDialogAnswers(join(host.dir, "empty.png"));
  await dock.getByRole("button", { name: "Upload image" }).click();
  await dock.getByText("Could not read that picture.").waitFor();
  assert.equal(JSON.parse(readFileSync(host.settingsFile, "utf8")).signature, stored);
  assert.deepEqual(pageErrors, []);
});
