// File bytes through the real host: what the page reads and writes must be the file, byte for byte.
import { test } from "node:test";
import assert from "node:assert/strict";
import { randomBytes, createHash } from "node:crypto";
import { readFileSync, writeFileSync, existsSync } from "node:fs";
import path from "node:path";
import { launchApp } from "./lib/app.mjs";

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// Runs in the page: reads `from` through the host, writes the same bytes to `to`, and
// answers the digest of what it read.
const roundTrip = `
  const [from, to, done] = arguments;
  (async () => {
    const read = await fetch("/__ipc/read_file", { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify({ path: from }) });
    if (!read.ok) return "read failed: " + (await read.text());
    const bytes = new Uint8Array(await read.arrayBuffer());
    const digest = Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)), (b) => b.toString(16).padStart(2, "0")).join("");
    const args = encodeURIComponent(JSON.stringify({ path: to }));
    const write = await fetch("/__ipc/write_file?args=" + args, { method: "POST", headers: { "Content-Type": "application/octet-stream" }, body: bytes });
    if (!write.ok) return "write failed: " + (await write.text());
    return { length: bytes.length, digest };
  })().then(done, (e) => done("error: " + e));
`;

test("a 30 MB file read and written through the host keeps every byte", async () => {
  const app = await launchApp();
  try {
    const source = path.join(app.home.work, "big source.bin");
    const target = path.join(app.home.work, "big copy.bin");
    const bytes = randomBytes(30 * 1024 * 1024);
    writeFileSync(source, bytes);
    const result = await app.session.executeAsync(roundTrip, source, target);
    assert.deepEqual(result, { length: bytes.length, digest: sha256(bytes) });
    assert.ok(existsSync(target));
    assert.equal(sha256(readFileSync(target)), sha256(bytes));
  } finally {
    await app.quit();
  }
});

test("host errors reach the page as their one-sentence texts and leave files alone", async () => {
  const app = await launchApp();
  try {
    const keep = path.join(app.home.work, "keep.pdf");
    writeFileSync(keep, "original");
    const replies = await app.session.executeAsync(
      `
      const [dir, done] = arguments;
      const call = async (command, body, query = "") => {
        const res = await fetch("/__ipc/" + command + query, { method: "POST", headers: { "Content-Type": "application/json" }, body });
        return [res.status, await res.json()];
      };
      Promise.all([
        call("read_file", JSON.stringify({ path: dir + "/missing.pdf" })),
        call("write_file", JSON.stringify({ path: dir + "/no folder/x.pdf", data: [1, 2] })),
        call("write_file", JSON.stringify({ path: dir + "/keep.pdf", data: [1, 256] })),
        call("open_url", JSON.stringify({ url: "HTTPS://example.com" })),
        call("no_such_command", "{}"),
      ]).then(done, (e) => done(String(e)));
    `,
      app.home.work,
    );
    assert.deepEqual(replies[0], [500, "Could not read the file."]);
    assert.deepEqual(replies[1], [500, "Could not save the file."]);
    assert.equal(replies[2][0], 400);
    assert.match(replies[2][1], /write_file/);
    assert.deepEqual(replies[3], [500, "invalid url"]);
    assert.equal(replies[4][0], 400);
    assert.match(replies[4][1], /no_such_command/);
    assert.equal(readFileSync(keep, "utf8"), "original");
  } finally {
    await app.quit();
  }
});
