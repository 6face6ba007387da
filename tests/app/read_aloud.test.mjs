// Read aloud in the real app: the web view's own speech synthesis (Flite through GStreamer)
// reads the two pages of a document that have text, skipping a blank one between them, while
// the viewer follows (blank pages after them let the last one read reach the top of the view).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { launchApp, makeHome } from "./lib/app.mjs";
import { waitForViewerPage } from "./lib/documents.mjs";
import { textPdf } from "./lib/tiny-pdf.mjs";

const panel = `document.querySelector('aside[aria-label="Read aloud"]')`;
const panelButton = (text) => `[...${panel}.querySelectorAll("button")].find((b) => b.textContent === ${JSON.stringify(text)})`;

describe("read aloud in the real app", () => {
  let app;

  before(async () => {
    const home = makeHome();
    const file = path.join(home.work, "spoken.pdf");
    writeFileSync(file, textPdf(["Good morning. This is the first page.", "", "And this is the last page.", "", ""]));
    app = await launchApp({ home, args: [file] });
    await waitForViewerPage(app.session, 1);
  });
  after(() => app?.quit());

  test("real speech reads page 1, skips the blank page 2, reads page 3 and stops, and the viewer follows", async () => {
    await app.session.execute(`
      [...document.querySelectorAll(".tool-rail__tool")].find((b) => b.textContent.includes("Read aloud")).click();`);
    const ready = await app.session.waitFor(
      `const p = ${panel}; if (!p) return null;
       if (p.textContent.includes("isn’t available")) return "no speech";
       return ${panelButton("▶ Play")} ? "ready" : null;`,
      { timeout: 30000 },
    );
    assert.equal(ready, "ready", "the web view offers speech synthesis with a voice");

    await app.session.execute(`${panelButton("▶ Play")}.click()`);
    const seen = { reading: [], atTop: [], speaking: false };
    const started = Date.now();
    let finished = false;
    while (!finished && Date.now() - started < 120_000) {
      const now = await app.session.execute(`
        const p = ${panel};
        return {
          reading: p.querySelector(".pt-fine")?.textContent ?? "",
          speaking: window.speechSynthesis.speaking,
          // The page whose top the view shows: five pages of one size share the scroll length
          // (pages far from the view are not mounted, so they cannot be asked themselves).
          atTop: (() => {
            const scroller = document.querySelector(".page-viewer");
            return Math.round(scroller.scrollTop / (scroller.scrollHeight / 5)) + 1;
          })(),
          done: !![...p.querySelectorAll("button")].find((b) => b.textContent.startsWith("▶ Play")),
        };`);
      if (seen.reading.at(-1) !== now.reading) seen.reading.push(now.reading);
      if (seen.atTop.at(-1) !== now.atTop) seen.atTop.push(now.atTop);
      seen.speaking ||= now.speaking;
      finished = now.done;
      await new Promise((r) => setTimeout(r, 150));
    }
    const seconds = (Date.now() - started) / 1000;
    assert.ok(finished, `playback ended (after ${seconds} s: ${JSON.stringify(seen)})`);
    assert.deepEqual(seen.reading, ["Reading page 1 of 5.", "Reading page 3 of 5."]);
    // The page whose top is nearest the top of the view: the viewer followed the reading.
    // (A smooth scroll passes page 2 on its way.)
    assert.deepEqual([seen.atTop[0], seen.atTop.at(-1), Math.max(...seen.atTop)], [1, 3, 3], JSON.stringify(seen.atTop));
    assert.ok(seen.speaking, "the synthesiser was speaking");
    // Thirteen words at a few words a second, and the pause between the pages.
    assert.ok(seconds > 3, `speech took ${seconds} s`);
    assert.equal(await app.session.execute(`return !!${panelButton("▶ Play (from page 3)")}`), true);
  });
});
