// Files dragged from another application onto the window reach the page as "drag-drop"
// events with their paths; the page itself never navigates to a dropped file.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { corpusDir, launchApp, needsCorpus, shellBytes } from "./lib/app.mjs";
import { waitForActiveDocument } from "./lib/documents.mjs";
import { tinyPdf } from "./lib/tiny-pdf.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
let app;
let buildDir;
let dragSource;

before(async () => {
  buildDir = mkdtempSync(path.join(tmpdir(), "quillet-drag-source-"));
  const flags = execFileSync("pkg-config", ["--cflags", "--libs", "gtk+-3.0"]).toString().trim().split(/\s+/);
  execFileSync("cc", [path.join(here, "tools/drag_source.c"), "-o", path.join(buildDir, "drag_source"), ...flags]);
  app = await launchApp();
});

after(async () => {
  await stopDragSource();
  await app?.quit();
  rmSync(buildDir, { recursive: true, force: true });
});

const x11 = (...args) => execFileSync("xdotool", args, { env: app.home.env, timeout: 10000 }).toString();

// Ends the last drag's stand-in file manager and waits until it is gone: while its window
// lingers, the next one's search could find it, and the window manager would place the new
// one elsewhere, away from where the drag starts.
async function stopDragSource() {
  if (!dragSource || dragSource.exitCode !== null || dragSource.signalCode !== null) return;
  // A drag still running (a refused drop slides back for a while) ends first: a source gone
  // mid-drag can leave the web view waiting on that drag when the next one comes.
  if (sourceLines.includes("begin")) await sourceSaid("end", 10000);
  const exited = new Promise((resolve) => dragSource.once("exit", resolve));
  dragSource.kill();
  await exited;
}

