// The built interface is what the host embeds: check its files, index.html and that the
// lazily loaded pieces load under the real content security policy.
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";
import { distDir, uiRoot } from "../support/paths.mjs";

const harness = createHarness();
after(() => harness.close());
const dist = distDir();

test("the build holds the embedded files with content-hashed assets", async () => {
  const top = (await readdir(dist)).sort();
  assert.deepEqual(top, ["assets", "cmaps", "fonts", "icon-128.png", "index.html", "wasm"]);
  const fonts = ["DejaVuSans.ttf", "DejaVuSansMono.ttf", "DejaVuSerif.ttf", "DroidSansFallbackFull.ttf", "LiberationMono-Regular.ttf", "LiberationSans-Regular.ttf", "LiberationSerif-Regular.ttf", "Symbola.ttf"];
  assert.deepEqual((await readdir(join(dist, "fonts"))).sort(), fonts, "the fonts typed text may need, nothing else");
  const maps = (await readdir(join(dist, "cmaps"))).sort();
  const packaged = (await readdir(join(uiRoot, "node_modules", "pdfjs-dist", "cmaps"))).filter((n) => n.endsWith(".bcmap"));
  assert.deepEqual(maps, packaged.sort(), "every packed character map, nothing else");
  assert.deepEqual((await readdir(join(dist, "wasm"))).sort(), ["jbig2.wasm", "openjpeg.wasm", "qcms_bg.wasm"]);
  for (const name of ["jbig2.wasm", "openjpeg.wasm", "qcms_bg.wasm"]) {
    const built = await readFile(join(dist, "wasm", name));
    const original = await readFile(join(uiRoot, "node_modules", "pdfjs-dist", "wasm", name));
    assert.ok(built.equals(original), `${name} is copied unchanged`);
  }

  const assets = await readdir(join(dist, "assets"));
  const hashed = (prefix, ext) => assets.filter((name) => new RegExp(`^${prefix}-[A-Za-z0-9_-]{8}\\.${ext}$`).test(name));
  for (const [prefix, ext] of [["index", "js"], ["style", "css"], ["pdf-lib", "js"], ["pdf", "js"], ["pdf\\.worker\\.min", "mjs"], ["licences", "js"]]) {
    assert.equal(hashed(prefix, ext).length, 1, `one ${prefix}.${ext} in ${assets.join(", ")}`);
  }
  const worker = await readFile(join(dist, "assets", hashed("pdf\\.worker\\.min", "mjs")[0]));
  assert.ok(worker.equals(await readFile(join(uiRoot, "node_modules", "pdfjs-dist", "build", "pdf.worker.min.mjs"))));
});

test("index.html has the title, one empty root, the module script, the style sheet and pdf-lib preloaded", async () => {
  const html = await readFile(join(dist, "index.html"), "utf8");
  assert.match(html, /<title>Quillet PDF<\/title>/);
  assert.match(html, /<div id="root"><\/div>/);
  assert.match(html, /<script type="module" crossorigin src="\/assets\/index-[A-Za-z0-9_-]{8}\.js"><\/script>/);
  assert.match(html, /<link rel="stylesheet" crossorigin href="\/assets\/style-[A-Za-z0-9_-]{8}\.css">/);
  assert.match(html, /<link rel="modulepreload" crossorigin href="\/assets\/pdf-lib-[A-Za-z0-9_-]{8}\.js">/);
  assert.doesNotMatch(html, /<script(?![^>]*\bsrc=)[^>]*>/, "no inline scripts (the policy forbids them)");
});

test("the pieces loaded by address load in the browser under the policy", async (t) => {
  const { page, pageErrors, consoleMessages } = await harness.open(t);
  const assets = await readdir(join(dist, "assets"));
  const find = (re) => "/assets/" + assets.find((name) => re.test(name));
  const result = await page.evaluate(
    async ([licences, pdfjs, pdflib]) => {
      const notices = (await import(licences)).default;
      const pdf = await import(pdfjs);
      const lib = await import(pdflib);
      const doc = await lib.PDFDocument.create();
      doc.addPage([200, 100]);
      const bytes = await doc.save();
      const wasm = await Promise.all(
        ["openjpeg.wasm", "jbig2.wasm", "qcms_bg.wasm"].map(async (name) => {
          const response = await fetch(`/wasm/${name}`);
          return WebAssembly.validate(await response.arrayBuffer());
        }),
      );
      return { notices, pdfjsVersion: pdf.version, pdfSize: bytes.length, wasm };
    },
    [find(/^licences-/), find(/^pdf-[^l]/), find(/^pdf-lib-/)],
  );
  assert.equal(result.pdfjsVersion.split(".")[0], "6");
  assert.ok(result.pdfSize > 100);
  assert.deepEqual(result.wasm, [true, true, true]);
  for (const name of ["pdf-lib 1.17.1", "pdfjs-dist 6.5", "react 19.2", "react-dom 19.2", "pako ", "OpenJPEG decoder", "JBIG2 decoder", "qcms"]) {
    assert.ok(result.notices.includes(name), `licence notices name ${name}`);
  }
  assert.deepEqual(pageErrors, []);
  assert.deepEqual(consoleMessages.filter((m) => m.type === "error"), []);
});

test("the worker and decoder addresses are absolute and point at the served files", async (t) => {
  const { page, origin } = await harness.open(t);
  const assets = await readdir(join(dist, "assets"));
  const worker = assets.find((name) => name.startsWith("pdf.worker.min-"));
  const urls = await page.evaluate(async () => {
    const { pdfWorkerUrl, wasmBaseUrl } = window.__quilletTest.assetUrls;
    const status = async (url) => (await fetch(url)).status;
    return { pdfWorkerUrl, wasmBaseUrl, workerStatus: await status(pdfWorkerUrl), wasmStatus: await status(`${wasmBaseUrl}qcms_bg.wasm`) };
  });
  assert.deepEqual(urls, {
    pdfWorkerUrl: `${origin}/assets/${worker}`,
    wasmBaseUrl: `${origin}/wasm/`,
    workerStatus: 200,
    wasmStatus: 200,
  });
});
