// The open-documents store in Chromium with the fake host: the password prompt, the close and
// quit dialogs, and the keyboard behaviour every modal dialog shares.
import assert from "node:assert/strict";
import { copyFileSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { corpusDir, createEnginePages, needsCorpus } from "./support/engine-page.mjs";

const pages = createEnginePages();
after(() => pages.close());

function corpusPath(host, file, as = file) {
  const path = join(host.dir, as);
  copyFileSync(join(corpusDir, file), path);
  return path;
}

const focusedName = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    return element?.getAttribute("aria-label") || element?.getAttribute("placeholder") || element?.textContent?.trim() || element?.tagName;
  });

/** Opens a file by path and gives it unsaved changes (a replace with another real PDF). */
async function openChanged(page, path, replacement) {
  await page.evaluate(async ([p, r]) => {
    const harness = window.__harness;
    await harness.documents.openPath(p);
    const bytes = await harness.readFile(r);
    await harness.documents.replace(bytes);
  }, [path, replacement]);
}

test("the password prompt: focus, Enter, a wrong password, the right one, focus back", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const locked = corpusPath(host, "issue6010_1.pdf", "Locked file.pdf");
  await page.focus("#outside");
  await page.evaluate((p) => void window.__harness.documents.openPath(p), locked);

  const dialog = page.getByRole("dialog", { name: "Password required" });
  await dialog.waitFor();
  assert.equal(await page.locator(".modal-backdrop").getAttribute("role"), "presentation");
  assert.equal(await dialog.getAttribute("aria-modal"), "true");
  assert.match(await dialog.textContent(), /This PDF is protected\. Enter its password to open it\./);
  assert.equal(await focusedName(page), "Password");
  assert.equal(await page.getByRole("button", { name: "Open" }).isDisabled(), true);

  await page.keyboard.press("Enter");
  assert.equal(await dialog.isVisible(), true, "Enter on an empty field does nothing");

  await page.keyboard.type("abd");
  await page.keyboard.press("Enter");
  await page.getByText("That password was incorrect. Try again.").waitFor();
  assert.equal(await page.getByPlaceholder("Password").inputValue(), "abd");

  await page.getByPlaceholder("Password").fill("abc");
  await page.keyboard.press("Enter");
  await dialog.waitFor({ state: "detached" });
  assert.equal(await page.locator("#tabs").textContent(), "Locked file.pdf");
  assert.equal(await page.locator("#error").textContent(), "");
  assert.equal(await focusedName(page), "Outside");
  const flags = await page.evaluate(() => {
    const { doc } = window.__harness.documents;
    return [doc.encrypted, doc.password];
  });
  assert.deepEqual(flags, [true, "abc"]);
});

test("the password prompt is cancelled by Cancel, Escape and the backdrop", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const locked = corpusPath(host, "issue6010_1.pdf");
  const dialog = page.getByRole("dialog", { name: "Password required" });
  const ways = [
    () => page.getByRole("button", { name: "Cancel" }).click(),
    () => page.keyboard.press("Escape"),
    () => page.mouse.click(5, 5),
  ];
  for (const cancel of ways) {
    await page.evaluate((p) => void window.__harness.documents.openPath(p), locked);
    await dialog.waitFor();
    await cancel();
    await dialog.waitFor({ state: "detached" });
  }
  assert.equal(await page.locator("#tabs").textContent(), "");
  assert.equal(await page.locator("#error").textContent(), "");
  // A press inside the dialog is not a press on the backdrop.
  await page.evaluate((p) => void window.__harness.documents.openPath(p), locked);
  await dialog.waitFor();
  await dialog.click({ position: { x: 5, y: 5 } });
  assert.equal(await dialog.isVisible(), true);
});

test("a file that cannot be opened says so in one sentence", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  for (const file of ["not_a_pdf.pdf", "zero_bytes.pdf", "tracemonkey_truncated.pdf"]) {
    await page.evaluate((p) => window.__harness.documents.openPath(p), corpusPath(host, file));
    assert.equal(await page.locator("#error").textContent(), "Could not open this PDF.", file);
  }
  assert.equal(await page.locator("#tabs").textContent(), "");
});

test("the close dialog keeps Tab inside, Escape cancels, and focus returns", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const path = corpusPath(host, "tracemonkey.pdf", "Paper.pdf");
  await openChanged(page, path, corpusPath(host, "rotation.pdf"));
  await page.focus("#close-active");
  await page.keyboard.press("Enter");

  const dialog = page.getByRole("dialog", { name: "Unsaved changes" });
  await dialog.waitFor();
  assert.match(await dialog.textContent(), /“Paper\.pdf” has changes you haven’t saved to a file\. Close it and lose them\?/);
  assert.equal(await focusedName(page), "Cancel");
  const order = [];
  for (let n = 0; n < 3; n++) {
    await page.keyboard.press("Tab");
    order.push(await focusedName(page));
  }
  assert.deepEqual(order, ["Save as…", "Discard & close", "Cancel"]);
  await page.keyboard.press("Shift+Tab");
  assert.equal(await focusedName(page), "Discard & close");

  // Focus put outside by other means comes back in with Tab.
  await page.evaluate(() => document.getElementById("outside").focus());
  await page.keyboard.press("Tab");
  assert.equal(await focusedName(page), "Cancel");
  await page.evaluate(() => document.getElementById("outside").focus());
  await page.keyboard.press("Shift+Tab");
  assert.equal(await focusedName(page), "Discard & close");

  const escapesBefore = await page.evaluate(() => window.__harness.escapesSeenByPage);
  await page.keyboard.press("Escape");
  await dialog.waitFor({ state: "detached" });
  assert.equal(await page.evaluate(() => window.__harness.escapesSeenByPage), escapesBefore, "Escape reaches no other listener");
  assert.equal(await page.locator("#tabs").textContent(), "Paper.pdf *");
  assert.equal(await focusedName(page), "Close document");
});

