// The system file dialogs behind shell.open_dialog and shell.save_dialog, answered the
// way a user would with the keyboard (GTK's own dialogs: portals are off in tests).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { copyFileSync, mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { corpusDir, launchApp, needsCorpus } from "./lib/app.mjs";
import { tinyPdf } from "./lib/tiny-pdf.mjs";

const ipc = `
  const [command, args, done] = arguments;
  fetch("/__ipc/" + command, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(args) })
    .then(async (r) => done({ status: r.status, body: await r.text() }), (e) => done({ error: String(e) }));
`;

describe("file dialogs", () => {
  let app;
  // Asynchronous, so that the page's pending request keeps going while xdotool waits.
  const xdotool = async (...args) =>
    (await promisify(execFile)("xdotool", args, { env: app.home.env, timeout: 20000 })).stdout;
  // Opens the dialog from the page and answers it with `keys` once it shows.
  async function answer(command, args, title, keys) {
    const reply = app.session.executeAsync(ipc, command, args);
    const dialog = (await xdotool("search", "--sync", "--onlyvisible", "--name", `^${title}$`)).trim().split("\n")[0];
    await xdotool("windowactivate", "--sync", dialog);
    for (const step of keys) {
      if (step.type) await xdotool("type", "--delay", "20", step.type);
      else if (step.confirm) await answerConfirmation(dialog, step.confirm);
      else await xdotool("key", step.key);
      await new Promise((r) => setTimeout(r, 200));
    }
    const { status, body } = await reply;
    assert.equal(status, 200);
    return JSON.parse(body);
  }

  // The replace confirmation is a window of its own: wait until it has the focus.
  async function answerConfirmation(dialog, key) {
    const deadline = Date.now() + 10000;
    while ((await xdotool("getactivewindow")).trim() === dialog) {
      if (Date.now() > deadline) throw new Error("no confirmation appeared");
      await new Promise((r) => setTimeout(r, 100));
    }
    await xdotool("key", key);
  }

  before(async () => {
    app = await launchApp();
  });
  after(() => app?.quit());

  test("open gives the chosen path", needsCorpus, async () => {
    const pdf = path.join(app.home.work, "Chosen File.pdf");
    copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), pdf);
    const args = { multiple: false, directory: false, filters: [{ name: "PDF", extensions: ["pdf"] }] };
    const chosen = await answer("shell.open_dialog", args, "Open", [
      { key: "ctrl+l" }, { type: pdf }, { key: "Delete" }, { key: "Return" },
    ]);
    assert.equal(chosen, pdf);
  });

  test("open with several allowed gives a list", async () => {
    const pdf = path.join(app.home.work, "Chosen File.pdf");
    const chosen = await answer("shell.open_dialog", { multiple: true }, "Open", [
      { key: "ctrl+l" }, { type: pdf }, { key: "Delete" }, { key: "Return" },
    ]);
    assert.deepEqual(chosen, [pdf]);
  });

  test("a folder can be picked", async () => {
    const folder = path.join(app.home.work, "picked folder");
    mkdirSync(folder, { recursive: true });
    const chosen = await answer("shell.open_dialog", { directory: true }, "Choose a folder", [
      { key: "ctrl+l" }, { type: folder + "/" }, { key: "Delete" }, { key: "Return" },
    ]);
    assert.equal(chosen, folder);
  });

  test("cancelling gives null", async () => {
    assert.equal(await answer("shell.open_dialog", {}, "Open", [{ key: "Escape" }]), null);
    assert.equal(await answer("shell.save_dialog", { defaultPath: "a.pdf" }, "Save as", [{ key: "Escape" }]), null);
  });

  test("save gives the typed path, and asks before replacing a file", needsCorpus, async () => {
    const target = path.join(app.home.work, "Saved Copy.pdf");
    const filters = [{ name: "PDF", extensions: ["pdf"] }];
    const fresh = await answer("shell.save_dialog", { defaultPath: "Saved Copy.pdf", filters }, "Save as", [
      { key: "ctrl+a" }, { type: target }, { key: "Delete" }, { key: "Return" },
    ]);
    assert.equal(fresh, target);

    copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), target);
    const replaced = await answer("shell.save_dialog", { defaultPath: "Saved Copy.pdf", filters }, "Save as", [
      { key: "ctrl+a" }, { type: target }, { key: "Delete" }, { key: "Return" }, { confirm: "alt+r" },
    ]);
    assert.equal(replaced, target);
  });

  test("a folder whose name is not UTF-8: the save dialog starts there and gives back the path in text form", async () => {
    const folder = Buffer.concat([Buffer.from(`${app.home.work}/`), Buffer.from("Archiv \u00c4rger", "latin1")]);
    mkdirSync(folder);
    writeFileSync(Buffer.concat([folder, Buffer.from("/R\u00e9sum\u00e9.pdf", "latin1")]), tinyPdf(1));
    // The host's text form: each byte that is not UTF-8 as NUL and two hex digits.
    const folderText = `${app.home.work}/Archiv \u0000c4rger`;
    const filters = [{ name: "PDF", extensions: ["pdf"] }];
    const chosen = await answer("shell.save_dialog", { defaultPath: `${folderText}/Kopie.pdf`, filters }, "Save as", [
      { key: "Return" },
    ]);
    assert.equal(chosen, `${folderText}/Kopie.pdf`);
  });
});
