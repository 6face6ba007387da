// File names as users have them: names that are not UTF-8 (Latin-1 names from old archives
// and network shares), which must open and save as the very files they name.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { launchApp, makeHome, secondLaunch } from "./lib/app.mjs";
import { waitForActiveDocument } from "./lib/documents.mjs";
import { tinyPdf } from "./lib/tiny-pdf.mjs";

const bytes = (...parts) => Buffer.concat(parts.map((part) => (typeof part === "string" ? Buffer.from(part) : part)));
const latin1 = (text) => Buffer.from(text, "latin1");

test("a PDF whose name is not UTF-8 opens from the command line and a second launch, and saves beside itself", async () => {
  const home = makeHome();
  // ".../work/Archiv Ärger/Résumé.pdf" and ".../Café.pdf", in Latin-1.
  const folder = bytes(home.work, "/", latin1("Archiv \u00c4rger"));
  mkdirSync(folder);
  const first = bytes(folder, "/", latin1("R\u00e9sum\u00e9.pdf"));
  const second = bytes(folder, "/", latin1("Caf\u00e9.pdf"));
  writeFileSync(first, tinyPdf(2));
  writeFileSync(second, tinyPdf(3));

  const app = await launchApp({ home, byteArgs: [first] });
  try {
    const opened = await waitForActiveDocument(app.session, "R\uFFFDsum\uFFFD.pdf");
    assert.equal(opened.pages, 2);
    const [received] = await app.session.execute("return window.__quilletTest.receivedPaths()");
    assert.equal(
      await app.session.execute("return window.__quilletTest.host.displayPath(arguments[0])", received),
      `${home.work}/Archiv \uFFFDrger/R\uFFFDsum\uFFFD.pdf`,
    );

    // Saved beside it under a name made from the one received: the host writes the real bytes.
    const saved = await app.session.executeAsync(`
      const [source, done] = arguments;
      const { host } = window.__quilletTest;
      const cut = source.lastIndexOf("/") + 1;
      const target = source.slice(0, cut) + "Kopie " + source.slice(cut);
      host.readFile(source).then((pdf) => host.writeBytes(target, pdf)).then(() => done(true), (e) => done(String(e)));
    `, received);
    assert.equal(saved, true);
    assert.deepEqual(readFileSync(bytes(folder, "/", latin1("Kopie R\u00e9sum\u00e9.pdf"))), tinyPdf(2));
    const names = readdirSync(folder, { encoding: "buffer" }).map((name) => name.toString("latin1")).sort();
    assert.deepEqual(names, ["Caf\u00e9.pdf", "Kopie R\u00e9sum\u00e9.pdf", "R\u00e9sum\u00e9.pdf"]);

    // A second launch hands the running copy another such file.
    assert.equal(await secondLaunch(home, [second]), 0);
    assert.equal((await waitForActiveDocument(app.session, "Caf\uFFFD.pdf")).pages, 3);
    const paths = await app.session.execute("return window.__quilletTest.receivedPaths()");
    assert.equal(paths.length, 2);
    const folderOf = (path) => path.slice(0, path.lastIndexOf("/"));
    assert.equal(folderOf(paths[1]), folderOf(received));
  } finally {
    await app.quit();
  }
});
