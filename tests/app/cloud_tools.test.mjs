// The cloud tools in the real app against the real service: an Office file turned into a PDF
// that opens as a new document, a queued conversion in the dock with its progress on the button
// and the system's save dialog, and Ask with page citations that scroll the viewer.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFile, execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { promisify } from "node:util";
import { launchApp, makeHome } from "./lib/app.mjs";
import { waitForActiveDocument } from "./lib/documents.mjs";
import { buttonWithText, click, typeInto, waitForElement } from "./lib/elements.mjs";
import { serviceBinary, startService } from "./lib/service.mjs";
import { clickButtonHolding, pointAppAt, signInThroughDialog } from "./lib/signed-in.mjs";
import { textPdf } from "./lib/tiny-pdf.mjs";

const needsService = { skip: existsSync(serviceBinary) ? false : `the service is not built (${serviceBinary})` };
const EMAIL = "clerk@example.org";
const PASSWORD = "correct horse battery";


/** Makes a recorder the desktop's default application for these types: it notes each path it is given. */
function fakeDefaultApp(home, mimeTypes) {
  const log = path.join(home.work, "opened.txt");
  const script = path.join(home.work, "fake-opener.sh");
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`, { mode: 0o755 });
  const apps = path.join(home.data, "applications");
  mkdirSync(apps, { recursive: true });
  writeFileSync(
    path.join(apps, "fake-opener.desktop"),
    `[Desktop Entry]\nType=Application\nName=Fake opener\nExec=${script} %f\nMimeType=${mimeTypes.join(";")};\n`,
  );
  writeFileSync(path.join(home.config, "mimeapps.list"), `[Default Applications]\n${mimeTypes.map((type) => `${type}=fake-opener.desktop`).join("\n")}\n`);
  return () => (existsSync(log) ? readFileSync(log, "utf8").split("\n").filter(Boolean) : []);
}

// A dialog that waits for a conversion can take a while to show: LibreOffice starts cold.
const xdotool = async (home, ...args) => (await promisify(execFile)("xdotool", args, { env: home.env, timeout: 180000 })).stdout;
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Answers the system's file dialog titled `title` with a typed path, as a user would. */
async function answerFileDialog(home, title, filePath) {
  const dialog = (await xdotool(home, "search", "--sync", "--onlyvisible", "--name", `^${title}$`)).trim().split("\n")[0];
  await xdotool(home, "windowactivate", "--sync", dialog);
  for (const step of [title === "Open" ? ["key", "ctrl+l"] : ["key", "ctrl+a"], ["type", "--delay", "20", filePath], ["key", "Delete"], ["key", "Return"]]) {
    await xdotool(home, ...step);
    await pause(200);
  }
}



function startFromRail(session, name) {
  return session.execute(
    `const tool = [...document.querySelectorAll(".tool-rail__tool")].find((b) => b.querySelector(".tool-rail__name")?.textContent === arguments[0]);
     tool.click();`,
    name,
  );
}

/** Notes every text the dock's primary button shows, from now on, in `window.__runTexts`. */
function recordRunButton(session, dockName) {
  return session.execute(
    `const button = document.querySelector('aside[aria-label="' + arguments[0] + '"] .tk-primary');
     const texts = (window.__runTexts = [button.textContent]);
     new MutationObserver(() => { if (texts.at(-1) !== button.textContent) texts.push(button.textContent); })
       .observe(button, { subtree: true, childList: true, characterData: true });`,
    dockName,
  );
}

/** A .docx holding one paragraph, written with nothing but the zip format's own tools. */
function writeDocx(file, paragraph) {
  const documentXml = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:r><w:t>${paragraph}</w:t></w:r></w:p></w:body></w:document>`;
  const parts = {
    "[Content_Types].xml": `<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>`,
    "_rels/.rels": `<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>`,
    "word/document.xml": documentXml,
  };
  const script = "import json, sys, zipfile\nparts = json.load(sys.stdin)\nwith zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n    [z.writestr(name, text) for name, text in parts.items()]\n";
  execFileSync("python3", ["-c", script, file], { input: JSON.stringify(parts) });
}

