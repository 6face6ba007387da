import assert from "node:assert/strict";
import { writeFile } from "node:fs/promises";
import { join } from "node:path";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

test("the command line's PDF and second launches reach the interface in order", async (t) => {
  let startup;
  const { page, host } = await harness.open(t, {
    beforeLoad: async (fakeHost) => {
      startup = join(fakeHost.dir, "Start Here.PDF");
      await writeFile(startup, "%PDF-1.4\n");
      fakeHost.state.startupFile = startup;
      // Handed over before the page was ready: the host holds it until shell.ready.
      await fakeHost.emit("open-file", "/elsewhere/held.pdf");
    },
  });
  assert.ok(host.commands().indexOf("startup_file") < host.commands().indexOf("shell.ready"));
  await host.emit("open-file", "/elsewhere/Later.pdf");
  await page.waitForFunction(() => window.__quilletTest.receivedPaths().length === 3);
  assert.deepEqual(await page.evaluate(() => window.__quilletTest.receivedPaths()), [
    startup,
    "/elsewhere/held.pdf",
    "/elsewhere/Later.pdf",
  ]);
});

test("no start-up file means no path", async (t) => {
  const { page } = await harness.open(t);
  assert.deepEqual(await page.evaluate(() => window.__quilletTest.receivedPaths()), []);
});

test("the test hooks cannot be replaced by page scripts", async (t) => {
  const { page } = await harness.open(t);
  const replaced = await page.evaluate(() => {
    const before = window.__quilletTest;
    try {
      window.__quilletTest = { receivedPaths: () => ["/forged.pdf"] };
    } catch {
      // strict-mode assignment to a read-only property
    }
    return window.__quilletTest !== before || Object.isFrozen(before) === false;
  });
  assert.equal(replaced, false);
});
