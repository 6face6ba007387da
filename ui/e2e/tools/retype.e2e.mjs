// Retype text in Chromium: the real frame, viewer, store and dock, with the service's edit
// layout answered by the test (the layout of the words it drew itself), then the retyped
// document saved through the fake host and read back with poppler.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { PDFDocument, StandardFonts } from "pdf-lib";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

const API = "http://127.0.0.1:8787/api";
const PAGE_HEIGHT = 792;
const LINES = [
  { y: 700, text: "Invoice total 120 EUR" },
  { y: 670, text: "Paid on 3 March" },
];

/** The document and the layout the service would give for it, word by word. */
async function invoice(host, name) {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const page = doc.addPage([612, PAGE_HEIGHT]);
  const words = [];
  for (const line of LINES) {
    page.drawText(line.text, { x: 72, y: line.y, size: 14, font });
    let x = 72;
    for (const text of line.text.split(" ")) {
      const width = font.widthOfTextAtSize(text, 14);
      const top = PAGE_HEIGHT - line.y - 11;
      words.push({ text, x0: x, x1: x + width, top, bottom: top + 14, size: 14, color: "#000000", font: "Helvetica" });
      x += width + font.widthOfTextAtSize(" ", 14);
    }
  }
  const path = join(host.dir, name);
  writeFileSync(path, await doc.save());
  const layout = { pages: [{ width: 612, words }], fonts: { Helvetica: { loadable: false, substitute: "Arial, Helvetica, sans-serif", bold: false, italic: false } } };
  return { path, layout };
}

/**
 * The service, played by the test: the session is Ada's, and the edit layout is `answer()`
 * (a body, or "down" for a service that cannot be reached). Installed, then the page starts again.
 */
async function fakeService(page, host, answer) {
  const layoutRequests = [];
  await page.route(`${API}/**`, async (route) => {
    const path = new URL(route.request().url()).pathname.replace(/^\/api/, "");
    if (path === "/auth/me") return route.fulfill({ json: { email: "ada@example.com", name: "Ada Lovelace" } });
    if (path === "/auth/desktop/refresh") return route.fulfill({ json: { token: "ada-token" } });
    if (path === "/convert/edit-layout") {
      layoutRequests.push(route.request());
      const body = answer();
      if (body === "down") return route.abort("connectionrefused");
      return typeof body === "string" ? route.fulfill({ status: 200, body, contentType: "application/json" }) : route.fulfill({ json: body });
    }
    return route.fulfill({ status: 404, json: { message: "Not found." } });
  });
  await page.reload();
  await host.waitForCommand("shell.ready", { count: 2 });
  return layoutRequests;
}

async function openRetype(page, host, path, name) {
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  await host.emit("open-file", path);
  await page.getByRole("tab", { name, exact: true, selected: true }).waitFor({ timeout: 30000 });
  await page.locator(".page-viewer canvas[aria-label='Page 1']").waitFor();
  await page.getByRole("navigation", { name: "Tool rail" }).locator(".tool-rail__tool", { hasText: "Edit PDF" }).first().click();
  const dock = page.getByRole("complementary", { name: "Edit PDF" });
  await dock.getByRole("radio", { name: "Retype text" }).or(dock.getByRole("button", { name: "Retype text" })).first().click();
  return dock;
}

const word = (page, text) => page.getByRole("button", { name: `Edit “${text}”`, exact: true });
const field = (page) => page.getByRole("textbox", { name: "Edit text" });
const caretOf = (page) => field(page).evaluate((input) => [input.selectionStart, input.selectionEnd]);

