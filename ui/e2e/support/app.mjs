// One harness per test file: a static server for the built interface and one Chromium.
// Each `open` gets a fresh browser context, page and fake host with its own temp folder,
// cleaned up when the test ends.
//
//   const harness = createHarness();
//   after(() => harness.close());
//   test("…", async (t) => {
//     const { page, host } = await harness.open(t, { startupFile: "/path/a.pdf" });
//   });
import { launchBrowser } from "./browser.mjs";
import { installFakeHost } from "./fake-host.mjs";
import { startStaticServer } from "./static-server.mjs";

/** `options.connectSources()`: origins the page may reach besides the built-in service (a test's own service). */
export function createHarness(options = {}) {
  const harnessOptions = options;
  let server;
  let browser;

  return {
    /**
     * Options: startupFile, loopbackPort, sessionToken, keyring (false: no Secret Service),
     * online (fake host); beforeLoad(host) to prepare files or
     * settings before the page starts; viewport.
     */
    async open(t, options = {}) {
      server ??= await startStaticServer(undefined, { connectSources: harnessOptions.connectSources });
      browser ??= await launchBrowser();
      const context = await browser.newContext({ viewport: options.viewport ?? { width: 1180, height: 800 } });
      const page = await context.newPage();
      const host = await installFakeHost(page, options);
      const pageErrors = [];
      const consoleMessages = [];
      page.on("pageerror", (error) => pageErrors.push(error));
      page.on("console", (message) => consoleMessages.push({ type: message.type(), text: message.text() }));
      t.after(async () => {
        await context.close();
        await host.dispose();
      });
      if (options.beforeLoad) await options.beforeLoad(host);
      await page.goto(`${server.origin}/`);
      await host.waitForCommand("shell.ready");
      return { page, host, origin: server.origin, pageErrors, consoleMessages };
    },
    async close() {
      await browser?.close();
      await server?.close();
    },
  };
}
