// The frame around the viewer: rails that remember being hidden, files dropped on the window,
// starting tools (from the rail, from Home, on a password-protected document), and the
// viewer toolbar's Open, "Save as…", Undo and Redo.
import assert from "node:assert/strict";
import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";
import { corpusCopy, corpusDir, drawnPages, needsCorpus, openCorpus, pageIndicator } from "./support/workspace.mjs";

const harness = createHarness();
after(() => harness.close());

const rail = (page) => page.getByRole("navigation", { name: "Tool rail" });
const tabNames = (page) =>
  page.getByRole("tablist", { name: "Home and open documents" }).getByRole("tab").allTextContents();
const readSettings = async (host) => JSON.parse(await readFile(host.settingsFile, "utf8").catch(() => "{}"));

/** Waits until the settings file satisfies `check` (writes are not awaited by the interface). */
async function waitForSettings(host, check, timeout = 5000) {
  const deadline = Date.now() + timeout;
  let settings;
  while (Date.now() < deadline) {
    settings = await readSettings(host);
    if (check(settings)) return settings;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`settings never matched: ${JSON.stringify(settings)}`);
}

test("hiding the rail and the page strip is remembered across a restart; a category tab shows the rail again", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await rail(page).getByRole("button", { name: "Hide tools" }).click();
  await page.getByRole("button", { name: "Hide pages" }).click();
  assert.equal(await rail(page).count(), 0);
  await waitForSettings(host, (s) => s.railOpen === false && s.thumbsOpen === false);

  await page.reload();
  await host.waitForCommand("shell.ready", { count: 2 });
  await openCorpus(page, host, "tracemonkey.pdf", "again.pdf");
  await page.getByRole("button", { name: "Show tools" }).waitFor();
  await page.getByRole("button", { name: "Show pages" }).waitFor();
  assert.equal(await rail(page).count(), 0);
  assert.equal(await page.locator(".page-strip").count(), 0);

  await page.getByRole("tablist", { name: "Tools" }).getByRole("tab", { name: "Secure" }).click();
  await rail(page).waitFor();
  assert.deepEqual(await rail(page).getByRole("button").allTextContents(), ["‹", "Redact PDF", "Metadata", "Protect PDF", "Unlock PDF"]);
  const settings = await waitForSettings(host, (s) => s.railOpen === true);
  assert.equal(settings.thumbsOpen, false);
});

test("a dropped .PDF opens, other files are ignored, and nothing opens while a tool is shown", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  const picture = join(host.dir, "photo.png");
  const upper = await corpusCopy(host, "tracemonkey.pdf", "REPORT.PDF");
  const other = await corpusCopy(host, "rotation.pdf", "other.pdf");

  await host.emit("drag-drop", { type: "drop", paths: [picture], position: { x: 500, y: 400 } });
  await host.emit("drag-drop", { type: "drop", paths: [picture, upper, other], position: { x: 500, y: 400 } });
  await page.getByRole("tab", { name: "REPORT.PDF", selected: true }).waitFor();
  assert.deepEqual(await tabNames(page), ["Home", "REPORT.PDF"]);

  // With a tool's panel open, its own picker takes drops: the frame does not.
  await rail(page).getByRole("button", { name: "Merge PDF" }).click();
  await page.getByRole("complementary", { name: "Merge PDF" }).waitFor();
  await host.emit("drag-drop", { type: "drop", paths: [other], position: { x: 500, y: 400 } });
  // A full-screen mode too.
  await rail(page).getByRole("button", { name: "Organize pages" }).click();
  await page.locator(".page-viewer").waitFor({ state: "detached" });
  await host.emit("drag-drop", { type: "drop", paths: [other], position: { x: 500, y: 400 } });
  await page.waitForTimeout(500);
  assert.deepEqual(await tabNames(page), ["Home", "REPORT.PDF"]);

  // Back in the plain viewer, drops open again.
  await rail(page).getByRole("button", { name: "Merge PDF" }).click();
  await page.getByRole("complementary", { name: "Merge PDF" }).getByRole("button", { name: "Close" }).click();
  await page.locator(".page-strip").waitFor();
  await host.emit("drag-drop", { type: "drop", paths: [other], position: { x: 500, y: 400 } });
  await page.getByRole("tab", { name: "other.pdf", selected: true }).waitFor();
});