test("the close dialog saves through the host before closing", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const replacement = corpusPath(host, "rotation.pdf");
  await openChanged(page, corpusPath(host, "tracemonkey.pdf", "Paper.PDF"), replacement);
  await page.click("#close-active");
  await page.getByRole("dialog", { name: "Unsaved changes" }).waitFor();

  host.queueDialogAnswers(null);
  await page.getByRole("button", { name: "Save as…" }).click();
  await host.waitForCommand("shell.save_dialog");
  assert.equal(await page.getByRole("dialog", { name: "Unsaved changes" }).isVisible(), true);

  const target = join(host.dir, "Saved copy.pdf");
  host.queueDialogAnswers(target);
  await page.getByRole("button", { name: "Save as…" }).click();
  await page.getByRole("dialog", { name: "Unsaved changes" }).waitFor({ state: "detached" });
  assert.equal(await page.locator("#tabs").textContent(), "");
  assert.deepEqual(readFileSync(target), readFileSync(replacement));
  const saveDialogs = host.calls.filter((call) => call.command === "shell.save_dialog");
  assert.equal(saveDialogs.at(-1).args.defaultPath, "Paper.pdf");
  assert.deepEqual(saveDialogs.at(-1).args.filters, [{ name: "PDF", extensions: ["pdf"] }]);
});

test("the quit dialog holds the window while documents are unsaved", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  const replacement = corpusPath(host, "rotation.pdf");
  assert.equal(await page.evaluate(() => window.__harness.mayClose()), true, "nothing open: close at once");

  await openChanged(page, corpusPath(host, "tracemonkey.pdf", "a.pdf"), replacement);
  await openChanged(page, corpusPath(host, "issue1350.pdf", "b.pdf"), replacement);
  const dialog = page.getByRole("dialog", { name: "Unsaved changes" });

  const answers = [];
  for (const answer of [() => page.keyboard.press("Enter"), () => page.keyboard.press("Escape"), () => page.mouse.click(5, 5)]) {
    const decision = page.evaluate(() => window.__harness.mayClose());
    await dialog.waitFor();
    assert.match(await dialog.textContent(), /2 open documents have changes you haven’t saved to a file\. Quit and lose them\?/);
    assert.equal(await focusedName(page), "Keep working");
    await answer();
    answers.push(await decision);
    await dialog.waitFor({ state: "detached" });
  }
  assert.deepEqual(answers, [false, false, false]);

  const decision = page.evaluate(() => window.__harness.mayClose());
  await page.getByRole("button", { name: "Quit anyway" }).click();
  assert.equal(await decision, true);
});

test("a dialog that may not be closed ignores Escape and the backdrop but keeps Tab inside", async (t) => {
  const { page } = await pages.open(t);
  await page.focus("#outside");
  await page.evaluate(() => window.__harness.showLockedDialog(true));
  const dialog = page.getByRole("dialog", { name: "Busy" });
  await dialog.waitFor();
  assert.equal(await focusedName(page), "First");
  await page.keyboard.press("Escape");
  await page.mouse.click(5, 5);
  assert.equal(await page.evaluate(() => window.__harness.lockedCloseRequests), 0);
  assert.equal(await page.evaluate(() => window.__harness.escapesSeenByPage), 1, "an ignored Escape is left to the page");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  assert.equal(await focusedName(page), "First");
  await page.keyboard.press("Shift+Tab");
  assert.equal(await focusedName(page), "Last");
  await page.evaluate(() => window.__harness.showLockedDialog(false));
  await dialog.waitFor({ state: "detached" });
  assert.equal(await focusedName(page), "Outside");
});

test("undo reads earlier versions back from the host once they left memory; closing forgets them", async (t) => {
  const { page, host } = await pages.open(t);
  const original = corpusPath(host, "tracemonkey.pdf");
  const second = corpusPath(host, "rotation.pdf");
  const third = corpusPath(host, "hello_world_rotated.pdf");
  await page.evaluate(async ([p, a, b]) => {
    const harness = window.__harness;
    await harness.documents.openPath(p);
    const replace = harness.documents.replace;
    await replace(await harness.readFile(a));
    await replace(await harness.readFile(b));
  }, [original, second, third]);
  await host.waitForCommand("history_put", { count: 2 });
  const pageCount = () => page.evaluate(() => window.__harness.documents.doc?.renderer.meta.length);
  assert.equal(await pageCount(), 5);

  // The newest step is kept in memory; the original is only with the host by now.
  await page.evaluate(() => window.__harness.documents.undo());
  await page.waitForFunction(() => window.__harness.documents.doc?.renderer.meta.length === 2);
  assert.equal(host.commands().includes("history_get"), false);
  await page.evaluate(() => window.__harness.documents.undo());
  await page.waitForFunction(() => window.__harness.documents.doc?.renderer.meta.length === 14);
  assert.equal(host.calls.filter((call) => call.command === "history_get").length, 1);
  assert.equal(await page.locator("#error").textContent(), "");

  await page.evaluate(() => {
    const { documents } = window.__harness;
    documents.closeTab(documents.activeId);
  });
  await page.getByRole("button", { name: "Discard & close" }).click();
  await page.waitForFunction(() => window.__harness.documents.tabs.length === 0);
  const puts = host.calls.filter((call) => call.command === "history_put").length;
  await host.waitForCommand("history_drop", { count: puts });
  assert.deepEqual(readdirSync(join(host.dir, "history")), []);
});
