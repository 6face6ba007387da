import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

test("a failing view shows the error screen over the whole window, and Try again recovers", async (t) => {
  const { page, consoleMessages } = await harness.open(t);
  await page.locator("header.title-bar").waitFor();
  await page.evaluate(() => window.__quilletTest.failRender());

  await page.getByText("Something went wrong on this screen.").waitFor();
  assert.equal(await page.getByText("Try again, and reopen Quillet if it keeps happening.").isVisible(), true);
  assert.equal(await page.locator("header.title-bar").count(), 0, "the title bar is replaced too");
  assert.ok(consoleMessages.some((m) => m.type === "error" && m.text.startsWith("render error")));

  await page.getByRole("button", { name: "Try again" }).click();
  await page.locator("header.title-bar").waitFor();
  assert.equal(await page.getByText("Something went wrong on this screen.").count(), 0);
});
