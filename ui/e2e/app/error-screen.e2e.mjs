import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";
import { corpusCopy, needsCorpus, openCorpus } from "../workspace/support/workspace.mjs";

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

test("a failing view keeps the open documents: the quit question still asks, and Try again brings the tabs back", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await openCorpus(page, host, "rotation.pdf");
  const replacement = await corpusCopy(host, "hello_world_rotated.pdf", "replacement.pdf");
  await page.evaluate((path) => window.__quilletTest.replaceActiveWithFile(path), replacement);
  await page.getByRole("tab", { name: "rotation.pdf, unsaved changes" }).waitFor();

  await page.evaluate(() => window.__quilletTest.failRender());
  await page.getByText("Something went wrong on this screen.").waitFor();
  assert.equal((await page.evaluate(() => window.__quilletTest.engine.store())).documents.length, 2);

  // Closing the window over unsaved work still asks, over the error screen.
  await host.emit("close-requested", null);
  const quit = page.getByRole("dialog", { name: "Unsaved changes" });
  await quit.waitFor();
  assert.match(await quit.textContent(), /One open document has changes you haven’t saved to a file\. Quit and lose them\?/);
  await quit.getByRole("button", { name: "Keep working" }).click();
  await quit.waitFor({ state: "detached" });
  assert.equal(host.state.destroyed, false);

  await page.getByRole("button", { name: "Try again" }).click();
  const tabs = page.getByRole("tablist", { name: "Home and open documents" }).getByRole("tab");
  await page.getByRole("tab", { name: "rotation.pdf, unsaved changes", selected: true }).waitFor();
  assert.deepEqual(await tabs.allTextContents(), ["Home", "tracemonkey.pdf", "rotation.pdf"]);
  // The history came back with the document: undo returns to the file as opened.
  await page.getByRole("button", { name: "Undo" }).click();
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 2");
});
