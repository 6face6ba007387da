// The window as the desktop sees it and the shell operations the interface calls on it.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { copyFileSync, existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { binary, corpusDir, launchApp, makeHome, needsCorpus, secondLaunch } from "./lib/app.mjs";

// Runs in the page: one host call, answered as { status, type, body }.
const ipc = `
  const [command, args, done] = arguments;
  fetch("/__ipc/" + command, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(args) })
    .then(async (r) => done({ status: r.status, type: r.headers.get("Content-Type"), body: await r.text() }),
          (e) => done({ error: String(e) }));
`;

// Runs in the page: records every payload of one host event in window.__recorded[name].
const recordEvent = `
  const name = arguments[0];
  window.__recorded ??= {};
  window.__recorded[name] = [];
  const listeners = window.__quilletHost.listeners;
  if (!listeners.has(name)) listeners.set(name, new Set());
  listeners.get(name).add((payload) => window.__recorded[name].push(payload));
`;

test("without a display the app says it could not run and ends with status 1", () => {
  const home = makeHome();
  try {
    const env = { ...home.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const result = spawnSync(binary, [], { env, cwd: home.work, timeout: 20000 });
    assert.equal(result.status, 1);
    assert.equal(result.stderr.toString(), "error while running Quillet PDF\n");
  } finally {
    home.remove();
  }
});

describe("the app window", () => {
  let app;
  let wid;
  const x11 = (command, ...args) => execFileSync(command, args, { env: app.home.env, timeout: 10000 }).toString();
  const call = (command, args = {}) => app.session.executeAsync(ipc, command, args);

  before(async () => {
    app = await launchApp();
    wid = x11("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quillet PDF$").trim().split("\n")[0];
  });
  after(() => app?.quit());

  test("is titled, undecorated, maximised, focused and named after the desktop entry", () => {
    const props = x11("xprop", "-id", wid, "WM_NAME", "WM_CLASS", "_NET_WM_STATE", "_MOTIF_WM_HINTS", "WM_NORMAL_HINTS");
    assert.match(props, /WM_NAME\(\w+\) = "Quillet PDF"/);
    assert.match(props, /WM_CLASS\(STRING\) = "com\.quillet\.pdf", "com\.quillet\.pdf"/);
    assert.match(props, /_NET_WM_STATE\(ATOM\) = .*_NET_WM_STATE_MAXIMIZED_VERT/);
    assert.match(props, /_NET_WM_STATE_MAXIMIZED_HORZ/);
    // Motif hints: flags 0x2 (decorations are given), decorations 0x0 (none at all).
    assert.match(props, /_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = 0x2, 0x0, 0x0/);
    assert.match(props, /program specified minimum size: 900 by 600/);
    assert.equal(x11("xdotool", "getactivewindow").trim(), wid);
    // The icon comes from the embedded 128 x 128 PNG.
    assert.match(x11("xprop", "-id", wid, "_NET_WM_ICON"), /Icon \(128 x 128\)/);
  });

  test("a drag the page starts after some travel moves the window", async () => {
    await call("shell.toggle_maximize");
    await app.session.waitFor("return window.outerWidth < 1500");
    // What a title bar does: ask for the move once the pressed pointer has travelled.
    await app.session.execute(`
      window.__dragAnswers = [];
      let start = null;
      addEventListener("pointerdown", (e) => { start = [e.screenX, e.screenY]; }, true);
      addEventListener("pointerup", () => { start = null; }, true);
      addEventListener("pointermove", (e) => {
        if (!start || !(e.buttons & 1) || Math.hypot(e.screenX - start[0], e.screenY - start[1]) < 4) return;
        start = null;
        fetch("/__ipc/shell.start_drag", { method: "POST", body: "{}" })
          .then((r) => r.text()).then((t) => window.__dragAnswers.push(t));
      }, true);
    `);
    const position = () => {
      const out = x11("xdotool", "getwindowgeometry", wid);
      return out.match(/Position: (-?\d+),(-?\d+)/).slice(1).map(Number);
    };
    const [x, y] = position();
    x11("xdotool", "mousemove", "--sync", String(x + 400), String(y + 300));
    x11("xdotool", "mousedown", "1");
    for (const step of [5, 10, 20]) {
      x11("xdotool", "mousemove", "--sync", String(x + 400 + step), String(y + 300 + step));
      await new Promise((r) => setTimeout(r, 150));
    }
    await app.session.waitFor("return window.__dragAnswers.length > 0");
    assert.deepEqual(await app.session.execute("return window.__dragAnswers"), ["true"]);
    for (const step of [40, 80, 120]) {
      x11("xdotool", "mousemove", String(x + 400 + step), String(y + 300 + step));
      await new Promise((r) => setTimeout(r, 150));
    }
    x11("xdotool", "mouseup", "1");
    await new Promise((r) => setTimeout(r, 300));
    const [movedX, movedY] = position();
    assert.ok(movedX - x > 60 && movedY - y > 60, `window moved from ${[x, y]} to ${[movedX, movedY]}`);
    await call("shell.toggle_maximize");
    await app.session.waitFor("return window.outerWidth >= 1500");
  });

  test("answers the interface's shell operations", async () => {
    const cases = [
      ["shell.version", {}, 200, '"1.2.8"'],
      ["shell.is_maximized", {}, 200, "true"],
      ["shell.set_zoom", { factor: 1 }, 200, "null"],
      ["shell.set_zoom", { factor: "large" }, 400, '"Invalid argument `factor` for command shell.set_zoom."'],
      ["shell.open_dialog", { multiple: "yes" }, 400, '"Invalid argument `multiple` for command shell.open_dialog."'],
      // No button is held, so there is no move to start.
      ["shell.start_drag", {}, 200, "false"],
      ["shell.format_disk", {}, 400, '"Unknown command: shell.format_disk."'],
    ];
    for (const [command, args, status, body] of cases) {
      const reply = await call(command, args);
      assert.deepEqual([reply.status, reply.type, reply.body], [status, "application/json", body], command);
    }
  });

  test("zoom scales the page's CSS pixels", async () => {
    const width = () => app.session.execute("return window.innerWidth");
    const normal = await width();
    await call("shell.set_zoom", { factor: 1.25 });
    assert.equal(await width(), Math.round(normal / 1.25));
    await call("shell.set_zoom", { factor: 1 });
    assert.equal(await width(), normal);
  });

  test("host commands need a POST from the page's own origin", async () => {
    const status = await app.session.executeAsync(
      "const done = arguments[0]; fetch('/__ipc/shell.version').then((r) => done(r.status), (e) => done(String(e)));",
    );
    assert.equal(status, 403);
  });

  test("the page cannot be navigated away from the app", async () => {
    for (const target of ["file:///etc/hostname", "https://example.invalid/", "data:text/html,<p>elsewhere</p>", "quillet://other/index.html"]) {
      await app.session.execute("location.href = arguments[0];", target);
      await new Promise((r) => setTimeout(r, 300));
      assert.equal(await app.session.execute("return location.href"), "quillet://app/index.html", target);
    }
    assert.equal(await app.session.execute("return window.open('quillet://app/index.html')"), null);
  });

  test("making Quillet the default PDF app goes through xdg-mime", async () => {
    const reply = await call("open_default_apps_settings");
    assert.deepEqual([reply.status, reply.body], [200, "null"]);
    // xdg-mime runs on its own; the user's association list shows its work.
    const list = path.join(app.home.config, "mimeapps.list");
    const deadline = Date.now() + 10000;
    while (!(existsSync(list) && /application\/pdf=com\.quillet\.pdf\.desktop/.test(readFileSync(list, "utf8")))) {
      assert.ok(Date.now() < deadline, "no association was written");
      await new Promise((r) => setTimeout(r, 100));
    }
  });

  test("HTML carries the content security policy with the shell script's hash", async () => {
    const policy = await app.session.executeAsync(
      "const done = arguments[0]; fetch('/index.html').then((r) => done(r.headers.get('Content-Security-Policy')));",
    );
    assert.match(policy, /^default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'sha256-[A-Za-z0-9+/]{43}='; /);
  });

  test("a later launch brings the window forward; its relative PDF name is judged from the folder it was made in", needsCorpus, async () => {
    await app.session.execute(recordEvent, "open-file");
    const sample = path.join(corpusDir, "tracemonkey.pdf");
    // The running copy works in home.work (launchApp's default); the later launch elsewhere.
    copyFileSync(sample, path.join(app.home.work, "Here.Pdf"));
    copyFileSync(sample, path.join(app.home.home, "OnlyBesideTheLauncher.pdf"));
    // Another application has the focus; the launch must bring the app's window forward.
    const other = spawn("xmessage", ["-title", "Another application", "in front"], { env: app.home.env, stdio: "ignore" });
    try {
      const otherId = x11("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Another application$").trim();
      x11("xdotool", "windowactivate", "--sync", otherId);
      assert.notEqual(x11("xdotool", "getactivewindow").trim(), wid);
      // "Here.Pdf" is beside the running copy only: not the file the user named.
      assert.equal(await secondLaunch(app.home, ["Here.Pdf", "OnlyBesideTheLauncher.pdf"], { cwd: app.home.home }), 0);
      const deadline = Date.now() + 5000;
      while (x11("xdotool", "getactivewindow").trim() !== wid) {
        assert.ok(Date.now() < deadline, "the app's window did not come forward");
        await new Promise((r) => setTimeout(r, 100));
      }
    } finally {
      other.kill();
    }
    await app.session.waitFor("return window.__recorded['open-file'].length > 0");
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(await app.session.execute("return window.__recorded['open-file']"), [
      path.join(app.home.home, "OnlyBesideTheLauncher.pdf"),
    ]);
    const windows = x11("xdotool", "search", "--onlyvisible", "--name", "^Quillet PDF$").trim().split("\n");
    assert.equal(windows.length, 1);
  });

  // Last, as it ends the app.
  test("the window manager's close is held and reaches the page; shell.destroy really closes", async () => {
    // Only this listener: the interface's own would answer by closing the window.
    await app.session.execute(`
      window.__closes = [];
      window.__quilletHost.listeners.set("close-requested", new Set([(payload) => window.__closes.push(payload)]));
    `);
    x11("xdotool", "windowactivate", "--sync", wid);
    // A real key press (not one sent to the window): the window manager owns Alt+F4.
    x11("xdotool", "key", "alt+F4");
    await app.session.waitFor("return window.__closes.length > 0");
    assert.deepEqual(await app.session.execute("return window.__closes"), [null]);
    assert.match(x11("xdotool", "search", "--onlyvisible", "--name", "^Quillet PDF$"), new RegExp(wid));

    // Asked a moment later: the page goes with the window, and WebDriver's answer must be out first.
    await app.session.execute("setTimeout(() => fetch('/__ipc/shell.destroy', { method: 'POST', body: '{}' }), 300); return true;");
    const gone = async () => {
      try {
        execFileSync("xdotool", ["search", "--onlyvisible", "--name", "^Quillet PDF$"], { env: app.home.env });
        return false;
      } catch {
        return true; // xdotool exits 1 when nothing matches
      }
    };
    const deadline = Date.now() + 10000;
    while (!(await gone())) {
      assert.ok(Date.now() < deadline, "the window is still there");
      await new Promise((r) => setTimeout(r, 100));
    }
  });
});