// The one visible "Drag source" window, once there is exactly one.
async function dragSourceWindow() {
  x11("search", "--sync", "--onlyvisible", "--name", "^Drag source$");
  for (const deadline = Date.now() + 10000; ; ) {
    const windows = x11("search", "--onlyvisible", "--name", "^Drag source$").trim().split("\n").filter(Boolean);
    if (windows.length === 1) return windows[0];
    if (Date.now() > deadline) throw new Error(`${windows.length} drag source windows`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// What the stand-in file manager has said on stdout so far ("ready", "begin", "end").
let sourceLines = [];

async function sourceSaid(line, timeout) {
  for (const deadline = Date.now() + timeout; !sourceLines.includes(line); ) {
    if (Date.now() > deadline) return false;
    await new Promise((r) => setTimeout(r, 50));
  }
  return true;
}

// Presses on the stand-in file manager and moves past GTK's drag threshold. Synthetic input
// can reach a window a moment before it takes part in a drag; a press that started nothing
// is let go and made once more, so that the test is about the app's side of the drop.
async function startDrag() {
  for (let attempt = 1; ; attempt++) {
    x11("mousemove", "--sync", "100", "100");
    x11("mousedown", "1");
    for (const [x, y] of [[110, 110], [130, 130]]) {
      x11("mousemove", "--sync", String(x), String(y));
      await new Promise((r) => setTimeout(r, 150));
    }
    if (await sourceSaid("begin", 3000)) return;
    x11("mouseup", "1");
    if (attempt === 2) throw new Error(`the stand-in file manager started no drag (it said: ${sourceLines.join(", ")})`);
  }
}

// Drags the files from the stand-in file manager (top left corner) along `route`, then lets go.
// A drop only happens once the app has answered the drag's positions; a busy machine can take
// longer than the moves themselves, so a route ending over the app waits until the app has
// reported the last position before letting go, as a user's hand naturally would.
async function dragFiles(files, route, { endsOverApp = true } = {}) {
  await stopDragSource();
  await app.session.execute(`
    window.__drops = [];
    if (!window.__dropsHeard) {
      window.__dropsHeard = true;
      const listeners = window.__quilletHost.listeners;
      if (!listeners.has("drag-drop")) listeners.set("drag-drop", new Set());
      listeners.get("drag-drop").add((event) => window.__drops.push(event));
    }
  `);
  // Through the shell, so that names that are not UTF-8 (Buffers) keep their bytes.
  const words = files.map(shellBytes).join(" ");
  sourceLines = [];
  dragSource = spawn("/bin/sh", ["-c", `exec "$0" ${words}`, path.join(buildDir, "drag_source")], {
    env: app.home.env,
    stdio: ["ignore", "pipe", "ignore"],
  });
  dragSource.stdout.setEncoding("utf8");
  let partial = "";
  dragSource.stdout.on("data", (chunk) => {
    const lines = (partial + chunk).split("\n");
    partial = lines.pop();
    sourceLines.push(...lines);
  });
  if (!(await sourceSaid("ready", 10000))) throw new Error("the stand-in file manager never drew its window");
  const source = await dragSourceWindow();
  x11("windowmove", "--sync", source, "0", "0");
  x11("windowactivate", "--sync", source);
  await startDrag();
  for (const [x, y] of route) {
    x11("mousemove", "--sync", String(x), String(y));
    await new Promise((r) => setTimeout(r, 150));
  }
  if (endsOverApp) await pointerReportedAt(route.at(-1));
  x11("mouseup", "1");
}

// GTK's drag source sends the next position only once the app has answered the last one, and
// only when the pointer moves again: a slow answer would leave the drag parked short of the
// end of the route. The pointer is nudged by a pixel, as a hand would, until the app has
// reported it there.
async function pointerReportedAt([x, y]) {
  const near = `Math.abs(e.position.x - ${x}) <= 2 && Math.abs(e.position.y - ${y}) <= 2`;
  const reported = `return window.__drops.some((e) => (e.type === 'enter' || e.type === 'over') && ${near})`;
  for (let nudge = 0, deadline = Date.now() + 20000; !(await app.session.execute(reported)); nudge++) {
    if (Date.now() > deadline) {
      const events = await app.session.execute("return window.__drops.map((e) => e.type + ' ' + e.position.x + ',' + e.position.y)");
      throw new Error(`the app never reported the pointer at ${x},${y}; it reported [${events.join("; ")}] and the source said [${sourceLines.join(", ")}]`);
    }
    await new Promise((r) => setTimeout(r, 300));
    x11("mousemove", "--sync", String(x + (nudge % 2 ? 0 : 1)), String(y));
  }
}

// Waits for the app to report a drag event of `type`; a failure names every event it did
// report and what the stand-in file manager said, which tells a lost drop from a lost drag.
async function waitForDragEvent(type) {
  try {
    await app.session.waitFor(`return window.__drops.some((e) => e.type === '${type}')`);
  } catch {
    const types = await app.session.execute("return window.__drops.map((e) => e.type)");
    throw new Error(`no "${type}" came; the app reported [${types.join(", ")}] and the source said [${sourceLines.join(", ")}]`);
  }
}

test("dropped files arrive as paths with the drop position, after enter and over", needsCorpus, async () => {
  const first = path.join(app.home.work, "Dropped Report.PDF");
  const second = path.join(app.home.work, "notes é.txt");
  copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), first);
  copyFileSync(path.join(corpusDir, "tracemonkey.pdf"), second);
  await dragFiles([first, second], [[300, 250], [600, 400], [800, 500], [810, 505]]);

  await waitForDragEvent("drop");
  const events = await app.session.execute("return window.__drops");
  const types = events.map((e) => e.type);
  assert.equal(types[0], "enter");
  assert.equal(types.at(-1), "drop");
  assert.ok(types.slice(1, -1).every((t) => t === "over"), types.join(","));
  assert.ok(!types.includes("leave"), "a drop is not a leave");
  const drop = events.at(-1);
  assert.deepEqual(drop.paths, [first, second]);
  assert.ok(Math.abs(drop.position.x - 810) <= 2 && Math.abs(drop.position.y - 505) <= 2, JSON.stringify(drop.position));
  assert.equal(await app.session.execute("return location.href"), "quillet://app/index.html");
  await stopDragSource();
});

test("files dragged over the window and taken away again end with a leave", async () => {
  const file = path.join(app.home.work, "Dropped Report.PDF");
  // Into the window, then back onto the source window, where the drop happens.
  await dragFiles([file], [[400, 300], [600, 400], [300, 250], [120, 120], [100, 100]], { endsOverApp: false });
  await waitForDragEvent("leave");
  await new Promise((r) => setTimeout(r, 300));
  const types = (await app.session.execute("return window.__drops")).map((e) => e.type);
  assert.equal(types[0], "enter");
  assert.equal(types.at(-1), "leave");
  assert.ok(!types.includes("drop"), types.join(","));
  await stopDragSource();
});

test("a dropped file whose name is not UTF-8 arrives as a path the host reads back", async () => {
  const latin1 = Buffer.concat([Buffer.from(app.home.work + "/"), Buffer.from("Pr\u00e9vu.pdf", "latin1")]);
  writeFileSync(latin1, tinyPdf(1));
  // The last drag ended where the next begins; a move there would wait for motion forever.
  x11("mousemove", "--sync", "500", "500");
  await dragFiles([latin1], [[400, 300], [600, 400], [610, 405]]);
  await waitForDragEvent("drop");
  const [dropped] = (await app.session.execute("return window.__drops")).at(-1).paths;
  const read = await app.session.executeAsync(
    `const [path, done] = arguments;
     const { host } = window.__quilletTest;
     host.readFile(path).then((bytes) => done([host.fileNameOf(path), bytes.length]), (e) => done(String(e)));`,
    dropped,
  );
  assert.deepEqual(read, ["Pr\uFFFDvu.pdf", tinyPdf(1).length]);
  // The interface's own drop handling opens it.
  assert.equal((await waitForActiveDocument(app.session, "Pr\uFFFDvu.pdf")).pages, 1);
  await stopDragSource();
});
