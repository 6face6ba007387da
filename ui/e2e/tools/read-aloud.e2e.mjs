// The read aloud panel in Chromium with the fake host and a stand-in synthesiser installed in
// the page (headless Chromium has no voices): blank pages skipped while the viewer follows,
// pause, stop and play again from the page reached, and a system without voices.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { PDFDocument, StandardFonts } from "pdf-lib";
import { createToolPages, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

async function openTexts(page, host, texts) {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const text of texts) {
    const p = doc.addPage([400, 500]);
    if (text) p.drawText(text, { x: 40, y: 450, size: 12, font });
  }
  const path = join(host.dir, "spoken.pdf");
  writeFileSync(path, await doc.save());
  await page.evaluate((p) => window.__tools.documents.openPath(p), path);
  await page.waitForFunction(() => window.__tools.documents.doc?.name === "spoken.pdf");
}

/** Replaces the page's speech synthesis with one that ends each utterance after `ms` (never when null). */
function installSpeech(page, { voices, ms }) {
  return page.evaluate(
    ({ voices, ms }) => {
      const log = (window.__speech = { spoken: [], calls: [] });
      let current = null;
      const fake = {
        getVoices: () => (voices ? [{ name: "stand-in", default: true }] : []),
        addEventListener() {},
        removeEventListener() {},
        speak(u) {
          log.calls.push("speak");
          log.spoken.push({ text: u.text, rate: u.rate });
          current = u;
          if (ms !== null) setTimeout(() => current === u && (current = null, u.onend?.()), ms);
        },
        pause: () => log.calls.push("pause"),
        resume: () => log.calls.push("resume"),
        cancel() {
          log.calls.push("cancel");
          const u = current;
          current = null;
          u?.onend?.();
        },
      };
      Object.defineProperty(window, "speechSynthesis", { value: fake, configurable: true });
    },
    { voices, ms },
  );
}

test("plays page after page, skipping blank ones, at the chosen speed while the viewer follows; Play then offers the page reached", async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  await installSpeech(page, { voices: true, ms: 50 });
  await openTexts(page, host, ["first page", "", "", "fourth page"]);
  await startTool(page, "read-aloud");
  const panel = page.getByRole("complementary", { name: "Read aloud" });
  await panel.getByText("Playback follows the page.").waitFor();
  assert.equal(await panel.getByText("Reading page 1 of 4.").count(), 1);
  await panel.getByRole("button", { name: "Fast" }).click();
  await panel.getByRole("button", { name: "▶ Play" }).click();
  await panel.getByRole("button", { name: "▶ Play (from page 4)" }).waitFor({ timeout: 10_000 });
  const spoken = await page.evaluate(() => window.__speech.spoken);
  assert.deepEqual(spoken, [
    { text: "first page", rate: 1.5 },
    { text: "fourth page", rate: 1.5 },
  ]);
  assert.deepEqual(await page.evaluate(() => window.__tools.shownPages), [0, 3]);
  assert.equal(await panel.getByText("Reading page 4 of 4.").count(), 1);
  assert.deepEqual(pageErrors, []);
});

test("pause, resume and stop; the close button stops speech", async (t) => {
  const { page, host } = await pages.open(t);
  await installSpeech(page, { voices: true, ms: null });
  await openTexts(page, host, ["only page"]);
  await startTool(page, "read-aloud");
  const panel = page.getByRole("complementary", { name: "Read aloud" });
  await panel.getByRole("button", { name: "▶ Play" }).click();
  await panel.getByRole("button", { name: "❚❚ Pause" }).click();
  await panel.getByRole("button", { name: "▶ Resume" }).click();
  await panel.getByRole("button", { name: "■ Stop" }).click();
  await panel.getByRole("button", { name: "▶ Play" }).waitFor();
  await panel.getByRole("button", { name: "▶ Play" }).click();
  await panel.getByRole("button", { name: "Close" }).click();
  await page.waitForFunction(() => window.__tools.shown === null);
  const calls = await page.evaluate(() => window.__speech.calls);
  assert.deepEqual(calls.filter((c) => c !== "cancel"), ["speak", "pause", "resume", "speak"]);
  assert.equal(calls.at(-1), "cancel");
});

test("a system without voices says so and offers nothing else", async (t) => {
  const { page, host } = await pages.open(t);
  await installSpeech(page, { voices: false, ms: 50 });
  await openTexts(page, host, ["text"]);
  await startTool(page, "read-aloud");
  const panel = page.getByRole("complementary", { name: "Read aloud" });
  await panel.getByText("Read aloud isn’t available on this system.").waitFor();
  assert.equal(await panel.getByRole("button").count(), 1); // the close button
});
