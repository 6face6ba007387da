// Images to PDF and Scan to PDF in Chromium with the fake host: pictures picked through the
// host's dialog, tiles turned and removed, a phone photo stored turned, WebP, bad files, and
// the results opened as new documents.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { createCanvas } from "@napi-rs/canvas";
import { PDFDocument } from "pdf-lib";
import { createToolPages, documentBytes, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

/** A picture with a blue block at its top left, in the given format. */
async function picture(width, height, format) {
  const canvas = createCanvas(width, height);
  const context = canvas.getContext("2d");
  context.fillStyle = "#fff";
  context.fillRect(0, 0, width, height);
  context.fillStyle = "#3070c0";
  context.fillRect(0, 0, width / 2, height / 2);
  return format === "png" ? canvas.encode("png") : canvas.encode(format, 90);
}

/** The JPEG with an EXIF block saying "turn a quarter clockwise to view". */
function turnedJpeg(jpeg) {
  const tiff = [0x4d, 0x4d, 0, 0x2a, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0];
  const body = [0x45, 0x78, 0x69, 0x66, 0, 0, ...tiff];
  const length = body.length + 2;
  return Buffer.from([0xff, 0xd8, 0xff, 0xe1, length >> 8, length & 0xff, ...body, ...jpeg.subarray(2)]);
}

async function writePictures(host, files) {
  const paths = [];
  for (const [name, bytes] of Object.entries(files)) {
    const path = join(host.dir, name);
    writeFileSync(path, bytes);
    paths.push(path);
  }
  return paths;
}

async function pagesOf(bytes) {
  const doc = await PDFDocument.load(bytes, { updateMetadata: false });
  return doc.getPages().map((p) => ({ size: [Math.round(p.getWidth()), Math.round(p.getHeight())], rotation: p.getRotation().angle }));
}

test("Images to PDF: tiles in order, turned and removed; a turned phone photo upright; WebP works; opens as images.pdf", async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  await startTool(page, "images-to-pdf");
  const paths = await writePictures(host, {
    "a.png": await picture(120, 80, "png"),
    "phone.jpg": turnedJpeg(await picture(300, 200, "jpeg")),
    "c.webp": await picture(64, 48, "webp"),
    "d.jpg": await picture(50, 50, "jpeg"),
  });
  host.queueDialogAnswers(paths);
  await page.getByRole("button", { name: /Add images/ }).click();
  const tiles = page.getByRole("list", { name: "Images" }).getByRole("listitem");
  await tiles.nth(3).waitFor();
  assert.equal(await page.getByRole("button", { name: "Make PDF (4 images)" }).count(), 1);

  // Turn the first tile twice, remove the last.
  await tiles.nth(0).getByRole("button", { name: "Rotate" }).click();
  await tiles.nth(0).getByRole("button", { name: "Rotate" }).click();
  assert.match(await tiles.nth(0).locator("img").getAttribute("style"), /rotate\(180deg\)/);
  await tiles.nth(3).getByRole("button", { name: "Remove" }).click();
  await page.getByRole("button", { name: "Make PDF (3 images)" }).click();

  await page.waitForFunction(() => window.__tools.documents.doc?.name === "images.pdf");
  assert.deepEqual(await pagesOf(await documentBytes(page)), [
    { size: [120, 80], rotation: 180 },
    { size: [200, 300], rotation: 0 },
    { size: [64, 48], rotation: 0 },
  ]);
  assert.deepEqual(pageErrors, []);
});

test("Images to PDF: a text file named .png fails with a sentence and opens nothing; the list stays", async (t) => {
  const { page, host } = await pages.open(t);
  await startTool(page, "images-to-pdf");
  const paths = await writePictures(host, { "ok.png": await picture(40, 40, "png"), "notes.png": Buffer.from("shopping list") });
  host.queueDialogAnswers(paths);
  await page.getByRole("button", { name: /Add images/ }).click();
  await page.getByRole("button", { name: "Make PDF (2 images)" }).click();
  const alert = page.getByRole("alert");
  await alert.waitFor();
  assert.equal(await alert.textContent(), "“notes.png” is not a PNG, JPEG or WebP picture, or it is damaged.");
  assert.equal(await page.evaluate(() => window.__tools.documents.doc), null);
  assert.equal(await page.getByRole("list", { name: "Images" }).getByRole("listitem").count(), 2);
});

test("Scan to PDF: a photo cleaned to black and white on an A4 landscape page, opened as scan.pdf", async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  await startTool(page, "scan-to-pdf");
  const paths = await writePictures(host, { "photo.jpg": await picture(2400, 1600, "jpeg"), "second.webp": await picture(300, 400, "webp") });
  host.queueDialogAnswers(paths);
  await page.getByRole("button", { name: /Add photographed pages/ }).click();
  await page.getByText("2 pages added").waitFor();
  const look = page.getByRole("group", { name: "Look" });
  assert.deepEqual(await look.getByRole("button").allTextContents(), ["Black & white", "Greyscale", "Colour"]);
  assert.equal(await look.getByRole("button", { name: "Black & white" }).getAttribute("aria-pressed"), "true");
  const sizes = page.getByRole("group", { name: "Page size" });
  assert.equal(await sizes.getByRole("button", { name: "A4 pages" }).getAttribute("aria-pressed"), "true");
  await page.getByRole("button", { name: "Make PDF" }).click();
  await page.waitForFunction(() => window.__tools.documents.doc?.name === "scan.pdf", null, { timeout: 30000 });
  assert.deepEqual(await pagesOf(await documentBytes(page)), [
    { size: [842, 595], rotation: 0 },
    { size: [595, 842], rotation: 0 },
  ]);
  assert.deepEqual(pageErrors, []);
});

test("Scan to PDF: Clear empties the list; Match image makes pages of the picture's size", async (t) => {
  const { page, host } = await pages.open(t);
  await startTool(page, "scan-to-pdf");
  host.queueDialogAnswers(await writePictures(host, { "x.png": await picture(100, 100, "png") }));
  await page.getByRole("button", { name: /Add photographed pages/ }).click();
  await page.getByText("1 page added").waitFor();
  await page.getByRole("button", { name: "Clear" }).click();
  assert.equal(await page.getByRole("button", { name: "Make PDF" }).count(), 0);
  host.queueDialogAnswers(await writePictures(host, { "y.png": await picture(1500, 2000, "png") }));
  await page.getByRole("button", { name: /Add photographed pages/ }).click();
  await page.getByRole("group", { name: "Page size" }).getByRole("button", { name: "Match image" }).click();
  await page.getByRole("group", { name: "Look" }).getByRole("button", { name: "Greyscale" }).click();
  await page.getByRole("button", { name: "Make PDF" }).click();
  await page.waitForFunction(() => window.__tools.documents.doc?.name === "scan.pdf", null, { timeout: 30000 });
  assert.deepEqual(await pagesOf(await documentBytes(page)), [{ size: [1500, 2000], rotation: 0 }]);
});