test("on a document opened with a password, tools show the password panel; only Unlock PDF starts", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  await host.emit("open-file", await corpusCopy(host, "issue6010_1.pdf"));
  const dialog = page.getByRole("dialog", { name: "Password required" });
  await dialog.getByPlaceholder("Password").fill("abc");
  await dialog.getByRole("button", { name: "Open" }).click();
  await page.getByRole("tab", { name: "issue6010_1.pdf", selected: true }).waitFor();

  for (const tool of ["Merge PDF", "Reverse pages", "Crop PDF", "Edit PDF"]) {
    await rail(page).getByRole("button", { name: tool }).click();
    const panel = page.getByRole("complementary", { name: "Password-protected" });
    await panel.waitFor();
    assert.match(await panel.textContent(), /This PDF is protected, so its contents are encrypted\. Remove the password to edit or convert it\./);
    assert.match(await panel.textContent(), /The password you used to open it is filled in for you\./);
    assert.equal(await page.locator(".page-viewer").count(), 1, `${tool} left the viewer in place`);
  }
  // Find cannot open beside the panel.
  await page.keyboard.press("Control+f");
  assert.equal(await page.getByPlaceholder("Find in document").count(), 0);

  await page.getByRole("complementary", { name: "Password-protected" }).getByRole("button", { name: "Close" }).click();
  await page.locator(".page-strip").waitFor();
  await rail(page).getByRole("button", { name: "Compress PDF" }).click();
  await page.getByRole("complementary", { name: "Password-protected" }).getByRole("button", { name: "Unlock PDF" }).click();
  const unlock = page.getByRole("complementary", { name: "Unlock PDF" });
  await unlock.waitFor();
  assert.equal(await rail(page).locator('[aria-current="true"]').textContent(), "Unlock PDF");
});

test("a one-click tool changes the document and goes; one that fails says so and changes nothing", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "rotation.pdf");
  assert.equal(await page.getByRole("button", { name: "Undo" }).isDisabled(), true);

  await rail(page).getByRole("button", { name: "Reverse pages" }).click();
  // Success installs new bytes: the document is changed, with undo, and the status panel is gone.
  await page.getByRole("tab", { name: "rotation.pdf, unsaved changes" }).waitFor();
  await page.locator(".page-strip").waitFor();
  assert.equal(await page.getByRole("complementary", { name: "Reverse pages" }).count(), 0);
  assert.equal(await page.getByRole("button", { name: "Undo" }).isEnabled(), true);

  await rail(page).getByRole("button", { name: "Flatten form" }).click();
  const panel = page.getByRole("complementary", { name: "Flatten form" });
  await panel.getByText("The document has not been changed.").waitFor();
  assert.equal(await panel.getByRole("alert").textContent(), "This PDF has no form fields to flatten.");
  assert.equal(await rail(page).locator('[aria-current="true"]').textContent(), "Flatten form");
  await panel.getByRole("button", { name: "Close" }).click();
  await page.locator(".page-strip").waitFor();
  // Undo still has exactly the one step of the reversal.
  await page.getByRole("button", { name: "Undo" }).click();
  await page.waitForFunction(() => document.querySelector('[aria-label="Undo"]').disabled);
});

