// Metadata, reading mode and read aloud started from the tool rail of the real frame: the
// metadata dock stays open through its own change and closes on undo; reading mode takes the
// centre and gives it back; read aloud scrolls the viewer to the page it reads.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";
import { needsCorpus, openCorpus, waitForPageAtTop } from "./support/workspace.mjs";

const harness = createHarness();
after(() => harness.close());

const railTool = (page, name) => page.locator(".tool-rail__tool").filter({ hasText: name });

test("the metadata dock stays open after its own save and closes on undo", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await railTool(page, "Metadata").click();
  const dock = page.getByRole("complementary", { name: "Metadata" });
  await dock.locator('.md-body[aria-busy="false"]').waitFor();
  await dock.getByLabel("Title").fill("A new title");
  await dock.getByRole("button", { name: "Save metadata" }).click();
  await dock.getByText("Metadata saved to the document.").waitFor();
  await page.getByRole("button", { name: "Undo" }).click();
  await dock.waitFor({ state: "detached" });
  assert.deepEqual(pageErrors, []);
});

test("reading mode shows every page's text; Done brings the pages back", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await railTool(page, "Reading mode").click();
  const pane = page.getByRole("region", { name: "Reading mode" });
  await pane.locator('article[aria-busy="false"]').waitFor();
  assert.equal(await pane.locator("article section").count(), 14);
  await pane.getByRole("button", { name: "Done" }).click();
  await page.locator(".page-viewer").waitFor();
});

test("read aloud scrolls the viewer to each page it reads", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  // Headless Chromium has no voices: a stand-in ends every utterance at once.
  await page.evaluate(() => {
    const fake = {
      getVoices: () => [{ name: "stand-in" }],
      addEventListener() {},
      removeEventListener() {},
      speak: (u) => setTimeout(() => u.onend?.(), 10),
      pause() {},
      resume() {},
      cancel() {},
    };
    Object.defineProperty(window, "speechSynthesis", { value: fake, configurable: true });
  });
  await railTool(page, "Read aloud").click();
  const panel = page.getByRole("complementary", { name: "Read aloud" });
  await panel.getByRole("button", { name: "▶ Play" }).click();
  await panel.getByText("Reading page 3 of 14.").waitFor({ timeout: 20000 });
  await panel.getByRole("button", { name: "■ Stop" }).click();
  const again = panel.getByRole("button", { name: /^▶ Play \(from page \d+\)$/ });
  await again.waitFor();
  const reached = Number(/page (\d+)/.exec(await again.textContent())[1]);
  assert.ok(reached >= 3, `stopped on page ${reached}`);
  await waitForPageAtTop(page, reached - 1);
});
