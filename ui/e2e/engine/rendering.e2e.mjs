// The engine in Chromium: PDF.js loaded lazily from the app's own files, one worker for every
// load, the WebAssembly decoders found under /wasm/, pages drawn, cached, measured and searched.
import assert from "node:assert/strict";
import { copyFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { PDFDocument, rgb } from "pdf-lib";
import { corpusDir, createEnginePages, needsCorpus } from "./support/engine-page.mjs";

const pages = createEnginePages();
after(() => pages.close());

/** Copies corpus files into the fake host's folder and gives their paths. */
function corpusPaths(host, ...files) {
  return files.map((file) => {
    const path = join(host.dir, file);
    copyFileSync(join(corpusDir, file), path);
    return path;
  });
}

const imageSize = (page, dataUrl) =>
  page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    return [image.naturalWidth, image.naturalHeight];
  }, dataUrl);

test("the library is fetched on first use and its worker is started once", needsCorpus, async (t) => {
  const { page, host, requests, pageErrors } = await pages.open(t);
  const [a, b] = corpusPaths(host, "tracemonkey.pdf", "rotation.pdf");
  assert.equal(requests.filter((url) => url.includes("pdf.worker")).length, 0);
  const counts = await page.evaluate(
    async ([first, second]) => {
      const { engine, readFile } = window.__harness;
      const one = await engine.openPageRenderer(await readFile(first), 1600);
      const two = await engine.openPageRenderer(await readFile(second), 1600);
      await engine.extractText(await readFile(second));
      const result = [one.meta.length, two.meta.length];
      one.destroy();
      two.destroy();
      return result;
    },
    [a, b],
  );
  assert.deepEqual(counts, [14, 2]);
  assert.equal(requests.filter((url) => url.includes("pdf.worker")).length, 1);
  assert.deepEqual(pageErrors, []);
});

test("pages are drawn at the asked width, cached per width, rotated pages upright", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const [paper, turned] = corpusPaths(host, "tracemonkey.pdf", "hello_world_rotated.pdf");
  const result = await page.evaluate(
    async ([paperPath, turnedPath]) => {
      const { engine, readFile } = window.__harness;
      const renderer = await engine.openPageRenderer(await readFile(paperPath), 1600);
      const t0 = performance.now();
      const large = await renderer.render(0);
      const drawMs = performance.now() - t0;
      const t1 = performance.now();
      const again = await renderer.render(0);
      const cachedMs = performance.now() - t1;
      const small = await renderer.render(0, 180);
      const rotated = await engine.openPageRenderer(await readFile(turnedPath), 1600);
      const upright = await rotated.render(0, 400);
      const out = { large, small, upright, same: large === again, drawMs, cachedMs, meta: renderer.meta[0], rotatedMeta: rotated.meta[0] };
      renderer.destroy();
      rotated.destroy();
      return out;
    },
    [paper, turned],
  );
  assert.equal(result.same, true);
  assert.ok(result.cachedMs < result.drawMs / 4, `cached ${result.cachedMs} ms vs drawn ${result.drawMs} ms`);
  assert.deepEqual(result.meta, { wPx: 1600, hPx: 2071, wPt: 612, hPt: 792 });
  assert.deepEqual(await imageSize(page, result.large), [1600, 2071]);
  assert.deepEqual(await imageSize(page, result.small), [180, 233]);
  assert.ok(result.large.startsWith("data:image/png;base64,"));
  const { wPt, hPt } = result.rotatedMeta;
  assert.ok(wPt > hPt, "a portrait page turned by 90 degrees is shown landscape");
  assert.deepEqual(await imageSize(page, result.upright), [400, Math.ceil((400 * hPt) / wPt)]);
});

test("JPEG 2000, JBIG2 and CMYK images are decoded (the decoders load from /wasm/)", needsCorpus, async (t) => {
  const { page, host, requests } = await pages.open(t);
  const files = ["issue5475.pdf", "bitmap-trailing-7fff-stripped-harder.pdf", "cmykjpeg.pdf"];
  const paths = corpusPaths(host, ...files);
  const bounds = await page.evaluate(async (list) => {
    const { engine, readFile } = window.__harness;
    const out = [];
    for (const path of list) out.push((await engine.findPageContentBounds(await readFile(path)))[0]);
    return out;
  }, paths);
  bounds.forEach((rect, index) => assert.ok(rect && rect.nw > 0.05 && rect.nh > 0.05, `${files[index]}: ${JSON.stringify(rect)}`));
  assert.ok(requests.some((url) => url.endsWith("/wasm/openjpeg.wasm")));
  assert.ok(requests.some((url) => url.endsWith("/wasm/jbig2.wasm")));
  // Colour management only runs when the worker may fetch: its decoder is asked for by the CMYK file.
  assert.ok(requests.some((url) => url.endsWith("/wasm/qcms_bg.wasm")));
});

