// The bridge functions in a real browser, through fetch and the fake host, on real files.
import assert from "node:assert/strict";
import { chmod, mkdir, readFile, stat, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

const everyByte = Array.from({ length: 256 }, (_, i) => i);

test("bytes survive a save and a read unchanged", async (t) => {
  const { page, host } = await harness.open(t);
  const target = join(host.dir, "out", "copy.pdf");
  await mkdir(join(host.dir, "out"));
  host.queueDialogAnswers(target);
  const saved = await page.evaluate(
    (bytes) => window.__quilletTest.host.saveBytesAs(new Uint8Array(bytes), "copy.pdf"),
    everyByte,
  );
  assert.equal(saved, target);
  assert.deepEqual([...(await readFile(target))], everyByte);

  const saveCall = host.calls.find((call) => call.command === "shell.save_dialog");
  assert.deepEqual(saveCall.args, { defaultPath: "copy.pdf", filters: [{ name: "PDF", extensions: ["pdf"] }] });
  const writeCall = host.calls.find((call) => call.command === "write_file");
  assert.deepEqual(writeCall.args, { path: target });

  const back = await page.evaluate(async (path) => [...(await window.__quilletTest.host.readFile(path))], target);
  assert.deepEqual(back, everyByte);
});

test("an existing file is replaced whole and keeps its permissions", async (t) => {
  const { page, host } = await harness.open(t);
  const target = join(host.dir, "doc.pdf");
  await writeFile(target, "a much longer old content than the new one");
  await chmod(target, 0o640);
  await page.evaluate((path) => window.__quilletTest.host.writeBytes(path, new TextEncoder().encode("new")), target);
  assert.equal(await readFile(target, "utf8"), "new");
  assert.equal((await stat(target)).mode & 0o777, 0o640);
});

test("host errors reach the caller as their text", async (t) => {
  const { page, host } = await harness.open(t);
  const results = await page.evaluate(async (dir) => {
    const bridge = window.__quilletTest.host;
    const outcome = (promise) => promise.then((value) => ({ value }), (error) => ({ error, type: typeof error }));
    return {
      missing: await outcome(bridge.readFile(`${dir}/nope.pdf`)),
      noFolder: await outcome(bridge.writeBytes(`${dir}/no/such/folder/a.pdf`, new Uint8Array([1]))),
      badUrl: await outcome(bridge.openUrl("HTTPS://quilletpdf.com")),
      mail: await outcome(bridge.openUrl("mailto:someone@example.com")),
      bareHttp: await outcome(bridge.openUrl("http://")),
    };
  }, host.dir);
  assert.deepEqual(results, {
    missing: { error: "Could not read the file.", type: "string" },
    noFolder: { error: "Could not save the file.", type: "string" },
    badUrl: { error: "invalid url", type: "string" },
    mail: { error: "invalid url", type: "string" },
    bareHttp: { value: undefined },
  });
});

test("pickFiles reads the chosen files in the dialog's order; cancel gives an empty list", async (t) => {
  const { page, host } = await harness.open(t);
  const png = join(host.dir, "b.PNG");
  const pdf = join(host.dir, "a.pdf");
  await writeFile(png, Buffer.from([0x89, 0x50, 0x4e, 0x47]));
  await writeFile(pdf, "%PDF-1.7\n");
  host.queueDialogAnswers([png, pdf], null);
  const picked = await page.evaluate(async () => {
    const bridge = window.__quilletTest.host;
    const files = await bridge.pickFiles({ filter: "image", multiple: true });
    const cancelled = await bridge.pickFiles({ filter: "image" });
    return { files: await Promise.all(files.map(async (f) => [f.name, f.type, f.size])), cancelled };
  });
  assert.deepEqual(picked, {
    files: [
      ["b.PNG", "image/png", 4],
      ["a.pdf", "application/pdf", 9],
    ],
    cancelled: [],
  });
  const dialogs = host.calls.filter((call) => call.command === "shell.open_dialog");
  assert.deepEqual(dialogs[0].args.filters, [{ name: "Images", extensions: ["png", "jpg", "jpeg", "webp"] }]);
  assert.equal(dialogs[0].args.multiple, true);
  assert.equal(dialogs[1].args.multiple, false);
});

test("settings: a broken file reads as empty, and a merge then writes only the new key", async (t) => {
  const { page, host } = await harness.open(t, {
    beforeLoad: async (fakeHost) => {
      await mkdir(join(fakeHost.settingsFile, ".."), { recursive: true });
      await writeFile(fakeHost.settingsFile, '{"railOpen": tru');
    },
  });
  const read = await page.evaluate(() => window.__quilletTest.host.readSettings());
  assert.deepEqual(read, {});
  await page.evaluate(() => window.__quilletTest.host.mergeSettings({ railOpen: false }));
  assert.equal(await readFile(host.settingsFile, "utf8"), '{"railOpen":false}');
  await page.evaluate(() => window.__quilletTest.host.mergeSettings({ thumbsOpen: false, extra: { a: 1 } }));
  assert.deepEqual(JSON.parse(await readFile(host.settingsFile, "utf8")), { railOpen: false, thumbsOpen: false, extra: { a: 1 } });
});

test("the version and the zoom factor go through the shell", async (t) => {
  const { page, host } = await harness.open(t);
  const version = await page.evaluate(async () => {
    await window.__quilletTest.host.setZoomFactor(1.15);
    return window.__quilletTest.host.appVersion();
  });
  assert.equal(version, host.state.version);
  assert.equal(host.state.zoom, 1.15);
});

test("the session token and network state go through the host, never into the settings file", async (t) => {
  const { page, host } = await harness.open(t, { keyring: false, online: false });
  const seen = await page.evaluate(async () => {
    const bridge = window.__quilletTest.host;
    const changes = [];
    await bridge.onNetworkChanged((online) => changes.push(online));
    window.__networkChanges = changes;
    return {
      before: await bridge.sessionTokenGet(),
      stored: await bridge.sessionTokenSet("tok-123"),
      after: await bridge.sessionTokenGet(),
      online: await bridge.networkOnline(),
    };
  });
  assert.deepEqual(seen, {
    before: { token: null, persistent: false },
    stored: { persistent: false },
    after: { token: "tok-123", persistent: false },
    online: false,
  });
  assert.equal(host.state.sessionToken, "tok-123");
  await assert.rejects(readFile(host.settingsFile, "utf8"), { code: "ENOENT" });

  await host.emit("network-changed", true);
  assert.deepEqual(await page.evaluate(() => window.__networkChanges), [true]);
  await page.evaluate(() => window.__quilletTest.host.sessionTokenClear());
  assert.equal(host.state.sessionToken, null);
});
