// A web process that dies takes the interface with it: the host loads the interface again,
// twice a minute at most, and then shows a page of its own that can still quit the app. A
// page that never said it listens cannot hold up the window manager's close.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile, execFileSync, spawn } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { promisify } from "node:util";
import { binary, launchApp, makeHome } from "./lib/app.mjs";
import { webProcessesBelow } from "./lib/processes.mjs";
import { tinyPdf } from "./lib/tiny-pdf.mjs";

const stoppedPage = "/__host/stopped.html";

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

async function pressKeyInWindow(env, key) {
  const run = promisify(execFile);
  const wid = (await run("xdotool", ["search", "--sync", "--onlyvisible", "--name", "^Quillet PDF$"], { env, timeout: 10000 }))
    .stdout.trim()
    .split("\n")[0];
  await run("xdotool", ["windowactivate", "--sync", wid], { env, timeout: 10000 });
  // A real key press, as a user's; the window manager owns Alt+F4.
  await run("xdotool", ["key", key], { env, timeout: 10000 });
}

// WebDriver's session ends with the web process it drives, so this test runs the app on its
// own and watches it from outside: the interface opens the PDF named on the command line
// each time it loads, which records the file among the recent ones in the settings file.
test("a crashed interface is loaded again twice in a minute, then the host's page offers Quit", async () => {
  const home = makeHome();
  const pdf = path.join(home.work, "Loaded again.pdf");
  writeFileSync(pdf, tinyPdf(1));
  const settings = path.join(home.config, "com.quillet.pdf", "client.json");
  const openedAt = () => (existsSync(settings) ? JSON.parse(readFileSync(settings, "utf8")).recents?.[0]?.openedAt : undefined);
  const app = spawn(binary, [pdf], { env: home.env, cwd: home.work, stdio: "ignore" });
  let exited = false;
  app.on("exit", () => (exited = true));
  try {
    // Kills the page's web process, as a crash would; another one must take its place.
    const crash = async () => {
      const [victim] = webProcessesBelow(app.pid);
      assert.ok(victim, "the app has a web process");
      process.kill(victim, "SIGKILL");
      await waitUntil(() => webProcessesBelow(app.pid).some((pid) => pid !== victim), "no new web process");
      // Let it take the page before anything else happens to it.
      await new Promise((r) => setTimeout(r, 2000));
    };

    await waitUntil(() => openedAt() !== undefined, "the interface did not open the start-up file", 30000);
    // Two crashes in quick succession (the minute starts with the first): the interface is
    // loaded again after each, and works.
    const first = openedAt();
    await crash();
    await crash();
    await waitUntil(() => openedAt() > first, "the interface was not loaded again after the second crash", 30000);
    assert.equal(exited, false);

    const before = openedAt();
    await crash();
    // The host's page: its Quit button has the focus; the interface is not loaded again.
    await new Promise((r) => setTimeout(r, 3000));
    assert.equal(openedAt(), before, "the interface was loaded a third time within the minute");
    await pressKeyInWindow(home.env, "Return");
    await waitUntil(() => exited, "Quit on the host's page did not end the app");
  } finally {
    if (!exited) app.kill("SIGKILL");
    await home.remove();
  }
});

test("the host's page has one sentence, the interface's security policy and a Quit that ends the app", async () => {
  const app = await launchApp();
  try {
    const fetchPolicy = (url) =>
      app.session.executeAsync(
        "const [url, done] = arguments; fetch(url).then((r) => done(r.headers.get('Content-Security-Policy')));",
        url,
      );
    const policy = await fetchPolicy("/index.html");
    assert.equal(await fetchPolicy(stoppedPage), policy);
    await app.session.execute(`location.href = '${stoppedPage}'; return true`);
    const shown = await app.session.waitFor(
      `return location.pathname === '${stoppedPage}' && document.readyState === 'complete'
         ? [...document.body.querySelectorAll('p, button')].map((e) => [e.tagName, e.textContent]) : null`,
    );
    assert.deepEqual(shown, [["P", "Quillet PDF stopped unexpectedly several times and cannot continue."], ["BUTTON", "Quit"]]);
    // Nothing of the interface's own files.
    assert.equal(await app.session.execute("return document.querySelectorAll('script[src^=\"/assets/\"], link[href^=\"/assets/\"], #root').length"), 0);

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
    await app.session.execute(`location.href = '${stoppedPage}'; return true`);
    await app.session.waitFor(`return location.pathname === '${stoppedPage}' && document.readyState === 'complete'`);
    await pressKeyInWindow(app.home.env, "alt+F4");
    await waitUntil(() => windowGone(app.home.env), "the close was held up by a page that cannot answer it", 10000);
  } finally {
    await app.quit();
  }
});