test("a tool started at Home asks for a PDF, opens it, then opens on it in its own category tab", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "rotation.pdf");
  await page.getByRole("tablist", { name: "Tools" }).getByRole("tab", { name: "Edit & sign" }).click();
  await page.getByRole("tab", { name: "Home" }).click();

  const chosen = await corpusCopy(host, "tracemonkey.pdf", "chosen.pdf");
  host.queueDialogAnswers(chosen);
  await page.getByRole("navigation", { name: "Home" }).getByRole("button", { name: /All tools/ }).click();
  await page.getByRole("region", { name: "All tools" }).getByRole("button", { name: /Compress PDF/ }).click();
  await page.getByRole("tab", { name: "chosen.pdf", selected: true }).waitFor();
  await page.getByRole("complementary", { name: "Compress PDF" }).waitFor();
  assert.equal(await page.getByRole("tablist", { name: "Tools" }).getByRole("tab", { selected: true }).textContent(), "Organize");
  await waitForSettings(host, (s) => s.toolRecents?.[0] === "compress-pdf");

  // Cancelling the dialog starts nothing.
  await page.getByRole("tab", { name: "Home" }).click();
  await page.getByRole("navigation", { name: "Home" }).getByRole("button", { name: /All tools/ }).click();
  await page.getByRole("region", { name: "All tools" }).getByRole("button", { name: /Merge PDF/ }).click();
  await host.waitForCommand("shell.open_dialog", { count: 2 });
  await page.waitForTimeout(300);
  assert.deepEqual(await tabNames(page), ["Home", "rotation.pdf", "chosen.pdf"]);
});

test("a tool that makes documents opens as a page over Home with a way back", async (t) => {
  const { page } = await harness.open(t);
  await page.getByRole("navigation", { name: "Home" }).getByRole("button", { name: /All tools/ }).click();
  await page.getByRole("region", { name: "All tools" }).getByRole("button", { name: /Images to PDF/ }).click();
  await page.getByRole("heading", { name: "Images to PDF", level: 1 }).waitFor();
  await page.getByRole("button", { name: "← Back to home" }).click();
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
});

test("the toolbar opens and saves files, and undo and redo step through the history", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  assert.equal(await page.getByRole("button", { name: "Undo" }).isDisabled(), true);
  assert.equal(await page.getByRole("button", { name: "Redo" }).isDisabled(), true);

  const replacement = await corpusCopy(host, "rotation.pdf", "replacement.pdf");
  await page.evaluate((path) => window.__quilletTest.replaceActiveWithFile(path), replacement);
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 2");
  await page.getByRole("button", { name: "Undo" }).click();
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 14");
  await drawnPages(page).first().waitFor();
  await page.getByRole("button", { name: "Redo" }).click();
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 2");

  const target = join(host.dir, "saved copy.pdf");
  host.queueDialogAnswers(target);
  await page.getByRole("button", { name: "Save as…" }).click();
  await page.getByRole("button", { name: "Saved ✓" }).waitFor();
  assert.ok((await readFile(target)).equals(await readFile(join(corpusDir, "rotation.pdf"))));
  await page.getByRole("tab", { name: "tracemonkey.pdf", exact: true }).waitFor();
  await page.getByRole("button", { name: "Save as…" }).waitFor({ timeout: 3000 });

  host.queueDialogAnswers(join(host.dir, "missing.pdf"));
  await page.getByRole("button", { name: "Open", exact: true }).click();
  await page.getByRole("toolbar", { name: "Document" }).getByRole("alert").waitFor();
  assert.deepEqual(await tabNames(page), ["Home", "tracemonkey.pdf"]);

  host.queueDialogAnswers(await corpusCopy(host, "hello_world_rotated.pdf"));
  await page.getByRole("button", { name: "Open", exact: true }).click();
  await page.getByRole("tab", { name: "hello_world_rotated.pdf", selected: true }).waitFor();
  assert.equal(await pageIndicator(page).textContent(), "1 / 5");

  await page.getByRole("toolbar", { name: "Document" }).getByRole("button", { name: "Close" }).click();
  assert.deepEqual(await tabNames(page), ["Home", "tracemonkey.pdf"]);
});

test("the title bar's Settings button opens the settings panel over the frame, and it closes again", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await page.getByRole("banner").getByRole("button", { name: "Settings" }).click();
  const panel = page.getByRole("dialog", { name: "Settings" });
  await panel.waitFor();
  await page.keyboard.press("Escape");
  await panel.waitFor({ state: "detached" });
  // The document and its viewer stayed as they were.
  assert.equal(await pageIndicator(page).textContent(), "1 / 14");
});

