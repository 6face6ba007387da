// A web process that dies takes the interface with it: the host loads the interface again,
// twice a minute at most, and then shows a page of its own that can still quit the app. A
// page that never said it listens cannot hold up the window manager's close.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile, execFileSync } from "node:child_process";
import { promisify } from "node:util";
import { launchApp } from "./lib/app.mjs";
import { webProcessesBelow } from "./lib/processes.mjs";

const interfaceShown = "return document.readyState === 'complete' && !!document.querySelector('#root > *')";

function windowGone(env) {
  try {
    execFileSync("xdotool", ["search", "--onlyvisible", "--name", "^Quillet PDF$"], { env });
    return false;
  } catch {
    return true; // xdotool exits 1 when nothing matches
  }
}

async function waitUntil(check, what, timeout = 15000) {
  const deadline = Date.now() + timeout;
  while (!(await check())) {
    assert.ok(Date.now() < deadline, what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Kills the page's web process as a crash would, and waits until another one has started.
async function crashWebProcess(app) {
  const [victim] = webProcessesBelow(app.session.driver.pid);
  assert.ok(victim, "the app has a web process");
  process.kill(victim, "SIGSEGV");
  await waitUntil(() => webProcessesBelow(app.session.driver.pid).some((pid) => pid !== victim), "no new web process");
}

test("a crashed interface is loaded again twice in a minute, then the host's page offers Quit", async () => {
  const app = await launchApp();
  try {
    const policy = await app.session.executeAsync(
      "const done = arguments[0]; fetch('/index.html').then((r) => done(r.headers.get('Content-Security-Policy')));",
    );
    for (let crash = 1; crash <= 2; crash++) {
      await app.session.execute("window.__beforeCrash = true; return true");
      await crashWebProcess(app);
      await app.session.waitFor(`return !window.__beforeCrash && (${interfaceShown.replace("return ", "")})`);
      assert.equal(await app.session.execute("return location.pathname"), "/index.html", `reload ${crash}`);
    }

    await crashWebProcess(app);
    const text = await app.session.waitFor(
      "return location.pathname === '/__host/stopped.html' && document.readyState === 'complete' ? document.body.innerText : null",
    );
    assert.equal(text.trim(), "Quillet PDF stopped unexpectedly several times and cannot continue.\nQuit");
    // Served by the host under the same policy, with nothing of the interface's own.
    const page = await app.session.executeAsync(
      "const done = arguments[0]; fetch(location.href).then((r) => done(r.headers.get('Content-Security-Policy')));",
    );
    assert.equal(page, policy);
    assert.equal(await app.session.execute("return document.querySelectorAll('script[src^=\"/assets/\"], #root').length"), 0);

    await app.session.execute("setTimeout(() => document.getElementById('quit').click(), 300); return true");
    await waitUntil(() => windowGone(app.home.env), "Quit did not close the window");
  } finally {
    await app.quit();
  }
});

test("the window manager's close ends the app at once when the page never said it listens", async () => {
  const app = await launchApp();
  try {
    // A page of the app's origin that never signals ready, as an interface that failed to load.
    await app.session.execute("location.href = '/__host/stopped.html'; return true");
    await app.session.waitFor("return location.pathname === '/__host/stopped.html' && document.readyState === 'complete'");
    const env = app.home.env;
    const wid = execFileSync("xdotool", ["search", "--sync", "--onlyvisible", "--name", "^Quillet PDF$"], { env })
      .toString()
      .trim()
      .split("\n")[0];
    await promisify(execFile)("xdotool", ["windowactivate", "--sync", wid], { env, timeout: 10000 });
    // A real key press: the window manager owns Alt+F4.
    await promisify(execFile)("xdotool", ["key", "alt+F4"], { env, timeout: 10000 });
    await waitUntil(() => windowGone(env), "the close was held up by a page that cannot answer it", 10000);
  } finally {
    await app.quit();
  }
});
