// The home screen in Chromium: recent files with thumbnails and stars, the two layouts, opening
// files, the tool list and the Drive place, over the fake host's settings file and real PDFs.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, describe, test } from "node:test";
import { productConfigPath } from "../support/paths.mjs";
import { copyCorpus, createHomePages, needsCorpus, writeSettingsFile } from "./support/home-page.mjs";

const pages = createHomePages();
after(() => pages.close());

const HOUR = 3_600_000;

async function waitUntil(check, timeout = 5000) {
  const end = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > end) throw new Error("the condition did not come true in time");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function storedSettings(host) {
  return JSON.parse(await readFile(host.settingsFile, "utf8"));
}

/** Three recent files: a damaged one first, then a good one, then one whose file is gone. */
async function seedRecents(host, extra = {}) {
  const files = await copyCorpus(host, "tracemonkey_truncated.pdf", "tracemonkey.pdf");
  const now = Date.now();
  // An hour ago, but never before midnight: the list says "Today" for this one.
  const earlierToday = Math.max(now - HOUR, new Date(now).setHours(0, 0, 1, 0));
  const recents = [
    { path: files["tracemonkey_truncated.pdf"], name: "tracemonkey_truncated.pdf", size: 1000, openedAt: earlierToday },
    { path: files["tracemonkey.pdf"], name: "tracemonkey.pdf", size: 1_572_864, openedAt: now - 30 * HOUR },
    { path: join(host.dir, "gone", "moved-away.pdf"), name: "moved-away.pdf", size: 1536, openedAt: now - 200 * HOUR },
  ];
  await writeSettingsFile(host, { recents, keepMe: "untouched", ...extra });
  return files;
}

const thumbOf = (page, name) => page.getByRole("button", { name: `Open ${name}`, exact: true });
const readsOf = (host, path) => host.calls.filter((call) => call.command === "read_file" && call.args.path === path).length;

