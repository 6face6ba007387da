// The real app: start-up file, second-launch forwarding, window limits, asset fallback.
import { test } from "node:test";
import assert from "node:assert/strict";
import { copyFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { corpusDir, launchApp, makeHome, needsCorpus, secondLaunch } from "./lib/app.mjs";

// Paths the interface received (start-up file and "open-file"), once there are any.
const receivedPaths =
  "const t = window.__quilletTest; const p = t ? t.receivedPaths() : []; return p.length ? p : null";

test("a PDF named on the command line reaches the interface as the start-up file", needsCorpus, async () => {
  const home = makeHome();
  const pdf = path.join(home.work, "Start Here.PDF");
  copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), pdf);
  const app = await launchApp({ home, args: ["not-a-file.pdf", pdf] });
  try {
    const paths = await app.session.waitFor(receivedPaths);
    assert.deepEqual(paths, [pdf]);
  } finally {
    await app.quit();
  }
});

test("a second launch hands its first existing PDF to the running window and exits", needsCorpus, async () => {
  const app = await launchApp();
  try {
    const { work } = app.home;
    const named = path.join(work, "Annual Report FINAL.PDF");
    const other = path.join(work, "second.pdf");
    copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), named);
    copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), other);
    writeFileSync(path.join(work, "notes.txt"), "not a pdf");

    // Text files, missing PDFs and plain launches bring the window forward and nothing more.
    assert.equal(await secondLaunch(app.home, [path.join(work, "notes.txt")]), 0);
    assert.equal(await secondLaunch(app.home, [path.join(work, "missing.pdf")]), 0);
    assert.equal(await secondLaunch(app.home, []), 0);
    // Two PDFs: only the first existing one is offered, capitals and spaces kept.
    assert.equal(await secondLaunch(app.home, [path.join(work, "gone.pdf"), named, other]), 0);

    await app.session.waitFor(receivedPaths);
    // Give a wrongly forwarded second path time to show up before judging.
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(await app.session.execute(receivedPaths), [named]);
  } finally {
    await app.quit();
  }
});

test("the window opens maximised and cannot be made smaller than 900 × 600", async () => {
  const app = await launchApp();
  try {
    const rect = await app.session.windowRect();
    assert.ok(rect.width >= 1500 && rect.height >= 900, `maximised on a 1600×1000 screen: ${JSON.stringify(rect)}`);
    const inner = await app.session.execute("return [window.innerWidth, window.innerHeight]");
    assert.ok(inner[0] >= 1500, `page width ${inner[0]}`);

    // Unmaximise through the interface's own button, then ask the window manager for 500×400.
    await app.session.execute("document.querySelector('button[aria-label=\"Maximize\"]').click()");
    // The window manager restores the earlier size asynchronously; a resize sent before that
    // lands would be overwritten by it.
    const restored = await app.session.waitFor(
      "return window.innerWidth < 1500 ? [window.innerWidth, window.innerHeight] : null",
    );
    const wid = execFileSync("xdotool", ["search", "--sync", "--onlyvisible", "--name", "^Quillet PDF$"], {
      env: app.home.env,
    })
      .toString()
      .trim()
      .split("\n")[0];
    execFileSync("xdotool", ["windowsize", "--sync", wid, "500", "400"], { env: app.home.env, timeout: 5000 });
    const size = await app.session.waitFor(
      `return window.innerWidth !== ${restored[0]} || window.innerHeight !== ${restored[1]}
        ? [window.innerWidth, window.innerHeight] : null`,
    );
    assert.deepEqual(size, [900, 600]);
  } finally {
    await app.quit();
  }
});

test("a path that names no embedded file is answered with the start page", async () => {
  const app = await launchApp();
  try {
    const pages = await app.session.executeAsync(`
      const done = arguments[arguments.length - 1];
      Promise.all(["/no/such/page", "/assets/missing.js", "/index.html"].map(async (p) => {
        const res = await fetch(p);
        return [res.status, res.headers.get("content-type"), await res.text()];
      })).then(done, (e) => done(String(e)));
    `);
    const [missingPage, missingScript, index] = pages;
    assert.equal(index[0], 200);
    assert.match(index[2], /<div id="root"><\/div>/);
    for (const reply of [missingPage, missingScript]) {
      assert.equal(reply[0], 200);
      assert.match(reply[1], /^text\/html/);
      assert.equal(reply[2], index[2]);
    }
  } finally {
    await app.quit();
  }
});