test("signed in: the words are boxed; click, drag and double-click choose them; the keys move between them; the edit is saved", async (t) => {
  const { page, host } = await harness.open(t, { sessionToken: "ada-token" });
  const { path, layout } = await invoice(host, "invoice.pdf");
  const requests = await fakeService(page, host, () => layout);
  const dock = await openRetype(page, host, path, "invoice.pdf");

  await dock.getByText("Click a word to retype it.").waitFor();
  await dock.getByText("The original words stay in the file underneath; use Redact to remove text for good.").waitFor();
  assert.equal(await dock.getByRole("button", { name: "Save changes" }).isDisabled(), true);
  // The document went up as the multipart field "file", named as the document.
  assert.equal(requests.length, 1);
  assert.match(requests[0].postDataBuffer().toString("latin1"), /name="file"; filename="invoice\.pdf"\r\nContent-Type: application\/pdf/);

  // A click takes one word; typing replaces it.
  await word(page, "120").click();
  assert.equal(await field(page).inputValue(), "120");
  await field(page).fill("130");
  // Tab: the next word, caret at its start; Shift+Tab: back, caret at the end.
  await page.keyboard.press("Tab");
  assert.equal(await field(page).inputValue(), "EUR");
  assert.deepEqual(await caretOf(page), [0, 0]);
  await page.keyboard.press("Shift+Tab");
  assert.equal(await field(page).inputValue(), "130");
  assert.deepEqual(await caretOf(page), [3, 3]);
  // The right arrow at the end goes on (across the line's end, to the next line's first word).
  await page.keyboard.press("ArrowRight");
  assert.equal(await field(page).inputValue(), "EUR");
  await page.keyboard.press("End");
  await page.keyboard.press("ArrowRight");
  assert.equal(await field(page).inputValue(), "Paid");
  // Backspace at the start of a line's first word does nothing; the left arrow goes back.
  await page.keyboard.press("Home");
  await page.keyboard.press("Backspace");
  assert.equal(await field(page).inputValue(), "Paid");
  await page.keyboard.press("ArrowLeft");
  assert.equal(await field(page).inputValue(), "EUR");
  await page.keyboard.press("Escape");
  await field(page).waitFor({ state: "detached" });
  // The changed word shows its new text in its box.
  await word(page, "130").waitFor();
  await dock.getByRole("button", { name: "Save 1 change" }).waitFor();

  // A double-click takes the whole line, and only that line.
  await word(page, "Invoice").dblclick();
  assert.equal(await field(page).inputValue(), "Invoice total 130 EUR");
  await page.keyboard.press("Enter");

  // A drag across words takes them as one phrase.
  const from = await word(page, "Paid").boundingBox();
  const to = await word(page, "3").boundingBox();
  await page.mouse.move(from.x + 3, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 8 });
  await page.mouse.up();
  assert.equal(await field(page).inputValue(), "Paid on 3");
  await page.keyboard.press("Escape");

  // Backspace at the start of a later word joins it to the one before, without a blank.
  await word(page, "March").click();
  await page.keyboard.press("Home");
  await page.keyboard.press("Backspace");
  assert.equal(await field(page).inputValue(), "3March");
  assert.deepEqual(await caretOf(page), [1, 1]);
  await field(page).fill("4 April");
  await page.keyboard.press("Enter");
  await dock.getByRole("button", { name: "Save 3 changes" }).click();

  // The new revision closes the view; the saved file holds the new words.
  await dock.waitFor({ state: "detached" });
  const saved = join(host.dir, "retyped.pdf");
  host.queueDialogAnswers(saved);
  await page.getByRole("button", { name: "Save as…" }).click();
  await page.getByRole("button", { name: "Saved ✓" }).waitFor();
  const text = execFileSync("pdftotext", ["-raw", saved, "-"], { encoding: "utf8" });
  assert.match(text, /130/);
  assert.match(text, /4 April/);
});

test("a layout without words shows the scan note; a service that is down or answers nonsense shows the failure", async (t) => {
  const { page, host } = await harness.open(t, { sessionToken: "ada-token" });
  const { path } = await invoice(host, "scan.pdf");
  const answers = [{ pages: [{ width: 612, words: [] }], fonts: {} }, "down", "{broken", { pages: [{ width: 612, words: [{ text: "a", x0: 1, x1: 2, top: 1, bottom: 2, size: 1, font: "Nowhere" }] }], fonts: {} }];
  await fakeService(page, host, () => answers[0]);
  const dock = await openRetype(page, host, path, "scan.pdf");
  await dock.getByText("This looks like a scanned PDF with no text layer. Run OCR PDF first, or use Edit & annotate to add text on top.").waitFor();
  assert.equal(await page.locator(".rt-word").count(), 0);

  for (let i = 1; i < answers.length; i++) {
    answers.shift();
    // Back to the markup half and again to retyping reads the layout again.
    await dock.getByRole("radio", { name: "Add & mark up" }).or(dock.getByRole("button", { name: "Add & mark up" })).first().click();
    await dock.getByRole("radio", { name: "Retype text" }).or(dock.getByRole("button", { name: "Retype text" })).first().click();
    await dock.getByText("Could not read the text in this PDF.").waitFor();
    assert.equal(await page.locator(".rt-word").count(), 0);
  }
});

test("signed out, the dock asks for an account; offline, it says editing needs the cloud", async (t) => {
  const signedOut = await harness.open(t);
  const { path } = await invoice(signedOut.host, "plain.pdf");
  const dock = await openRetype(signedOut.page, signedOut.host, path, "plain.pdf");
  await dock.getByText("Editing existing text runs in the Quillet cloud and needs your account.").waitFor();
  await dock.getByRole("button", { name: "Sign in" }).click();
  await signedOut.page.getByRole("dialog", { name: "Sign in" }).waitFor();

  const offline = await harness.open(t, { sessionToken: "ada-token", online: false });
  const second = await invoice(offline.host, "plain.pdf");
  const requests = await fakeService(offline.page, offline.host, () => second.layout);
  const offlineDock = await openRetype(offline.page, offline.host, second.path, "plain.pdf");
  await offlineDock.getByText("You're offline. Editing existing text needs the Quillet cloud.").waitFor();
  assert.equal(requests.length, 0);
  // Back online, the layout is read and the words are boxed.
  await offline.host.emit("network-changed", true);
  await word(offline.page, "Invoice").waitFor();
});
