import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

test("Close asks the host, and the window is destroyed when nothing holds it", async (t) => {
  const { page, host } = await harness.open(t);
  await page.getByRole("button", { name: "Close" }).click();
  await host.waitForCommand("shell.destroy");
  assert.deepEqual(
    host.commands().filter((name) => ["shell.close_request", "shell.destroy"].includes(name)),
    ["shell.close_request", "shell.destroy"],
  );
  assert.equal(host.state.destroyed, true);
});

test("a close guard that refuses keeps the window; allowing later closes it", async (t) => {
  const { page, host } = await harness.open(t);
  await page.evaluate(() => window.__quilletTest.setCloseAllowed(false));
  await page.getByRole("button", { name: "Close" }).click();
  await host.waitForCommand("shell.close_request");
  await page.waitForTimeout(300);
  assert.equal(host.commands().includes("shell.destroy"), false);

  await page.evaluate(() => window.__quilletTest.setCloseAllowed(true));
  // The system's own close command arrives as the same event.
  await host.emit("close-requested", null);
  await host.waitForCommand("shell.destroy");
});