test("documents load and close side by side on the one worker", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  const paths = corpusPaths(host, "tracemonkey.pdf", "rotation.pdf", "issue1350.pdf");
  const counts = await page.evaluate(async (list) => {
    const { engine, readFile } = window.__harness;
    const files = await Promise.all(list.map((path) => readFile(path)));
    const first = await engine.openPageRenderer(files[0], 1600);
    // One document is released while others are still loading, as when a tab closes during an open.
    const loading = [engine.openPageRenderer(files[1], 1600), engine.extractText(files[2]), engine.renderFileThumbnail(files[0], 300, 4000)];
    first.destroy();
    const [second, text, thumbnail] = await Promise.all(loading);
    const image = await second.render(1, 180);
    second.destroy();
    const again = await engine.openPageRenderer(files[0], 1600);
    const out = [second.meta.length, text.pages.length, thumbnail?.pageCount, image.length > 100, again.meta.length];
    again.destroy();
    return out;
  }, paths);
  assert.deepEqual(counts, [2, 3, 14, true, 14]);
  assert.deepEqual(pageErrors, []);
});

test("thumbnails: a JPEG of page one, nothing for what cannot give one", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const paths = corpusPaths(host, "tracemonkey.pdf", "issue6010_1.pdf", "zero_bytes.pdf", "not_a_pdf.pdf");
  const results = await page.evaluate(async (list) => {
    const { engine, readFile } = window.__harness;
    const out = [];
    for (const path of list) out.push(await engine.renderFileThumbnail(await readFile(path), 300, 4000));
    out.push(await engine.renderFileThumbnail(await readFile(list[0]), 300, 1));
    return out;
  }, paths);
  const [thumbnail, locked, empty, html, late] = results;
  assert.equal(thumbnail.pageCount, 14);
  assert.ok(thumbnail.dataUrl.startsWith("data:image/jpeg;base64,"));
  assert.deepEqual(await imageSize(page, thumbnail.dataUrl), [300, 389]);
  assert.deepEqual([locked, empty, html, late], [null, null, null, null]);
});

test("content bounds: a single dark pixel, a blank page", async (t) => {
  const { page } = await pages.open(t);
  const doc = await PDFDocument.create();
  doc.addPage([300, 400]);
  doc.addPage([300, 400]).drawRectangle({ x: 100, y: 400 - 50 - 1, width: 1, height: 1, color: rgb(0, 0, 0) });
  const bytes = Array.from(await doc.save());
  const bounds = await page.evaluate((list) => window.__harness.engine.findPageContentBounds(new Uint8Array(list)), bytes);
  assert.deepEqual(bounds, [null, { nx: 100 / 300, ny: 50 / 400, nw: 1 / 300, nh: 1 / 400 }]);
});

test("every page drawn at once for the compress tool", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const [path] = corpusPaths(host, "rotation.pdf");
  const images = await page.evaluate(async (p) => {
    const { engine, readFile } = window.__harness;
    return engine.renderAllPages(await readFile(p), 120);
  }, path);
  assert.equal(images.length, 2);
  for (const image of images) {
    assert.deepEqual(await imageSize(page, image.dataUrl), [image.wPx, image.hPx]);
    assert.equal(image.wPx, 120);
  }
});

// The same answers as the Node tests give, which check them against poppler's pdftotext.
test("text and search give the same answers as in Node", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const [path] = corpusPaths(host, "tracemonkey.pdf");
  const found = await page.evaluate(async (p) => {
    const { engine, readFile } = window.__harness;
    const bytes = await readFile(p);
    const text = await engine.extractText(bytes);
    return {
      pages: text.pages.length,
      start: text.pages[0].text.slice(0, 66),
      nanojit: (await engine.findText(bytes, "nanojit")).length,
      luajit: (await engine.findText(bytes, "LuaJIT")).map((hit) => hit.page),
    };
  }, path);
  assert.deepEqual(found, {
    pages: 14,
    start: "Trace-based Just-in-Time Type Specialization for Dynamic\nLanguages",
    nanojit: 4,
    luajit: [11, 11, 11, 13],
  });
});