describe("recent files", () => {
  test("show thumbnails made one at a time; a damaged file keeps the page icon for the rest of the run", needsCorpus, async (t) => {
    const { page, host, pageErrors } = await pages.open(t, { beforeLoad: (host) => seedRecents(host) });
    const rows = page.locator("table.home-table tbody tr");
    await rows.nth(2).waitFor();
    assert.equal(await rows.count(), 3);
    assert.deepEqual(await page.locator("table.home-table thead th").allInnerTexts(), ["", "Name", "Opened", "Size", ""]);

    // The damaged file is first in the queue, so once the good one has its image, the damaged one is done.
    const good = thumbOf(page, "tracemonkey.pdf").locator("img");
    await good.waitFor({ timeout: 15000 });
    assert.match(await good.getAttribute("src"), /^data:image\/jpeg;base64,/);
    assert.equal(await thumbOf(page, "tracemonkey_truncated.pdf").locator("img").count(), 0);
    assert.equal(await thumbOf(page, "tracemonkey_truncated.pdf").locator("svg").count(), 1);
    assert.equal(await thumbOf(page, "moved-away.pdf").locator("img").count(), 0);

    // Dates, sizes and folder hints as the list writes them.
    const firstRow = await rows.nth(0).innerText();
    assert.match(firstRow, /Today, \d\d:\d\d/);
    assert.match(await rows.nth(2).innerText(), /gone[\s\S]*2 KB/);
    assert.match(await rows.nth(1).innerText(), /files[\s\S]*1\.5 MB/);

    // Leaving the list and coming back reuses the run's thumbnails: no file is read twice.
    const seen = readsOf(host, join(host.dir, "files", "tracemonkey.pdf"));
    assert.equal(seen, 1);
    await page.getByRole("button", { name: /^All tools/ }).click();
    await page.getByRole("button", { name: /^Recent/ }).click();
    await good.waitFor();
    assert.equal(readsOf(host, join(host.dir, "files", "tracemonkey.pdf")), 1);
    assert.equal(readsOf(host, join(host.dir, "files", "tracemonkey_truncated.pdf")), 1);
    assert.deepEqual(pageErrors, []);
  });

  test("stars and unstars, lists starred files under Starred, and Clear keeps only starred ones", needsCorpus, async (t) => {
    const { page, host } = await pages.open(t, { beforeLoad: (host) => seedRecents(host) });
    const star = page.getByRole("button", { name: "Star tracemonkey.pdf", exact: true });
    await star.waitFor();
    assert.equal(await star.getAttribute("aria-pressed"), "false");
    assert.equal(await star.getAttribute("title"), "Star this file");
    await star.click();

    const unstar = page.getByRole("button", { name: "Unstar tracemonkey.pdf", exact: true });
    await unstar.waitFor();
    assert.equal(await unstar.getAttribute("aria-pressed"), "true");
    assert.equal(await unstar.getAttribute("title"), "Remove star");
    assert.equal(await unstar.innerText(), "★");
    let stored = await storedSettings(host);
    assert.deepEqual(stored.recents.map((file) => file.starred === true), [false, true, false]);
    assert.equal(stored.keepMe, "untouched");
    assert.match(await page.getByRole("button", { name: /^Starred/ }).innerText(), /Starred\s*1/);

    await page.getByRole("button", { name: /^Starred/ }).click();
    await page.getByRole("heading", { name: "Starred" }).waitFor();
    assert.deepEqual(await page.locator(".home-table__file").allInnerTexts(), ["tracemonkey.pdf"]);
    assert.equal(await page.getByRole("button", { name: "Clear" }).count(), 0);

    await page.getByRole("button", { name: /^Recent/ }).click();
    await page.getByRole("button", { name: "Clear" }).click();
    await page.waitForFunction(() => document.querySelectorAll("table.home-table tbody tr").length === 1);
    stored = await storedSettings(host);
    assert.deepEqual(stored.recents.map((file) => file.name), ["tracemonkey.pdf"]);

    await page.getByRole("button", { name: "Unstar tracemonkey.pdf", exact: true }).click();
    await page.getByRole("button", { name: /^Starred/ }).click();
    await page.getByText("Star a file in Recent to keep it here.").waitFor();
  });

  test("the chosen layout is stored and comes back after a reload", needsCorpus, async (t) => {
    const { page, host } = await pages.open(t, { beforeLoad: (host) => seedRecents(host) });
    const layouts = page.getByRole("group", { name: "How to show files" });
    await layouts.getByRole("button", { name: "List" }).waitFor();
    assert.equal(await layouts.getByRole("button", { name: "List" }).getAttribute("aria-pressed"), "true");

    await layouts.getByRole("button", { name: "Grid" }).click();
    const cards = page.locator(".home-grid__card");
    await cards.first().waitFor();
    assert.equal(await cards.count(), 3);
    assert.equal(await cards.nth(1).getAttribute("title"), join(host.dir, "files", "tracemonkey.pdf"));
    assert.match(await cards.nth(2).innerText(), /moved-away\.pdf[\s\S]* · 2 KB/);
    await waitUntil(async () => (await storedSettings(host)).recentView === "grid");

    await page.reload();
    await page.locator(".home-grid__card").first().waitFor();
    assert.equal(await layouts.getByRole("button", { name: "Grid" }).getAttribute("aria-pressed"), "true");
    assert.equal(await page.locator("table.home-table").count(), 0);
  });

  test("the file search is trimmed and ignores case", needsCorpus, async (t) => {
    const { page } = await pages.open(t, { beforeLoad: (host) => seedRecents(host) });
    const search = page.getByRole("searchbox", { name: "Search files" });
    await search.fill("  MOVED ");
    await page.waitForFunction(() => document.querySelectorAll("table.home-table tbody tr").length === 1);
    assert.deepEqual(await page.locator(".home-table__file").allInnerTexts(), ["moved-away.pdf"]);
    await search.fill("nothing like it");
    await page.getByText("No recent file matches that.").waitFor();
  });

  test("with nothing stored, the list invites a first file", async (t) => {
    const { page } = await pages.open(t);
    await page.getByText("Open a PDF and it will be waiting here next time.").waitFor();
    assert.equal(await page.getByRole("button", { name: "Clear" }).count(), 0);
    assert.match(await page.getByRole("button", { name: /^Recent/ }).innerText(), /^Recent$/);
  });
});

