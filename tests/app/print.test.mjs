// Printing in the real app through GTK's own print dialog, to a PDF file with the "Print to
// File" printer: the dialog starts from settings the test hands the app (honoured only with
// the automation flag), and is answered with the keyboard as a user would.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFile, execFileSync } from "node:child_process";
import { existsSync, writeFileSync } from "node:fs";
import { promisify } from "node:util";
import path from "node:path";
import { launchApp, makeHome } from "./lib/app.mjs";
import { buttonWithText, click } from "./lib/elements.mjs";
import { parsePgm } from "./lib/page-pixels.mjs";
import { halfInkPdf } from "./lib/tiny-pdf.mjs";
import { confirmPrintDialog, printToFile } from "./lib/print-dialog.mjs";

const status = `return document.querySelector(".print-status")?.textContent ?? null`;

/** The printed file's pages as pdfinfo reports them: [[width, height], ...] in points. */
function pageSizes(file) {
  const info = execFileSync("pdfinfo", ["-f", "1", "-l", "999", file]).toString();
  const pages = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
  const sizes = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/gm)].map((m) => [Number(m[1]), Number(m[2])]);
  return { pages, sizes };
}

/** Share of dark pixels in the left and right halves of a printed page. */
function inkByHalf(file, pageNumber) {
  const { width, height, pixels } = parsePgm(
    execFileSync("pdftoppm", ["-gray", "-r", "20", "-f", String(pageNumber), "-l", String(pageNumber), file]),
  );
  let left = 0;
  let right = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (pixels[y * width + x] >= 128) continue;
      if (x < width / 2) left++;
      else right++;
    }
  }
  const half = (width * height) / 2;
  return { left: left / half, right: right / half, all: (left + right) / (width * height) };
}

describe("printing", () => {
  let app;
  let output;
  const xdotool = async (...args) =>
    (await promisify(execFile)("xdotool", args, { env: app.home.env, timeout: 20000 })).stdout;

  before(async () => {
    const home = makeHome();
    output = path.join(home.work, "printed.pdf");
    printToFile(home, output);
    // Letter upright, A4 on its side, and a small page.
    const document = path.join(home.work, "Three sizes.pdf");
    writeFileSync(document, halfInkPdf([[612, 792], [842, 595], [300, 400]]));
    app = await launchApp({ home, args: [document] });
    await app.session.waitFor(`return document.querySelector('.page-viewer canvas[aria-label="Page 1"]')?.width > 0`, { timeout: 30000 });
  });
  after(() => app?.quit());

  test("three pages go to a PDF file through the dialog: upright or turned with their page, filled to fit, drawn", async () => {
    await click(app.session, await buttonWithText(app.session, ".viewer-toolbar", "Print…"));
    await app.session.waitFor(`const s = document.querySelector(".print-status"); return s && s.textContent.includes("Choosing") ? true : null`);
    await confirmPrintDialog(app.home.env);
    const done = await app.session.waitFor(
      `const t = document.querySelector(".print-status")?.textContent ?? ""; return t.startsWith("Sent") || t.startsWith("Could") ? t : null`,
      { timeout: 60000 },
    );
    assert.equal(done, "Sent 3 pages to the printer.");
    for (let tries = 0; !existsSync(output) && tries < 50; tries++) await new Promise((r) => setTimeout(r, 100));

    const { pages, sizes } = pageSizes(output);
    assert.equal(pages, 3);
    const a4 = [595.3, 841.9];
    const expected = [a4, [a4[1], a4[0]], a4];
    for (const [i, [width, height]] of sizes.entries()) {
      assert.ok(Math.abs(width - expected[i][0]) < 1 && Math.abs(height - expected[i][1]) < 1, `page ${i + 1} is ${width} x ${height}`);
    }
    for (const page of [1, 2, 3]) {
      const ink = inkByHalf(output, page);
      // Each page's left half is black: about half of the paper once the page fills it
      // (less its margins); a page not scaled up or not turned would cover far less.
      assert.ok(ink.all > 0.3 && ink.all < 0.5, `page ${page}: ${ink.all.toFixed(2)} of the paper is inked`);
      assert.ok(ink.left > 0.6 && ink.right < 0.05, `page ${page}: ink left ${ink.left.toFixed(2)}, right ${ink.right.toFixed(2)}`);
    }
  });

  test("Ctrl+P opens the dialog again; closing it prints nothing and leaves the reader as it was", async () => {
    await app.session.waitFor(`return document.querySelector(".print-status") === null`, { timeout: 10000 });
    const window = (await xdotool("search", "--sync", "--onlyvisible", "--name", "^Quillet PDF$")).trim().split("\n")[0];
    await xdotool("windowactivate", "--sync", window);
    await xdotool("key", "ctrl+p");
    const dialog = (await xdotool("search", "--sync", "--onlyvisible", "--name", "^Print$")).trim().split("\n")[0];
    await xdotool("windowactivate", "--sync", dialog);
    await new Promise((r) => setTimeout(r, 500));
    await xdotool("key", "Escape");
    await app.session.waitFor(`return document.querySelector(".print-status") === null`, { timeout: 10000 });
    // The window answers at once.
    assert.equal(await app.session.execute(`return document.querySelector(".viewer-toolbar__pages")?.textContent`), "1 / 3");
  });
});
