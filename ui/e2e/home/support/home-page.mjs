// The home/catalogue/settings test page (e2e/home/fixtures), built once per test file into a
// temporary folder, served like the app and driven in Chromium with the fake host.
//
//   const pages = createHomePages();
//   after(() => pages.close());
//   test("…", async (t) => {
//     const { page, host } = await pages.open(t, { beforeLoad: async (host) => { … } });
//   });
import { mkdtempSync, rmSync } from "node:fs";
import { copyFile, mkdir, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { launchBrowser } from "../../support/browser.mjs";
import { installFakeHost } from "../../support/fake-host.mjs";
import { uiRoot } from "../../support/paths.mjs";
import { startStaticServer } from "../../support/static-server.mjs";

export { corpusDir, needsCorpus } from "../../support/corpus.mjs";
import { corpusDir } from "../../support/corpus.mjs";

async function buildHomePage() {
  const outDir = mkdtempSync(join(tmpdir(), "quillet-home-page-"));
  const { build } = await import("vite");
  await build({
    configFile: join(uiRoot, "e2e", "home", "fixtures", "vite.config.ts"),
    build: { outDir },
    logLevel: "warn",
  });
  return outDir;
}

/** Copies corpus files into the fake host's folder; gives their paths there, by name. */
export async function copyCorpus(host, ...names) {
  const paths = {};
  for (const name of names) {
    const path = join(host.dir, "files", name);
    await mkdir(dirname(path), { recursive: true });
    await copyFile(join(corpusDir, name), path);
    paths[name] = path;
  }
  return paths;
}

/** Writes the settings file the way the host keeps it. */
export async function writeSettingsFile(host, settings) {
  await mkdir(dirname(host.settingsFile), { recursive: true });
  await writeFile(host.settingsFile, JSON.stringify(settings));
}

export function createHomePages() {
  let outDir;
  let server;
  let browser;

  return {
    /**
     * A fresh page with its own fake host. Options: beforeLoad(host) to prepare files and
     * settings; storage, local-storage entries set before any page script runs; viewport.
     */
    async open(t, options = {}) {
      outDir ??= await buildHomePage();
      server ??= await startStaticServer(outDir);
      browser ??= await launchBrowser();
      const context = await browser.newContext({
        viewport: options.viewport ?? { width: 1200, height: 820 },
        colorScheme: options.colorScheme ?? "light",
      });
      const page = await context.newPage();
      const host = await installFakeHost(page, options);
      const pageErrors = [];
      page.on("pageerror", (error) => pageErrors.push(error));
      t.after(async () => {
        await context.close();
        await host.dispose();
      });
      if (options.beforeLoad) await options.beforeLoad(host);
      if (options.storage) {
        // Only on the first load: later reloads keep what the page itself stored.
        await page.addInitScript((entries) => {
          if (sessionStorage.getItem("seeded")) return;
          sessionStorage.setItem("seeded", "1");
          for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
        }, options.storage);
      }
      await page.goto(`${server.origin}/`);
      await page.waitForFunction(() => window.__homeHarness !== undefined);
      return { page, host, pageErrors, origin: server.origin };
    },
    async close() {
      await browser?.close();
      await server?.close();
      if (outDir) rmSync(outDir, { recursive: true, force: true });
    },
  };
}
