// Undo in the real app with earlier versions kept by the host: private files of the run, read
// back through the web-process extension, removed when the app ends, and what a crashed run
// left removed at the next start.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";
import { corpusDir, launchApp, makeHome } from "./lib/app.mjs";
import { storeState, waitForActiveDocument } from "./lib/documents.mjs";

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");
const undoButton = `document.querySelector('.viewer-toolbar button[aria-label="Undo"]')`;
const mode = (file) => statSync(file).mode & 0o777;

// Runs in the page: records which host commands went out and how their bytes travelled.
const recordCommands = `
  window.__historyCalls = [];
  const realFetch = window.fetch;
  window.fetch = (input, init = {}) => {
    window.__historyCalls.push({
      command: String(input).split("/__ipc/")[1].split("?")[0],
      via: new Headers(init.headers).get("X-Quillet-Bytes-Via"),
    });
    return realFetch(input, init);
  };`;

// Runs in the page: appends a comment after the end marker of the active document, a new
// array that loads as before, and installs it as a tool's result would be.
const changeActive = `
  const [id, note, done] = arguments;
  const bytes = window.__quilletTest.engine.bytesOf(id);
  const tail = new TextEncoder().encode(note);
  const next = new Uint8Array(bytes.length + tail.length);
  next.set(bytes);
  next.set(tail, bytes.length);
  window.__quilletTest.replaceActive(next).then(() => done(null), (e) => done(String(e)));`;

const digestOfActive = `
  const [id, done] = arguments;
  crypto.subtle.digest("SHA-256", window.__quilletTest.engine.bytesOf(id)).then((d) =>
    done(Array.from(new Uint8Array(d), (b) => b.toString(16).padStart(2, "0")).join("")));`;

test("undo brings back versions kept by the host byte for byte; the run's private files go with the app", async () => {
  const home = makeHome();
  const historyRoot = path.join(home.cache, "com.quillet.pdf", "history");
  // What a run that was killed leaves behind.
  const crashed = path.join(historyRoot, "run-crashed");
  mkdirSync(crashed, { recursive: true, mode: 0o700 });
  writeFileSync(path.join(crashed, ".lock"), "");
  writeFileSync(path.join(crashed, "0123456789abcdef0123456789abcdef"), "a document from last time");

  const paper = path.join(home.work, "paper.pdf");
  copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), paper);
  const app = await launchApp({ home, args: [paper] });
  let runFolder;
  try {
    const doc = await waitForActiveDocument(app.session, "paper.pdf");
    assert.equal(existsSync(crashed), false, "the stale run folder is gone at start");
    await app.session.execute(recordCommands);

    const versions = [readFileSync(paper)];
    for (let step = 1; step <= 3; step++) {
      const note = `\n% change ${step}\n`;
      assert.equal(await app.session.executeAsync(changeActive, doc.id, note), null);
      versions.push(Buffer.concat([versions.at(-1), Buffer.from(note)]));
    }
    assert.deepEqual((await storeState(app.session)).documents[0].pastSizes, versions.slice(0, 3).map((v) => v.length));

    // Each earlier version lands in a private file of this run.
    await app.session.waitFor(`return window.__historyCalls.filter((c) => c.command === "history_put").length >= 3`);
    const runs = readdirSync(historyRoot);
    assert.equal(runs.length, 1);
    runFolder = path.join(historyRoot, runs[0]);
    const deadline = Date.now() + 10000;
    const kept = () => readdirSync(runFolder).filter((name) => name !== ".lock");
    while (kept().length < 3 && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
    assert.equal(kept().length, 3);
    assert.equal(mode(historyRoot), 0o700);
    assert.equal(mode(runFolder), 0o700);
    for (const name of kept()) {
      assert.match(name, /^[0-9a-f]{32}$/);
      assert.equal(mode(path.join(runFolder, name)), 0o600);
    }
    const onDisk = new Set(kept().map((name) => sha256(readFileSync(path.join(runFolder, name)))));
    assert.deepEqual(onDisk, new Set(versions.slice(0, 3).map(sha256)));

    for (let back = 2; back >= 0; back--) {
      await app.session.execute(`${undoButton}.click()`);
      await app.session.waitFor(
        `return window.__quilletTest.engine.store().documents[0].pastSizes.length === ${back} && ${undoButton}.disabled === ${back === 0}`,
        { timeout: 30000 },
      );
      assert.equal(await app.session.executeAsync(digestOfActive, doc.id), sha256(versions[back]), `undo to version ${back}`);
    }
    const gets = await app.session.execute(`return window.__historyCalls.filter((c) => c.command === "history_get")`);
    assert.ok(gets.length >= 1, "versions that left memory were read back from the host");
    assert.ok(gets.every((call) => call.via === "descriptor"), "through the extension");
  } finally {
    await app.session.close().catch(() => {});
  }
  try {
    const deadline = Date.now() + 10000;
    while (runFolder && existsSync(runFolder) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
    assert.equal(runFolder && existsSync(runFolder), false, "the run's folder is removed when the app ends");
  } finally {
    await home.remove();
  }
});
