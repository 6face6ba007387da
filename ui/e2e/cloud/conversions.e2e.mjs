// The cloud tools in Chromium, in the whole app: the conversion docks, the Office page and the
// Ask dock signed out, offline and signed in against the real service (started here), with the
// fake host playing the save dialog and the system's opener.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdir, readFile, writeFile } from "node:fs/promises";
import { dirname, join } from "node:path";
import { after, before, describe, test } from "node:test";
import { PDFDocument, StandardFonts } from "pdf-lib";
import { SERVICE_SKIP_NOTE, serviceBuilt, startService } from "../../testing/quillet-service.mjs";
import { createHarness } from "../support/app.mjs";

const PASSWORD = "correct horse battery";
let service;

const harness = createHarness({ connectSources: () => (service ? [service.origin] : []) });
after(() => harness.close());

if (!serviceBuilt) console.log(`# cloud tool browser tests against the service ${SERVICE_SKIP_NOTE}`);

/** A PDF with one line of text per page, written into the host's folder. */
export async function writeTextPdf(host, name, lines) {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const line of lines) doc.addPage([420, 300]).drawText(line, { x: 30, y: 240, size: 12, font });
  const path = join(host.dir, name);
  await writeFile(path, await doc.save());
  return path;
}

async function openPdf(page, host, path, name) {
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  await host.emit("open-file", path);
  await page.getByRole("tab", { name, exact: true, selected: true }).waitFor({ timeout: 30000 });
}

const rail = (page) => page.getByRole("navigation", { name: "Tool rail" });
const startFromRail = (page, name) => rail(page).locator(".tool-rail__tool", { hasText: name }).first().click();
async function startFromHome(page, name) {
  await page.getByRole("navigation", { name: "Home" }).getByRole("button", { name: /All tools/ }).click();
  await page.getByRole("region", { name: "All tools" }).getByRole("button", { name: new RegExp(name) }).click();
}
const dockOf = (page, name) => page.getByRole("complementary", { name });

async function pointAtService(host) {
  await mkdir(dirname(host.settingsFile), { recursive: true });
  await writeFile(host.settingsFile, JSON.stringify({ apiBaseUrl: service.apiBaseUrl, websiteUrl: service.origin }));
}

/** A session token for the account, as a sign-in would have stored it. */
async function tokenFor(email) {
  const response = await fetch(`${service.apiBaseUrl}/auth/desktop/login`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email, password: PASSWORD }),
  });
  const body = await response.json();
  assert.ok(body.token, `signed in as ${email}`);
  return body.token;
}

async function openSignedIn(t, options = {}) {
  const opened = await harness.open(t, { ...options, sessionToken: await tokenFor("ada@example.com"), beforeLoad: pointAtService });
  await opened.page.locator(".account-area__badge").waitFor();
  return opened;
}

/** Records every text the button shows from now on, in `window.__buttonTexts`. */
async function recordButtonTexts(button) {
  await button.evaluate((element) => {
    const texts = (window.__buttonTexts = [element.textContent]);
    new MutationObserver(() => {
      if (texts.at(-1) !== element.textContent) texts.push(element.textContent);
    }).observe(element, { subtree: true, childList: true, characterData: true });
  });
}

