// The engine's browser test page (ui/engine/testing/browser), built once per test file into a
// temporary folder, served like the app and driven in Chromium with the fake host.
//
//   const pages = createEnginePages();
//   after(() => pages.close());
//   test("…", async (t) => {
//     const { page, host, requests } = await pages.open(t);
//   });
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser } from "../../support/browser.mjs";
import { installFakeHost } from "../../support/fake-host.mjs";
import { uiRoot } from "../../support/paths.mjs";
import { startStaticServer } from "../../support/static-server.mjs";

export { corpusDir, needsCorpus } from "../../support/corpus.mjs";
import { corpusDir } from "../../support/corpus.mjs";

async function buildEnginePage() {
  const outDir = mkdtempSync(join(tmpdir(), "quillet-engine-page-"));
  const { build } = await import("vite");
  await build({
    configFile: join(uiRoot, "engine", "testing", "browser", "vite.config.ts"),
    build: { outDir },
    logLevel: "warn",
  });
  return outDir;
}

export function createEnginePages() {
  let outDir;
  let server;
  let browser;

  return {
    /** A fresh page with its own fake host; `requests` lists every URL the page asked for. */
    async open(t, options = {}) {
      outDir ??= await buildEnginePage();
      server ??= await startStaticServer(outDir);
      browser ??= await launchBrowser();
      const context = await browser.newContext({ viewport: options.viewport ?? { width: 1000, height: 760 } });
      const page = await context.newPage();
      const host = await installFakeHost(page, options);
      const requests = [];
      const pageErrors = [];
      page.on("request", (request) => requests.push(request.url()));
      page.on("pageerror", (error) => pageErrors.push(error));
      t.after(async () => {
        await context.close();
        await host.dispose();
      });
      await page.goto(`${server.origin}/`);
      await page.waitForFunction(() => window.__harness?.documents !== null);
      return { page, host, requests, pageErrors, origin: server.origin };
    },
    async close() {
      await browser?.close();
      await server?.close();
      if (outDir) rmSync(outDir, { recursive: true, force: true });
    },
  };
}
