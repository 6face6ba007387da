// Category tabs, the tool rail and the tool dock in Chromium, on a real open document: what the
// rail lists under each tab, the hand-off of a click to the frame, and the docks it opens.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { copyCorpus, createHomePages, needsCorpus } from "./support/home-page.mjs";

const pages = createHomePages();
after(() => pages.close());

async function openDocument(t) {
  const opened = await pages.open(t);
  const files = await copyCorpus(opened.host, "tracemonkey.pdf");
  opened.host.queueDialogAnswers(files["tracemonkey.pdf"]);
  await opened.page.getByRole("button", { name: "Open a PDF" }).click();
  await opened.page.locator("#document-name").waitFor();
  return opened;
}

const rail = (page) => page.getByRole("navigation", { name: "Tool rail" });
const railNames = (page) => rail(page).locator(".tool-rail__name").allInnerTexts();
const harness = (page) => page.evaluate(() => ({ ...window.__homeHarness }));

test("the tabs choose what the rail lists; tools that make new files never appear in it", needsCorpus, async (t) => {
  const { page } = await openDocument(t);
  const tabs = page.getByRole("tablist", { name: "Tools" });
  assert.deepEqual(await tabs.getByRole("tab").allInnerTexts(), ["All tools", "Read", "Edit & sign", "Convert", "Organize", "Secure"]);
  assert.equal(await tabs.getByRole("tab", { name: "All tools" }).getAttribute("aria-selected"), "true");
  assert.deepEqual(await rail(page).locator(".tool-rail__heading").allInnerTexts(), ["ORGANIZE", "READ", "CONVERT", "OPTIMIZE", "EDIT & SIGN", "SECURE"]);
  assert.equal(await rail(page).locator(".tool-rail__tool").count(), 31);
  const width = await rail(page).evaluate((element) => element.getBoundingClientRect().width);
  assert.equal(width, 236);

  const cases = [
    ["Organize", ["Merge PDF", "Split PDF", "Organize pages", "Rotate PDF", "Extract pages", "Delete pages", "Reverse pages", "Compress PDF"]],
    ["Convert", ["PDF to Word", "PDF to Excel", "PDF to PowerPoint", "PDF to Text", "PDF to JPG", "PDF to PNG", "OCR PDF"]],
    ["Read", ["Ask this PDF", "Read aloud", "Reading mode"]],
    ["Secure", ["Redact PDF", "Metadata", "Protect PDF", "Unlock PDF"]],
  ];
  for (const [tab, names] of cases) {
    await tabs.getByRole("tab", { name: tab }).click();
    assert.equal(await rail(page).locator(".tool-rail__title").innerText(), tab);
    assert.deepEqual(await railNames(page), names, tab);
    assert.equal(await rail(page).locator(".tool-rail__heading").count(), 0);
  }
  assert.equal(await rail(page).getByRole("button", { name: "Protect PDF" }).getAttribute("title"), "Add an open password (AES-256).");

  // Arrow keys walk the tabs with wrap-around; End and Home jump.
  await tabs.getByRole("tab", { name: "Secure" }).focus();
  await page.keyboard.press("ArrowRight");
  assert.equal(await tabs.getByRole("tab", { name: "All tools" }).getAttribute("aria-selected"), "true");
  await page.keyboard.press("ArrowLeft");
  assert.equal(await tabs.getByRole("tab", { name: "Secure" }).getAttribute("aria-selected"), "true");
  await page.keyboard.press("Home");
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), "All tools");
});

test("a rail click hands the tool to the frame; a cloud dock asks a signed-out user to sign in", needsCorpus, async (t) => {
  const { page } = await openDocument(t);
  await rail(page).locator(".tool-rail__tool", { hasText: "Protect PDF" }).click();
  const dock = page.getByRole("complementary", { name: "Protect PDF" });
  await dock.waitFor();
  assert.equal(await dock.getByRole("heading").innerText(), "Protect PDF");
  await dock.getByText("This tool runs in the Quillet cloud, so it needs your account.").waitFor();
  assert.equal(await dock.getByRole("button", { name: "Sign in" }).count(), 1);
  assert.equal(await dock.locator(".tool-unavailable").count(), 0);
  assert.deepEqual((await harness(page)).started, ["protect-pdf"]);
  assert.equal(await rail(page).locator(".tool-rail__tool.is-active").innerText(), "Protect PDF");
  assert.equal(await rail(page).locator("[aria-current=true]").count(), 1);

  await dock.getByRole("button", { name: "Close" }).click();
  await dock.waitFor({ state: "detached" });
  assert.equal(await rail(page).locator("[aria-current=true]").count(), 0);

  await rail(page).getByRole("button", { name: "Hide tools" }).click();
  assert.deepEqual((await harness(page)).actions, ["protect-pdf:dock", "hide-rail"]);
});

test("a merge dock from the rail is the tool's own panel", needsCorpus, async (t) => {
  const { page } = await openDocument(t);
  await rail(page).locator(".tool-rail__tool", { hasText: "Merge PDF" }).click();
  const dock = page.getByRole("complementary", { name: "Merge PDF" });
  await dock.waitFor();
  assert.equal(await dock.locator(".tool-unavailable").count(), 0);
  assert.equal(await dock.getByRole("heading", { name: "Merge PDF" }).count(), 1);
});
