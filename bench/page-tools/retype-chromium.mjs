#!/usr/bin/env node
// Retype text in Chromium (the real frame, viewer and dock with the test host), the figures a
// user feels, with the service's answer played by the bench:
//   layout: the words of tracemonkey_500pages.pdf as MuPDF's structured text gives them
//           (`mutool draw -F stext`, timed), turned into the edit layout; its size as JSON;
//   open:   "Retype text" pressed → the word boxes of page 1 show (answer, fonts, overlay);
//   crowd:  a page of 1,000,000 words: "Retype text" → the page's outlines drawn, then a click
//           on a word → its edit field, and a typed key → the field's new value.
//
//   node bench/page-tools/retype-chromium.mjs [--runs N]
//
// Builds the interface into a temp folder first (QUILLET_E2E_DIST=<folder> uses a build).
// Needs ui/node_modules, /usr/bin/chromium, mutool and ../shared/corpus beside the repository.
import { execFileSync, spawnSync } from "node:child_process";
import { createServer } from "node:http";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { PDFDocument, StandardFonts } from "../../ui/node_modules/pdf-lib/cjs/index.js";
import { corpusDir } from "../../ui/e2e/support/corpus.mjs";
import { uiRoot } from "../../ui/e2e/support/paths.mjs";

const runsAt = process.argv.indexOf("--runs");
const RUNS = runsAt > 0 ? Math.max(1, Number(process.argv[runsAt + 1]) || 3) : 3;
const crowdAt = process.argv.indexOf("--crowd");
const CROWD = crowdAt > 0 ? Math.max(1000, Number(process.argv[crowdAt + 1]) || 1_000_000) : 1_000_000;
const ONLY_CROWD = process.argv.includes("--only-crowd");
const FILE = "tracemonkey_500pages.pdf";
if (!existsSync(join(corpusDir, FILE))) {
  console.log(`skipped: ${FILE} is not in ${corpusDir}`);
  process.exit(0);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${Math.round(value)} ms`;

/** MuPDF's structured text as an edit layout: words split at blanks, boxes from the glyph quads. */
function stextLayout(xml) {
  const pages = [];
  const fonts = {};
  let page = null;
  let word = null;
  let font = { name: "", size: 0 };
  const finish = () => {
    if (word && word.text !== "") page.words.push(word);
    word = null;
  };
  for (const match of xml.matchAll(/<page [^>]*width="([\d.]+)"|<font name="([^"]*)" size="([\d.]+)"|<char quad="([^"]+)"[^>]*?(?:color="(#[0-9a-f]{6})")?[^>]*c="([^"]*)"|<\/line>/g)) {
    if (match[1]) {
      if (page) finish();
      page = { width: Number(match[1]), words: [] };
      pages.push(page);
    } else if (match[2] !== undefined) {
      font = { name: match[2], size: Number(match[3]) };
      fonts[font.name] ??= { loadable: false, bold: /bold|medi/i.test(font.name), italic: /ital/i.test(font.name) };
    } else if (match[4]) {
      const q = match[4].split(" ").map(Number);
      const text = match[6].replace(/&amp;/g, "&").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'");
      if (text === " ") {
        finish();
        continue;
      }
      const [x0, x1, top, bottom] = [Math.min(q[0], q[4]), Math.max(q[2], q[6]), Math.min(q[1], q[3]), Math.max(q[5], q[7])];
      if (!word) word = { text: "", x0, x1, top, bottom, size: font.size, color: match[5] ?? "#000000", font: font.name };
      word.text += text;
      word.x1 = Math.max(word.x1, x1);
      word.top = Math.min(word.top, top);
      word.bottom = Math.max(word.bottom, bottom);
    } else {
      finish();
    }
  }
  if (page) finish();
  return { pages, fonts };
}

/** One page of `count` small words in rows, as a layout, and the one-page PDF it belongs to. */
async function crowdedPage(count) {
  const words = [];
  for (let i = 0; i < count; i++) {
    const x0 = (i % 1000) * 0.6;
    const top = Math.floor(i / 1000) * 0.79;
    words.push({ text: `w${i}`, x0, x1: x0 + 0.5, top, bottom: top + 0.7, size: 0.7, color: "#000000", font: "F" });
  }
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  doc.addPage([612, 792]).drawText("A page with a million words in its layout", { x: 72, y: 720, size: 12, font });
  return { bytes: await doc.save(), layout: { pages: [{ width: 612, words }], fonts: { F: { loadable: false, bold: false, italic: false } } } };
}

const stextStart = performance.now();
const xml = execFileSync("mutool", ["draw", "-q", "-F", "stext", "-o", "-", join(corpusDir, FILE)], { maxBuffer: 2 ** 31, encoding: "utf8" });
const stextMs = performance.now() - stextStart;
const layout = stextLayout(xml);
const layoutJson = JSON.stringify(layout);
const wordCount = layout.pages.reduce((sum, page) => sum + page.words.length, 0);

let builtDist = "";
if (!process.env.QUILLET_E2E_DIST) {
  builtDist = mkdtempSync(join(tmpdir(), "quillet-bench-dist-"));
  const vite = join(uiRoot, "node_modules", "vite", "bin", "vite.js");
  const build = spawnSync(process.execPath, [vite, "build", "--outDir", builtDist, "--emptyOutDir", "--logLevel", "warn"], { cwd: uiRoot, stdio: "inherit" });
  if (build.status !== 0) process.exit(build.status ?? 1);
  process.env.QUILLET_E2E_DIST = builtDist;
}
const { createHarness } = await import("../../ui/e2e/support/app.mjs");

// The service, played by a local HTTP server: the session, and the layout of the moment.
let answer = "{}";
const api = createServer((request, response) => {
  const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type", "Access-Control-Allow-Methods": "GET, POST" };
  request.resume();
  request.on("end", () => {
    if (request.method === "OPTIONS") return response.writeHead(204, cors).end();
    const json = (status, body) => response.writeHead(status, { ...cors, "Content-Type": "application/json" }).end(body);
    if (request.url === "/api/auth/me") return json(200, JSON.stringify({ email: "bench@example.com" }));
    if (request.url === "/api/convert/edit-layout") return json(200, answer);
    return json(404, JSON.stringify({ message: "Not found." }));
  });
});
await new Promise((resolve) => api.listen(0, "127.0.0.1", resolve));
const apiOrigin = `http://127.0.0.1:${api.address().port}`;

async function openRetype(harness, name, bytesOrPath, answerJson) {
  answer = answerJson;
  const cleanups = [];
  const { page, host } = await harness.open(
    { after: (fn) => cleanups.push(fn) },
    {
      sessionToken: "bench",
      beforeLoad: async (host) => {
        mkdirSync(dirname(host.settingsFile), { recursive: true });
        writeFileSync(host.settingsFile, JSON.stringify({ apiBaseUrl: `${apiOrigin}/api`, websiteUrl: apiOrigin }));
      },
    },
  );
  const file = join(host.dir, name);
  if (typeof bytesOrPath === "string") copyFileSync(bytesOrPath, file);
  else writeFileSync(file, bytesOrPath);
  await page.locator(".account-area__badge").waitFor({ timeout: 30000 });
  await host.emit("open-file", file);
  await page.locator(".page-viewer canvas[aria-label='Page 1']").waitFor({ timeout: 120000 });
  await page.getByRole("button", { name: "Edit PDF" }).first().click();
  const dock = page.getByRole("complementary", { name: "Edit PDF" });
  return { page, dock, close: async () => { for (const fn of cleanups.reverse()) await fn(); } };
}

const harness = createHarness({ connectSources: () => [apiOrigin] });
const openTimes = [];
const crowd = { outlines: [], field: [], key: [], jsonBytes: 0 };
try {
  for (let run = 0; run < (ONLY_CROWD ? 0 : RUNS); run++) {
    const { page, dock, close } = await openRetype(harness, FILE, join(corpusDir, FILE), layoutJson);
    const started = await page.evaluate(() => performance.now());
    await dock.getByRole("button", { name: "Retype text" }).click();
    await page.locator(".rt-overlay .rt-word").first().waitFor({ timeout: 120000 });
    openTimes.push((await page.evaluate(() => performance.now())) - started);
    await close();
  }

  const { bytes, layout: crowded } = await crowdedPage(CROWD);
  const crowdedJson = JSON.stringify(crowded);
  crowd.jsonBytes = crowdedJson.length;
  for (let run = 0; run < RUNS; run++) {
    const { page, dock, close } = await openRetype(harness, "crowded.pdf", bytes, crowdedJson);
    page.on("crash", () => console.log("the page crashed"));
    page.on("console", (message) => message.type() === "error" && console.log(message.text()));
    const started = await page.evaluate(() => performance.now());
    await dock.getByRole("button", { name: "Retype text" }).click();
    await page.locator(".rt-overlay canvas.rt-outlines").waitFor({ timeout: 120000 });
    crowd.outlines.push((await page.evaluate(() => performance.now())) - started);
    const surface = await page.locator(".rt-overlay").boundingBox();
    const clickAt = await page.evaluate(() => performance.now());
    // A word in the middle of the words.
    const rowsDown = (Math.ceil(CROWD / 1000) * 0.79) / 792 / 2;
    await page.mouse.click(surface.x + surface.width * 0.5 + 0.3, surface.y + surface.height * rowsDown + 0.3);
    await page.getByRole("textbox", { name: "Edit text" }).waitFor();
    crowd.field.push((await page.evaluate(() => performance.now())) - clickAt);
    const keyAt = await page.evaluate(() => performance.now());
    await page.keyboard.press("End");
    await page.keyboard.type("Z");
    await page.waitForFunction(() => document.querySelector('input[aria-label="Edit text"]')?.value.endsWith("Z"));
    crowd.key.push((await page.evaluate(() => performance.now())) - keyAt);
    await close();
  }
} finally {
  await harness.close();
  api.close();
  if (builtDist) rmSync(builtDist, { recursive: true, force: true });
}

console.log(`layout of ${FILE}: mutool stext ${ms(stextMs)}, ${layout.pages.length} pages, ${wordCount} words, ${(layoutJson.length / 1e6).toFixed(1)} MB of JSON`);
console.log(`open: "Retype text" → page 1's word boxes, median of ${RUNS}: ${ms(median(openTimes))} (${openTimes.map(ms).join(", ")})`);
console.log(`crowd (${CROWD} words on one page, ${(crowd.jsonBytes / 1e6).toFixed(1)} MB): outlines ${ms(median(crowd.outlines))}, click → field ${ms(median(crowd.field))}, key → value ${ms(median(crowd.key))}`);