/** The service's conversion and Ask requests that reached the network from the page. */
function cloudRequests(page) {
  const paths = [];
  page.on("request", (request) => {
    const path = new URL(request.url()).pathname;
    if (/\/api\/(convert|ai)\//.test(path)) paths.push(`${request.method()} ${path}`);
  });
  return paths;
}

test("signed out, each cloud dock and the Office page ask for an account, and Sign in opens the dialog", async (t) => {
  const { page, host } = await harness.open(t);
  await openPdf(page, host, await writeTextPdf(host, "plain.pdf", ["Hello"]), "plain.pdf");
  const cases = [
    ["PDF to Word", "PDF to Word", "This tool runs in the Quillet cloud, so it needs your account."],
    ["Unlock PDF", "Unlock PDF", "This tool runs in the Quillet cloud, so it needs your account."],
    ["Ask this PDF", "Ask this PDF", "Ask runs in the Quillet cloud, so it needs your account."],
  ];
  for (const [tool, title, line] of cases) {
    await startFromRail(page, tool);
    const dock = dockOf(page, title);
    await dock.getByText(line).waitFor();
    await dock.getByRole("button", { name: "Sign in" }).click();
    const dialog = page.getByRole("dialog", { name: "Sign in" });
    await dialog.waitFor();
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });
    await dock.getByRole("button", { name: "Close" }).click();
  }

  await page.getByRole("tab", { name: "Home" }).click();
  await startFromHome(page, "Word to PDF");
  await page.getByRole("heading", { name: "Word to PDF", level: 1 }).waitFor();
  await page.getByText("This tool runs in the Quillet cloud and needs your account.").waitFor();
  assert.equal(await page.getByRole("button", { name: /Choose a Word file/ }).count(), 0);
});

