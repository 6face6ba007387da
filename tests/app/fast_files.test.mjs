// File bytes through the web-process extension: the bridge uses it when it is there, moves
// every byte, keeps the commands' sentences, never leaves a save half-done, and falls back
// to the plain scheme when the extension is left out.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createHash, randomBytes } from "node:crypto";
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { launchApp } from "./lib/app.mjs";

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// Runs in the page: records what each IPC request carried, reads `from` through the
// bridge, checks the bytes can be transferred (as PDF.js does), writes them to `to`, and
// answers the digest of what it read with the record.
const bridgeRoundTrip = `
  const [from, to, done] = arguments;
  const seen = [];
  const realFetch = window.fetch;
  window.fetch = async (input, init = {}) => {
    const response = await realFetch(input, init);
    const headers = new Headers(init.headers);
    const body = init.body;
    seen.push({
      command: String(input).split("/__ipc/")[1].split("?")[0],
      via: headers.get("X-Quillet-Bytes-Via"),
      sent: typeof body === "string" ? body.length : body ? body.byteLength : 0,
      answer: response.headers.get("Content-Type"),
    });
    return response;
  };
  (async () => {
    try {
      const bytes = await window.__quilletTest.host.readFile(from);
      const digest = Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)), (b) => b.toString(16).padStart(2, "0")).join("");
      await window.__quilletTest.host.writeBytes(to, bytes);
      const length = bytes.length;
      structuredClone(bytes.buffer, { transfer: [bytes.buffer] });
      return { length, digest, transferred: bytes.buffer.byteLength === 0, seen };
    } finally {
      window.fetch = realFetch;
    }
  })().then(done, (e) => done("error: " + e));
`;

function bigFile(folder, name, megabytes) {
  const file = path.join(folder, name);
  const bytes = randomBytes(megabytes * 1024 * 1024);
  writeFileSync(file, bytes);
  return { file, bytes };
}

test("the bridge moves a 30 MB file through the extension, byte for byte", async () => {
  const app = await launchApp();
  try {
    const { file, bytes } = bigFile(app.home.work, "big source.pdf", 30);
    const target = path.join(app.home.work, "big copy.pdf");
    const channel = await app.session.execute(`
      const frame = document.createElement("iframe");
      frame.srcdoc = "<p>inner</p>";
      document.body.append(frame);
      return new Promise((resolve) => frame.addEventListener("load", () => {
        const inner = typeof frame.contentWindow.__quilletFiles;
        frame.remove();
        resolve({ top: Object.keys(window.__quilletFiles ?? {}), inner });
      }));
    `);
    assert.deepEqual(channel, { top: ["read", "write"], inner: "undefined" }, "only the top document has the channel");

    const result = await app.session.executeAsync(bridgeRoundTrip, file, target);
    assert.equal(typeof result, "object", String(result));
    assert.deepEqual({ length: result.length, digest: result.digest }, { length: bytes.length, digest: sha256(bytes) });
    assert.equal(result.transferred, true, "the buffer read can be handed to a worker");
    // The scheme carried names and tokens only; the bytes went the other way. (The app's own
    // calls meanwhile, such as its update check, are not this test's.)
    const fileCalls = result.seen.filter(({ command }) => command === "read_file" || command === "write_file");
    assert.deepEqual(
      fileCalls.map(({ command, via, answer }) => [command, via, answer]),
      [
        ["read_file", "descriptor", "application/json"],
        ["write_file", "descriptor", "application/json"],
        ["write_file", "descriptor", "application/json"],
      ],
    );
    assert.ok(result.seen.every(({ sent }) => sent < 1024), JSON.stringify(result.seen));
    assert.equal(sha256(readFileSync(target)), sha256(bytes));

    // An empty file goes both ways too.
    writeFileSync(path.join(app.home.work, "empty.pdf"), "");
    const empty = await app.session.executeAsync(
      `
      const [dir, done] = arguments;
      const host = window.__quilletTest.host;
      host.readFile(dir + "/empty.pdf")
        .then((bytes) => host.writeBytes(dir + "/empty copy.pdf", bytes).then(() => bytes.length))
        .then(done, (e) => done("error: " + e));
    `,
      app.home.work,
    );
    assert.equal(empty, 0);
    assert.equal(readFileSync(path.join(app.home.work, "empty copy.pdf")).length, 0);
    assert.deepEqual(readdirSync(app.home.work).sort(), ["big copy.pdf", "big source.pdf", "empty copy.pdf", "empty.pdf"]);
  } finally {
    await app.quit();
  }
});

test("through the extension, failures keep the commands' sentences", async () => {
  const app = await launchApp();
  try {
    mkdirSync(path.join(app.home.work, "folder.pdf"));
    const errors = await app.session.executeAsync(
      `
      const [dir, done] = arguments;
      const host = window.__quilletTest.host;
      const outcome = (promise) => promise.then(() => "no error", (e) => e);
      Promise.all([
        outcome(host.readFile(dir + "/missing.pdf")),
        outcome(host.readFile(dir + "/folder.pdf")),
        outcome(host.writeBytes(dir + "/no folder/x.pdf", new Uint8Array([1, 2]))),
        outcome(host.writeBytes(dir + "/folder.pdf", new Uint8Array([1, 2]))),
      ]).then(done, (e) => done(String(e)));
    `,
      app.home.work,
    );
    assert.deepEqual(errors, [
      "Could not read the file.",
      "Could not read the file.",
      "Could not save the file.",
      "Could not save the file.",
    ]);
    assert.deepEqual(readdirSync(app.home.work), ["folder.pdf"]);
  } finally {
    await app.quit();
  }
});