describe("opening files", () => {
  test("“Open a PDF” opens the chosen file and records it first among the recent files", needsCorpus, async (t) => {
    let files;
    const { page, host } = await pages.open(t, { beforeLoad: async (host) => (files = await seedRecents(host)) });
    const chosen = (await copyCorpus(host, "issue1350.pdf"))["issue1350.pdf"];
    host.queueDialogAnswers(chosen);
    await page.getByRole("button", { name: "Open a PDF" }).click();
    await page.locator("#document-name").waitFor();
    assert.equal(await page.locator("#document-name").innerText(), "issue1350.pdf");
    const dialog = host.calls.find((call) => call.command === "shell.open_dialog");
    assert.deepEqual(dialog.args, { multiple: false, directory: false, filters: [{ name: "PDF", extensions: ["pdf"] }] });

    // The store records the file once the open has finished.
    await waitUntil(async () => (await storedSettings(host)).recents?.[0]?.path === chosen);
    const stored = await storedSettings(host);
    assert.equal(stored.recents[0].name, "issue1350.pdf");
    assert.ok(stored.recents[0].size > 0);
    assert.equal(stored.recents.length, 4);

    await page.getByRole("button", { name: "Home", exact: true }).click();
    await page.locator(".home-table__file").first().waitFor();
    assert.deepEqual((await page.locator(".home-table__file").allInnerTexts()).slice(0, 2), ["issue1350.pdf", "tracemonkey_truncated.pdf"]);
    assert.ok(files);
  });

  test("a cancelled dialog opens nothing", async (t) => {
    const { page, host } = await pages.open(t);
    host.queueDialogAnswers(null);
    await page.getByRole("button", { name: "Open a PDF" }).click();
    await host.waitForCommand("shell.open_dialog");
    await page.waitForTimeout(200);
    assert.equal(await page.locator("#document-name").count(), 0);
    assert.equal(host.commands().includes("read_file"), false);
  });

  test("a recent file whose path is gone shows the host’s sentence and opens nothing", needsCorpus, async (t) => {
    const { page, host } = await pages.open(t, { beforeLoad: (host) => seedRecents(host) });
    await page.locator(".home-table__name", { hasText: "moved-away.pdf" }).click();
    const alert = page.getByRole("alert");
    await alert.waitFor();
    assert.equal(await alert.innerText(), "Could not read the file.");
    assert.equal(await page.locator("#document-name").count(), 0);
    // Nothing was recorded for a file that could not be read.
    assert.deepEqual((await storedSettings(host)).recents.map((file) => file.name), ["tracemonkey_truncated.pdf", "tracemonkey.pdf", "moved-away.pdf"]);
  });

  test("a damaged file shows the store’s error, is still recorded, and never gets a thumbnail", needsCorpus, async (t) => {
    const { page, host } = await pages.open(t);
    const files = await copyCorpus(host, "not_a_pdf.pdf", "rotation.pdf");
    host.queueDialogAnswers(files["not_a_pdf.pdf"]);
    await page.getByRole("button", { name: "Open a PDF" }).click();
    const alert = page.getByRole("alert");
    await alert.waitFor();
    assert.equal(await alert.innerText(), "Could not open this PDF.");
    await thumbOf(page, "not_a_pdf.pdf").waitFor();
    assert.equal((await storedSettings(host)).recents[0].path, files["not_a_pdf.pdf"]);

    // A good file opened next is queued behind the damaged one: once it has its image, the
    // damaged file's attempt is over.
    host.queueDialogAnswers(files["rotation.pdf"]);
    await page.getByRole("button", { name: "Open a PDF" }).click();
    await page.locator("#document-name").waitFor();
    await page.getByRole("button", { name: "Home", exact: true }).click();
    await thumbOf(page, "rotation.pdf").locator("img").waitFor({ timeout: 15000 });
    assert.equal(await thumbOf(page, "not_a_pdf.pdf").locator("img").count(), 0);
    assert.equal(await page.getByRole("alert").count(), 0);
  });
});

