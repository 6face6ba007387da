// Fill & sign in the real app: a signature drawn with the pointer in WebKit, placed on the page,
// saved through the system's save dialog; opened again, the signature is on the page and the
// pad offers it once more.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { PDFDocument, StandardFonts, rgb } from "../../ui/node_modules/pdf-lib/cjs/index.js";
import { launchApp, makeHome } from "./lib/app.mjs";
import { findElement } from "./lib/elements.mjs";
import { popplerGrey } from "./lib/page-pixels.mjs";

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
const saveAsButton = `[...document.querySelectorAll(".viewer-toolbar__button")].find((b) => b.textContent === "Save as…")`;
const railTool = (name) => `[...document.querySelectorAll(".tool-rail__tool")].find((b) => b.textContent.includes(${JSON.stringify(name)}))`;
const dockButton = (name) => `[...document.querySelectorAll(".mk-editor__dock button")].find((b) => b.textContent.trim() === ${JSON.stringify(name)})`;

/** Pointer input through WebDriver's actions: WebKit delivers it as a user's mouse. */
async function pointer(session, element, steps) {
  // Offsets from an element are measured from the centre of its visible part; null: the viewport.
  const origin = element === null ? "viewport" : { [ELEMENT]: element };
  const actions = [];
  for (const step of steps) {
    if (step === "down") actions.push({ type: "pointerDown", button: 0 });
    else if (step === "up") actions.push({ type: "pointerUp", button: 0 });
    else actions.push({ type: "pointerMove", origin, x: Math.round(step[0]), y: Math.round(step[1]), duration: 20 });
  }
  await session.command("POST", "/actions", { actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }] });
  await session.command("DELETE", "/actions");
}

/**
 * Inked pixels of poppler's drawing inside a box given as fractions of the page. The pad's
 * pen is thin once the signature is shrunk onto the page, hence the fine drawing.
 */
function inkIn(file, box) {
  const { width, height, pixels } = popplerGrey(file, 1, 1224);
  let dark = 0;
  for (let y = Math.floor(box.top * height); y < Math.ceil(box.bottom * height); y++) {
    for (let x = Math.floor(box.left * width); x < Math.ceil(box.right * width); x++) if (pixels[y * width + x] < 180) dark++;
  }
  return dark;
}

describe("signing in the real app", () => {
  const home = makeHome();
  const letter = path.join(home.work, "letter.pdf");
  const signed = path.join(home.work, "signed.pdf");
  let app;
  const xdotool = (...args) => execFileSync("xdotool", args, { env: home.env, timeout: 15000 }).toString();

  before(async () => {
    const doc = await PDFDocument.create();
    const font = await doc.embedFont(StandardFonts.Helvetica);
    doc.addPage([612, 792]).drawText("Please sign below", { x: 72, y: 720, size: 12, font, color: rgb(0.6, 0.6, 0.6) });
    writeFileSync(letter, await doc.save());
  });
  after(async () => {
    await app?.session.close().catch(() => {});
    await home.remove();
  });

  const open = async (file) => {
    app = await launchApp({ home, args: [file] });
    await app.session.waitFor(`const c = document.querySelector('.page-viewer canvas[aria-label="Page 1"]'); return !!(c && c.width > 0)`, { timeout: 30000 });
  };

  test("a drawn signature is placed, saved, on the page when reopened, and on the pad again", async () => {
    await open(letter);
    const { session } = app;
    await session.execute(`${railTool("Fill & sign")}.click()`);
    await session.waitFor(`return !!document.querySelector(".mk-pad__canvas")`);

    // A stroke across the pad, drawn by WebKit's own pointer events.
    const pad = await findElement(session, ".mk-pad__canvas");
    await pointer(session, pad, [[-100, 20], "down", [-50, -20], [0, 25], [50, -20], [100, 20], "up"]);
    const settings = path.join(home.config, "com.quillet.pdf", "client.json");
    const stored = await (async () => {
      for (let tries = 0; tries < 100; tries++) {
        const value = existsSync(settings) ? JSON.parse(readFileSync(settings, "utf8")).signature : undefined;
        if (value) return value;
        await new Promise((r) => setTimeout(r, 100));
      }
      return undefined;
    })();
    assert.match(String(stored), /^data:image\/png;base64,/);

    // Placed by a click whose point becomes the signature's top-left corner: 0.3 across, and
    // halfway down or as far as the window shows the page.
    const [left, top, w, h, shownHeight] = await session.execute(
      `const r = document.querySelector('.mk-overlay[data-overlay-page="0"]').getBoundingClientRect(); return [r.left, r.top, r.width, r.height, window.innerHeight];`,
    );
    const ny = Math.min(0.5, (shownHeight - 150 - top) / h);
    await pointer(session, null, [[left + 0.3 * w, top + ny * h], "down", "up"]);
    await session.waitFor(`return !!document.querySelector(".mk-rect--image")`);
    await session.execute(`${dockButton("Save changes")}.click()`);
    await session.waitFor(`return !document.querySelector(".mk-editor")`, { timeout: 30000 });

    await session.waitFor(`return !!${saveAsButton}`);
    await session.execute(`${saveAsButton}.click()`);
    const dialog = xdotool("search", "--sync", "--onlyvisible", "--name", "^Save as$").trim().split("\n")[0];
    xdotool("windowactivate", "--sync", dialog);
    for (const step of [{ key: "ctrl+a" }, { type: signed }, { key: "Delete" }, { key: "Return" }]) {
      if (step.type) xdotool("type", "--delay", "20", step.type);
      else xdotool("key", step.key);
      await new Promise((r) => setTimeout(r, 200));
    }
    const deadline = Date.now() + 20000;
    while (!existsSync(signed) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
    assert.ok(existsSync(signed), "the signed file was written");

    const box = { left: 0.3, top: ny, right: 0.3 + 0.26, bottom: ny + 0.26 * (612 / 792) * 0.42 };
    assert.ok(inkIn(signed, box) > 20, "the signature's ink is where it was placed");
    assert.equal(inkIn(letter, box), 0);
    await session.close();

    // Opened again in a new run: the page shows the ink, and the pad starts with the signature.
    await open(signed);
    const shown = await app.session.execute(`
      const c = document.querySelector('.page-viewer canvas[aria-label="Page 1"]');
      const data = c.getContext("2d").getImageData(Math.round(${box.left} * c.width), Math.round(${box.top} * c.height),
        Math.round(0.26 * c.width), Math.round(${box.bottom - box.top} * c.height)).data;
      let dark = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] < 180 && data[i + 1] < 180 && data[i + 2] < 180) dark++;
      return dark;`);
    assert.ok(shown > 20, `dark pixels in the shown page: ${shown}`);
    await app.session.execute(`${railTool("Fill & sign")}.click()`);
    const inked = await app.session.waitFor(`
      const c = document.querySelector(".mk-pad__canvas");
      if (!c) return null;
      const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 3; i < data.length; i += 4) if (data[i] > 0) n++;
      return n > 50 ? n : null;`);
    assert.ok(inked > 50);
  });
});