test("a save that does not complete leaves the old file and no temporary file", async () => {
  const app = await launchApp();
  try {
    const keep = path.join(app.home.work, "keep.pdf");
    writeFileSync(keep, "original");
    const outcomes = await app.session.executeAsync(
      `
      const [keep, done] = arguments;
      const call = async (command, args) => {
        const res = await fetch("/__ipc/" + command, {
          method: "POST",
          headers: { "Content-Type": "application/json", "X-Quillet-Bytes-Via": "descriptor" },
          body: JSON.stringify(args),
        });
        return [res.status, await res.json()];
      };
      const outcome = (promise) => promise.then((v) => ["resolved", v], (e) => ["rejected", String(e)]);
      const files = window.__quilletFiles;
      (async () => {
        const result = {};
        // The extension stops after 5 of the 10 bytes announced.
        let [, staged] = await call("write_file", { path: keep });
        result.partWritten = await outcome(files.write(staged.token, new Uint8Array(5)));
        result.partCommit = await call("write_file", { path: keep, token: staged.token, size: 10 });
        // A token the host never gave.
        result.forgedWrite = await outcome(files.write("f".repeat(64), new Uint8Array(3)));
        result.forgedCommit = await call("write_file", { path: keep, token: "f".repeat(64), size: 3 });
        // A read token is no key to a save, and is spent by the attempt.
        const [, read] = await call("read_file", { path: keep });
        result.readTokenWrite = await outcome(files.write(read.token, new Uint8Array(3)));
        result.readTokenAgain = await outcome(files.read(read.token).then((b) => b.byteLength));
        // A token used twice.
        [, staged] = await call("write_file", { path: keep });
        result.firstWrite = await outcome(files.write(staged.token, new Uint8Array(4)));
        result.secondWrite = await outcome(files.write(staged.token, new Uint8Array(4)));
        result.lateCommit = await call("write_file", { path: keep, token: staged.token, size: 4 });
        return result;
      })().then(done, (e) => done("error: " + e));
    `,
      keep,
    );
    assert.deepEqual(outcomes, {
      partWritten: ["resolved", 5],
      partCommit: [500, "Could not save the file."],
      forgedWrite: ["rejected", "Could not save the file."],
      forgedCommit: [500, "Could not save the file."],
      readTokenWrite: ["rejected", "Could not save the file."],
      readTokenAgain: ["rejected", "Could not read the file."],
      firstWrite: ["resolved", 4],
      secondWrite: ["rejected", "Could not save the file."],
      lateCommit: [500, "Could not save the file."],
    });
    assert.equal(readFileSync(keep, "utf8"), "original");
    assert.deepEqual(readdirSync(app.home.work), ["keep.pdf"]);

    // A save staged and written but never committed: its temporary file goes with the page.
    const staged = await app.session.executeAsync(
      `
      const [keep, done] = arguments;
      fetch("/__ipc/write_file", {
        method: "POST",
        headers: { "Content-Type": "application/json", "X-Quillet-Bytes-Via": "descriptor" },
        body: JSON.stringify({ path: keep }),
      }).then((res) => res.json()).then((t) => window.__quilletFiles.write(t.token, new Uint8Array(8))).then(done, (e) => done(String(e)));
    `,
      keep,
    );
    assert.equal(staged, 8);
    assert.equal(readdirSync(app.home.work).length, 2, "the staged file exists until the page goes");
    await app.session.execute("location.reload()");
    await app.session.waitFor("return document.readyState === 'complete' && !!document.querySelector('#root > *')");
    assert.deepEqual(readdirSync(app.home.work), ["keep.pdf"]);
    assert.equal(readFileSync(keep, "utf8"), "original");
  } finally {
    await app.quit();
  }
});

test("without the extension the bridge falls back to the plain scheme", async () => {
  const app = await launchApp({ args: ["--no-fast-files"] });
  try {
    assert.equal(await app.session.execute("return typeof window.__quilletFiles"), "undefined");
    const { file, bytes } = bigFile(app.home.work, "source.pdf", 8);
    const target = path.join(app.home.work, "copy.pdf");
    const result = await app.session.executeAsync(bridgeRoundTrip, file, target);
    assert.equal(typeof result, "object", String(result));
    assert.deepEqual({ length: result.length, digest: result.digest }, { length: bytes.length, digest: sha256(bytes) });
    assert.equal(result.transferred, true);
    assert.deepEqual(
      result.seen.map(({ command, via, answer }) => [command, via, answer]),
      [
        ["read_file", null, "application/octet-stream"],
        ["write_file", null, "application/json"],
      ],
    );
    assert.equal(result.seen[1].sent, bytes.length);
    assert.equal(sha256(readFileSync(target)), sha256(bytes));
  } finally {
    await app.quit();
  }
});