describe("cloud tools in the real app", needsService, () => {
  let service;
  before(async () => {
    service = await startService();
    service.addUser(EMAIL, PASSWORD);
  });
  after(() => service?.stop());

  test("a Word file becomes a PDF that opens as a new document", async () => {
    const home = makeHome();
    pointAppAt(home, service.origin);
    const docx = path.join(home.work, "harbour.notes.docx");
    writeDocx(docx, "Ferries leave the harbour at dawn");
    const app = await launchApp({ home });
    try {
      await signInThroughDialog(app.session, EMAIL, PASSWORD);
      await clickButtonHolding(app.session, "nav[aria-label=Home]", "All tools");
      await clickButtonHolding(app.session, 'section[aria-label="All tools"]', "Word to PDF");
      const picked = answerFileDialog(home, "Open", docx);
      await clickButtonHolding(app.session, ".cloud-page", "Choose a Word file");
      await picked;
      await app.session.waitFor(`return document.querySelector(".cloud-page__name")?.textContent === "harbour.notes.docx" || null;`);
      await click(app.session, await buttonWithText(app.session, ".cloud-page", "Word to PDF"));
      const opened = await waitForActiveDocument(app.session, "harbour.notes.pdf", { timeout: 90000 });
      const base64 = await app.session.execute(
        `const bytes = window.__quilletTest.engine.bytesOf(arguments[0]); let s = ""; for (const b of bytes) s += String.fromCharCode(b); return btoa(s);`,
        opened.id,
      );
      const pdf = path.join(home.work, "converted.pdf");
      writeFileSync(pdf, Buffer.from(base64, "base64"));
      assert.match(execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" }), /Ferries leave the harbour at dawn/);
      assert.equal(existsSync(path.join(home.work, "harbour.notes.pdf")), false, "nothing was written to disk");
    } finally {
      await app.quit();
    }
  });

  test("a queued conversion in the dock: Queued…, Converting…, the save dialog, and the file opened", async () => {
    const home = makeHome();
    pointAppAt(home, service.origin);
    const openedPaths = fakeDefaultApp(home, ["application/vnd.openxmlformats-officedocument.wordprocessingml.document"]);
    const scan = path.join(home.work, "Minutes.pdf");
    writeFileSync(scan, textPdf(["Harbour board minutes", "Second page of the minutes"]));
    const app = await launchApp({ home, args: [scan] });
    try {
      await waitForActiveDocument(app.session, "Minutes.pdf");
      await signInThroughDialog(app.session, EMAIL, PASSWORD);
      // A conversion through LibreOffice takes seconds: long enough for a poll to find it started.
      await startFromRail(app.session, "PDF to Word");
      await waitForElement(app.session, 'aside[aria-label="PDF to Word"] .tk-primary');
      await recordRunButton(app.session, "PDF to Word");
      const target = path.join(home.work, "saved", "minutes-word.docx");
      mkdirSync(path.dirname(target), { recursive: true });
      const saved = answerFileDialog(home, "Save as", target);
      await click(app.session, await buttonWithText(app.session, 'aside[aria-label="PDF to Word"]', "Convert"));
      await saved;
      await app.session.waitFor(`return document.querySelector('aside[aria-label="PDF to Word"] .tk-note--ok')?.textContent === "Saved as minutes-word.docx and opened." || null;`, { timeout: 90000 });
      const texts = await app.session.execute("return window.__runTexts");
      assert.deepEqual(texts.slice(0, 3), ["Convert", "Uploading…", "Queued…"]);
      assert.ok(texts.includes("Converting…"), texts.join(" → "));
      const documentXml = execFileSync("python3", ["-c", "import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read('word/document.xml').decode())", target], { encoding: "utf8" });
      assert.match(documentXml, /Harbour/);
      const deadline = Date.now() + 10000;
      while (openedPaths().length === 0 && Date.now() < deadline) await pause(100);
      assert.deepEqual(openedPaths(), [target]);
    } finally {
      await app.quit();
    }
  });

  test("Ask answers with page citations that scroll the viewer", async () => {
    const home = makeHome();
    pointAppAt(home, service.origin);
    const file = path.join(home.work, "harbour.pdf");
    writeFileSync(
      file,
      textPdf([
        "The lighthouse keeper logs the weather every morning",
        "Gulls nest on the northern cliffs in spring",
        "Invoices are paid within thirty days of delivery to the harbour office",
        "The harbour office closes at noon on Saturdays",
      ]),
    );
    const app = await launchApp({ home, args: [file] });
    try {
      await waitForActiveDocument(app.session, "harbour.pdf");
      await signInThroughDialog(app.session, EMAIL, PASSWORD);
      await startFromRail(app.session, "Ask this PDF");
      const box = await waitForElement(app.session, 'aside[aria-label="Ask this PDF"] textarea');
      await typeInto(app.session, box, "When are invoices paid to the harbour office?");
      await click(app.session, await buttonWithText(app.session, 'aside[aria-label="Ask this PDF"]', "Ask"));
      const cites = await app.session.waitFor(
        `const buttons = [...document.querySelectorAll('aside[aria-label="Ask this PDF"] .ask-result__cites button')];
         return buttons.length ? buttons.map((b) => b.textContent) : null;`,
        { timeout: 90000 },
      );
      assert.ok(cites.includes("Page 3"), cites.join(", "));
      await click(app.session, await buttonWithText(app.session, 'aside[aria-label="Ask this PDF"] .ask-result__cites', "Page 3"));
      // The viewer says which page it shows: the cited one.
      await app.session.waitFor(`return /^3\\s*\\/\\s*4$/.test(document.querySelector(".viewer-toolbar__pages")?.textContent.trim() ?? "") || null;`, {
        timeout: 15000,
      });
    } finally {
      await app.quit();
    }
  });
});