describe("signed in to the real service", { skip: !serviceBuilt && SERVICE_SKIP_NOTE }, () => {
  before(async () => {
    service = await startService();
    service.addUser("ada@example.com", PASSWORD, "Ada Lovelace");
  });
  after(() => service?.stop());

  test("offline, the docks and the Office page warn and keep their run buttons off", async (t) => {
    const { page, host } = await openSignedIn(t, { online: false });
    await openPdf(page, host, await writeTextPdf(host, "plain.pdf", ["Hello"]), "plain.pdf");

    await startFromRail(page, "OCR PDF");
    const dock = dockOf(page, "OCR PDF");
    await dock.getByText("Runs in the Quillet cloud.").waitFor();
    await dock.getByText("You're offline. This tool runs in the Quillet cloud, so it needs an internet connection.").waitFor();
    assert.equal(await dock.getByRole("button", { name: "Make searchable" }).isDisabled(), true);
    await dock.getByRole("button", { name: "Close" }).click();

    await startFromRail(page, "Ask this PDF");
    const ask = dockOf(page, "Ask this PDF");
    await ask.getByText("You're offline. Ask runs in the Quillet cloud, so it needs a connection.").waitFor();
    await ask.getByRole("textbox", { name: "Question" }).fill("What is it?");
    assert.equal(await ask.getByRole("button", { name: "Summarise" }).isDisabled(), true);
    assert.equal(await ask.getByRole("button", { name: "Ask", exact: true }).isDisabled(), true);

    // Back online: the buttons come back without a reload.
    await host.emit("network-changed", true);
    await ask.getByRole("button", { name: "Summarise" }).and(page.locator(":enabled")).waitFor();
  });

  test("Protect with an empty password sends nothing; Unlock starts with the password the document was opened with", async (t) => {
    const { page, host } = await openSignedIn(t);
    const sent = cloudRequests(page);
    await openPdf(page, host, await writeTextPdf(host, "plain.pdf", ["Hello"]), "plain.pdf");
    await startFromRail(page, "Protect PDF");
    const protect = dockOf(page, "Protect PDF");
    assert.equal(await protect.getByLabel("Password", { exact: true }).inputValue(), "");
    await protect.getByRole("button", { name: "Protect" }).click();
    await protect.getByRole("alert").getByText("Enter a password to protect the PDF.").waitFor();
    assert.deepEqual(sent, []);

    const plain = join(host.dir, "plain.pdf");
    const locked = join(host.dir, "locked.pdf");
    execFileSync("qpdf", ["--encrypt", "s3cret", "owner-pw", "256", "--", plain, locked]);
    await host.emit("open-file", locked);
    const prompt = page.getByRole("dialog", { name: "Password required" });
    await prompt.getByPlaceholder("Password").fill("s3cret");
    await prompt.getByRole("button", { name: "Open" }).click();
    await page.getByRole("tab", { name: "locked.pdf", exact: true, selected: true }).waitFor({ timeout: 30000 });
    await startFromRail(page, "Unlock PDF");
    const unlock = dockOf(page, "Unlock PDF");
    assert.equal(await unlock.getByLabel("Password (if the PDF has one)").inputValue(), "s3cret");
  });

  test("the Office page takes one Word file, shows its card, and Change drops it", async (t) => {
    const { page, host } = await openSignedIn(t);
    const docx = join(host.dir, "a.b.docx");
    await writeFile(docx, Buffer.alloc(1536, 1));
    await startFromHome(page, "Word to PDF");
    host.queueDialogAnswers(docx);
    await page.getByRole("button", { name: /Choose a Word file/ }).click();
    const open = host.calls.find((call) => call.command === "shell.open_dialog");
    assert.deepEqual(open?.args.filters, [{ name: "Word", extensions: ["docx"] }]);
    await page.getByText("a.b.docx").waitFor();
    await page.getByText("2 KB").waitFor();
    assert.equal(await page.getByRole("button", { name: "Word to PDF", exact: true }).isEnabled(), true);
    await page.getByRole("button", { name: "Change" }).click();
    await page.getByRole("button", { name: /Choose a Word file/ }).waitFor();
    assert.equal(await page.getByRole("button", { name: "Word to PDF", exact: true }).count(), 0);
  });
  test("a queued conversion shows its progress on the button, saves where the user says, opens the file and leaves the document alone", async (t) => {
    const { page, host } = await openSignedIn(t);
    const sent = cloudRequests(page);
    await openPdf(page, host, await writeTextPdf(host, "Minutes.PDF", ["Quarterly minutes of the harbour board"]), "Minutes.PDF");
    await startFromRail(page, "PDF to Text");
    const dock = dockOf(page, "PDF to Text");
    await recordButtonTexts(dock.getByRole("button", { name: "Extract text" }));
    const target = join(host.dir, "out", "minutes.txt");
    await mkdir(dirname(target), { recursive: true });
    host.queueDialogAnswers(target);
    await dock.getByRole("button", { name: "Extract text" }).click();
    await dock.getByText("Saved as minutes.txt and opened.").waitFor({ timeout: 60000 });

    const shown = await page.evaluate(() => window.__buttonTexts);
    assert.deepEqual(shown.filter((text) => text !== "Converting…").slice(0, 3), ["Extract text", "Uploading…", "Queued…"]);
    const save = host.calls.find((call) => call.command === "shell.save_dialog");
    assert.deepEqual(save.args, { defaultPath: "Minutes.txt", filters: [{ name: "TXT", extensions: ["txt"] }] });
    assert.match(await readFile(target, "utf8"), /harbour board/);
    assert.deepEqual(host.calls.filter((call) => call.command === "open_file").map((call) => call.args.path), [target]);
    assert.equal(sent[0], "POST /api/convert/jobs/pdf-to-text");
    assert.ok(sent.at(-1).startsWith("GET /api/convert/jobs/") && sent.at(-1).endsWith("/result"), sent.join(", "));
    assert.equal(await page.locator(".document-tab__dirty").count(), 0, "the document is not changed");

    await dock.getByRole("button", { name: "Show in folder" }).click();
    await host.waitForCommand("reveal");
    await dock.getByRole("button", { name: "Run again" }).click();
    await dock.getByRole("button", { name: "Extract text" }).waitFor();
  });

  test("a cancelled save leaves no result; a failed job shows the service's sentence", async (t) => {
    const { page, host } = await openSignedIn(t);
    await openPdf(page, host, await writeTextPdf(host, "plain.pdf", ["Hello there"]), "plain.pdf");
    await startFromRail(page, "PDF to Text");
    const dock = dockOf(page, "PDF to Text");
    host.queueDialogAnswers(null);
    await dock.getByRole("button", { name: "Extract text" }).click();
    await host.waitForCommand("shell.save_dialog");
    await dock.getByRole("button", { name: "Extract text" }).and(page.locator(":enabled")).waitFor({ timeout: 60000 });
    assert.equal(await dock.getByText(/Saved as/).count(), 0);
    assert.equal(host.calls.some((call) => call.command === "open_file"), false);

    // Unlocking with a wrong password is refused by the service with a sentence of its own.
    const plain = join(host.dir, "plain.pdf");
    const locked = join(host.dir, "locked.pdf");
    execFileSync("qpdf", ["--encrypt", "right-pw", "owner-pw", "256", "--", plain, locked]);
    await host.emit("open-file", locked);
    const prompt = page.getByRole("dialog", { name: "Password required" });
    await prompt.getByPlaceholder("Password").fill("right-pw");
    await prompt.getByRole("button", { name: "Open" }).click();
    await page.getByRole("tab", { name: "locked.pdf", exact: true, selected: true }).waitFor({ timeout: 30000 });
    await startFromRail(page, "Unlock PDF");
    const unlock = dockOf(page, "Unlock PDF");
    await unlock.getByLabel("Password (if the PDF has one)").fill("wrong-pw");
    await unlock.getByRole("button", { name: "Unlock" }).click();
    const alert = unlock.getByRole("alert");
    await alert.waitFor({ timeout: 60000 });
    assert.ok((await alert.innerText()).length > 5, "a sentence from the service");
    assert.equal(host.calls.some((call) => call.command === "shell.save_dialog" && call.args.defaultPath === "locked.pdf"), false);
  });

  test("Ask summarises and answers with page citations that scroll the viewer", async (t) => {
    const { page, host } = await openSignedIn(t);
    const lines = [
      "The lighthouse keeper logs the weather every morning.",
      "Invoices are paid within thirty days of delivery to the harbour office.",
      "The harbour office closes at noon on Saturdays.",
      "Gulls nest on the northern cliffs in spring.",
      "Ropes are coiled on the quay after each voyage.",
      "Fog horns sound twice an hour in winter.",
    ];
    await openPdf(page, host, await writeTextPdf(host, "harbour.pdf", lines), "harbour.pdf");
    await startFromRail(page, "Ask this PDF");
    const ask = dockOf(page, "Ask this PDF");
    await ask.getByText("Summarise this document, or ask it a question. Answers cite the pages they came from.").waitFor();
    const question = ask.getByRole("textbox", { name: "Question" });
    assert.equal(await question.getAttribute("placeholder"), "Ask a question about this PDF…");
    assert.equal(await ask.getByRole("button", { name: "Ask", exact: true }).isDisabled(), true, "blank question");
    await question.fill("x".repeat(600));
    assert.equal((await question.inputValue()).length, 500);

    await question.fill("When are invoices paid to the harbour office?");
    await question.press("Control+Enter");
    const answer = ask.getByRole("region", { name: "Answer" });
    await answer.waitFor({ timeout: 60000 });
    await ask.getByText("Sources").waitFor();
    const cites = answer.getByRole("button", { name: /^Page \d+$/ });
    const labels = await cites.allInnerTexts();
    assert.ok(labels.includes("Page 2"), labels.join(", "));
    assert.equal(await question.inputValue(), "When are invoices paid to the harbour office?", "the question stays");

    await answer.getByRole("button", { name: "Page 2" }).click();
    await page.waitForFunction(() => {
      const box = document.querySelector('.page-viewer .page-box[data-page="1"]');
      const scroller = document.querySelector(".page-viewer");
      return box && scroller.scrollTop > 0 && Math.abs(scroller.scrollTop - Math.min(box.offsetTop, scroller.scrollHeight - scroller.clientHeight)) < 4;
    });
    assert.equal(await answer.getByRole("button", { name: "Page 2" }).getAttribute("title"), "Go to page 2");

    await ask.getByRole("button", { name: "Summarise" }).click();
    await ask.getByRole("button", { name: "Summarise" }).and(page.locator(":enabled")).waitFor({ timeout: 60000 });
    assert.ok((await answer.locator(".ask-result__text").innerText()).length > 10, "a summary is shown");

    await question.fill("What colour is the submarine's periscope?");
    await ask.getByRole("button", { name: "Ask", exact: true }).click();
    await ask.getByText("We couldn't find that in this document.").waitFor({ timeout: 60000 });
    assert.equal(await ask.getByText("Sources").count(), 0);
  });
});