describe("tools on the home screen", () => {
  test("quick tools follow the tools used, and start tools through the frame", async (t) => {
    const { page } = await pages.open(t, { beforeLoad: (host) => writeSettingsFile(host, { toolRecents: ["crop-pdf", "no-such-tool"] }) });
    const card = page.getByRole("region", { name: "Tools you use" });
    await card.getByText("Crop PDF").waitFor();
    assert.deepEqual(await card.locator(".home-quick__name").allInnerTexts(), ["Crop PDF", "Merge PDF"]);
    assert.match(await card.locator(".home-quick__tool").first().innerText(), /Trim margins or keep a region\.[\s\S]*Use now/);
    await card.locator(".home-quick__tool").nth(1).click();
    assert.deepEqual(await page.evaluate(() => window.__homeHarness.started), ["merge-pdf"]);

    await card.getByRole("button", { name: "All 37 tools →" }).click();
    await page.getByRole("searchbox", { name: "Search tools" }).waitFor();
  });

  test("All tools: 37 tools by category, searched untrimmed in name and blurb, filtered by where they run", async (t) => {
    const { page } = await pages.open(t);
    const nav = page.getByRole("button", { name: /^All tools/ });
    assert.match(await nav.innerText(), /All tools\s*37/);
    await nav.click();
    const search = page.getByRole("searchbox", { name: "Search tools" });
    assert.equal(await search.getAttribute("placeholder"), "Search 37 tools");
    assert.equal(await page.locator(".home-tool").count(), 37);
    assert.deepEqual(await page.locator(".home-tools__heading").allInnerTexts(), ["ORGANIZE", "CREATE", "READ", "CONVERT", "OPTIMIZE", "EDIT & SIGN", "SECURE"]);

    const names = () => page.locator(".home-tool__name").allInnerTexts();
    await search.fill("extract");
    await page.waitForFunction(() => document.querySelectorAll(".home-tool").length === 3);
    assert.deepEqual(await names(), ["Extract pages", "PDF to Excel", "PDF to Text"]);
    assert.deepEqual(await page.locator(".home-tools__heading").allInnerTexts(), ["ORGANIZE", "CONVERT"]);

    await page.getByRole("button", { name: "Free", exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll(".home-tool").length === 1);
    assert.deepEqual(await names(), ["Extract pages"]);
    assert.equal(await page.locator(".home-tool__tag").innerText(), "Free");

    await page.getByRole("button", { name: "Sign-in", exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll(".home-tool").length === 2);
    assert.deepEqual(await page.locator(".home-tool__tag").allInnerTexts(), ["Sign-in", "Sign-in"]);

    // Untrimmed: " ocr " needs a space before "ocr", which "OCR PDF" at the start of its name lacks.
    await page.getByRole("button", { name: "All", exact: true }).click();
    await search.fill(" ocr ");
    await page.getByText("No tool matches that.").waitFor();
    await search.fill("ocr");
    await page.waitForFunction(() => document.querySelectorAll(".home-tool").length === 1);
    assert.deepEqual(await names(), ["OCR PDF"]);

    await search.fill("images");
    await page.locator(".home-tool").first().click();
    assert.deepEqual(await page.evaluate(() => window.__homeHarness.actions), ["images-to-pdf:page-tool"]);
    await page.getByRole("button", { name: /Add images/ }).waitFor();
  });

  test("the Drive place says it needs sign-in; its web page opens in the browser", async (t) => {
    const { page, host } = await pages.open(t);
    const card = page.getByRole("region", { name: "Drive" });
    await card.getByText("Sign in to see the PDFs in your Drive.").waitFor();
    await card.getByRole("button", { name: "All files →" }).click();
    await page.getByRole("heading", { name: "Your Drive" }).waitFor();
    await page.getByRole("button", { name: "All files →" }).click();
    await host.waitForCommand("open_url");
    const { websiteUrl } = JSON.parse(await readFile(productConfigPath, "utf8"));
    assert.deepEqual(host.calls.find((call) => call.command === "open_url").args, { url: `${websiteUrl.replace(/\/+$/, "")}/files` });
  });
});
