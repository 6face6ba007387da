// The page tools' browser test page (ui/e2e/tools/fixtures), built once per test file into a
// temporary folder, served like the app and driven in Chromium with the fake host; plus what
// the tests need to look inside the PDFs the tools make.
//
//   const pages = createToolPages();
//   after(() => pages.close());
//   test("…", async (t) => {
//     const { page, host } = await pages.open(t);
//     await openCorpus(page, host, "tracemonkey.pdf");
//   });
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PDFDocument } from "pdf-lib";
import { launchBrowser } from "../../support/browser.mjs";
import { installFakeHost } from "../../support/fake-host.mjs";
import { uiRoot } from "../../support/paths.mjs";
import { startStaticServer } from "../../support/static-server.mjs";

export { corpusDir, needsCorpus } from "../../support/corpus.mjs";
import { corpusDir } from "../../support/corpus.mjs";

async function buildToolsPage() {
  const outDir = mkdtempSync(join(tmpdir(), "quillet-tools-page-"));
  const { build } = await import("vite");
  await build({
    configFile: join(uiRoot, "e2e", "tools", "fixtures", "vite.config.ts"),
    build: { outDir },
    logLevel: "warn",
  });
  return outDir;
}

export function createToolPages() {
  let outDir;
  let server;
  let browser;

  return {
    /** A fresh page with its own fake host; `pageErrors` collects uncaught page errors. */
    async open(t, options = {}) {
      outDir ??= await buildToolsPage();
      server ??= await startStaticServer(outDir);
      browser ??= await launchBrowser();
      const context = await browser.newContext({ viewport: options.viewport ?? { width: 1200, height: 860 } });
      const page = await context.newPage();
      const host = await installFakeHost(page, options);
      const pageErrors = [];
      const consoleErrors = [];
      page.on("pageerror", (error) => pageErrors.push(error));
      page.on("console", (message) => {
        if (message.type() === "error") consoleErrors.push(message.text());
      });
      t.after(async () => {
        await context.close();
        await host.dispose();
      });
      await page.goto(`${server.origin}/`);
      await page.waitForFunction(() => window.__tools?.documents !== null);
      return { page, host, pageErrors, consoleErrors };
    },
    async close() {
      await browser?.close();
      await server?.close();
      if (outDir) rmSync(outDir, { recursive: true, force: true });
    },
  };
}

/** Copies a corpus file into the host's folder (under another name if given) and gives its path. */
export function corpusCopy(host, file, as = file) {
  const path = join(host.dir, as);
  copyFileSync(join(corpusDir, file), path);
  return path;
}

/** Opens a corpus file as the active document and waits until it is shown. */
export async function openCorpus(page, host, file, as = file) {
  const path = corpusCopy(host, file, as);
  await page.evaluate((p) => window.__tools.documents.openPath(p), path);
  await page.waitForFunction((name) => window.__tools.documents.doc?.name === name, as);
  return path;
}

export const revision = (page) => page.evaluate(() => window.__tools.documents.doc.rev);

/** Resolves once the active document has a revision other than `rev`. */
export const newRevision = (page, rev) => page.waitForFunction((r) => window.__tools.documents.doc?.rev !== r, rev);

/** The active document's bytes, copied out of the page. */
export async function documentBytes(page) {
  const values = await page.evaluate(() => Array.from(window.__tools.documents.doc.bytes));
  return new Uint8Array(values);
}

export async function startTool(page, toolId) {
  await page.evaluate((id) => window.__tools.start(id), toolId);
}

/** Page count and each page's stored rotation, read with pdf-lib. */
export async function pdfFacts(bytes) {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false });
  return { pages: doc.getPageCount(), rotations: doc.getPages().map((p) => p.getRotation().angle) };
}

/** The names of the form's fields, read with pdf-lib. */
export async function formFieldNames(bytes) {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false });
  return doc.getForm().getFields().map((field) => field.getName());
}

/**
 * The text of each page, as poppler's pdftotext extracts it, white space collapsed. `raw`
 * keeps the content stream's order, which follows turned text (a watermark) letter by letter.
 */
export function pageTexts(bytes, { raw = false } = {}) {
  const dir = mkdtempSync(join(tmpdir(), "quillet-tools-text-"));
  try {
    const file = join(dir, "doc.pdf");
    writeFileSync(file, bytes);
    const text = execFileSync("pdftotext", [raw ? "-raw" : "-layout", file, "-"], { encoding: "utf8" });
    return text.split("\f").slice(0, -1).map((page) => page.replace(/\s+/g, " ").trim());
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export const readBytes = (path) => new Uint8Array(readFileSync(path));