test("a damaged file or one past the limit, handed over or dropped while a document is open, is told over the workspace", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "rotation.pdf", "1.pdf");
  const workspace = page.getByRole("main", { name: "Workspace" });
  const damaged = join(host.dir, "damaged.pdf");
  await writeFile(damaged, "%PDF-1.7\nthis file was cut short");

  await host.emit("drag-drop", { type: "drop", paths: [damaged], position: { x: 500, y: 400 } });
  const notice = workspace.locator(".workspace-notice");
  await notice.waitFor();
  assert.equal(await notice.getByRole("paragraph").textContent(), "Could not open this PDF.");
  assert.equal(await notice.getAttribute("role"), "alert");
  await notice.getByRole("button", { name: "Dismiss" }).click();
  await notice.waitFor({ state: "detached" });

  await host.emit("open-file", damaged);
  await notice.waitFor();
  assert.equal(await notice.getByRole("paragraph").textContent(), "Could not open this PDF.");
  assert.deepEqual(await tabNames(page), ["Home", "1.pdf"]);

  for (let n = 2; n <= 12; n++) await openCorpus(page, host, "rotation.pdf", `${n}.pdf`);
  await notice.waitFor({ state: "detached" });
  await host.emit("open-file", await corpusCopy(host, "rotation.pdf", "13.pdf"));
  await notice.getByText("You can have up to 12 documents open. Close one first.").waitFor();
  assert.equal((await tabNames(page)).length, 13);
  await page.getByRole("tab", { name: "12.pdf", selected: true }).waitFor();
});

test("a one-click tool that fails after its panel was closed says so: the panel again, or a notice on another document", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "rotation.pdf");
  await openCorpus(page, host, "tracemonkey.pdf");

  // Flattening a large document without fields fails only once it has been read: close the
  // panel before that.
  await page.evaluate(async () => {
    const flatten = [...document.querySelectorAll('nav[aria-label="Tool rail"] button')].find((b) => b.textContent.trim() === "Flatten form");
    const close = () => document.querySelector('aside[aria-label="Flatten form"] button[aria-label="Close"]');
    flatten.click();
    // The panel is drawn within microtasks of the click; reading the file takes a task at least.
    for (let tries = 0; tries < 100 && !close(); tries++) await Promise.resolve();
    while (!close()) await new Promise((resolve) => setTimeout(resolve, 0));
    close().click();
  });
  const panel = page.getByRole("complementary", { name: "Flatten form" });
  await panel.getByText("The document has not been changed.").waitFor();
  assert.equal(await panel.getByRole("alert").textContent(), "This PDF has no form fields to flatten.");
  await panel.getByRole("button", { name: "Close" }).click();

  // Switching to another document while it runs: the failure names the document it was about.
  await page.evaluate(() => {
    const flatten = [...document.querySelectorAll('nav[aria-label="Tool rail"] button')].find((b) => b.textContent.trim() === "Flatten form");
    flatten.click();
    [...document.querySelectorAll('[role="tab"]')].find((tab) => tab.textContent.startsWith("rotation.pdf")).click();
  });
  const notice = page.locator(".workspace-notice");
  await notice.waitFor();
  assert.equal(
    await notice.getByRole("paragraph").textContent(),
    "Flatten form: This PDF has no form fields to flatten. “tracemonkey.pdf” has not been changed.",
  );
  await page.getByRole("tab", { name: "rotation.pdf", selected: true }).waitFor();
  assert.equal(await page.getByRole("complementary", { name: "Flatten form" }).count(), 0);
});

test("undo returns to the password-protected original, and redo goes forward again", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  await host.emit("open-file", await corpusCopy(host, "issue6010_1.pdf"));
  const dialog = page.getByRole("dialog", { name: "Password required" });
  await dialog.getByPlaceholder("Password").fill("abc");
  await dialog.getByRole("button", { name: "Open" }).click();
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 1");

  // The password removed, as the unlock tool's result would be.
  const unlocked = await corpusCopy(host, "rotation.pdf", "unlocked.pdf");
  await page.evaluate((path) => window.__quilletTest.replaceActiveWithFile(path), unlocked);
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 2");
  await page.getByRole("button", { name: "Undo" }).click();
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 1");
  await page.getByRole("button", { name: "Redo" }).click();
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 2");
  const store = await page.evaluate(() => window.__quilletTest.engine.store());
  assert.equal(store.error, null);
  assert.equal(await page.locator(".workspace-notice").count(), 0);
});
