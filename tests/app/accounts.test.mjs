// The real app with the real service: the service address from the settings file (content
// security policy), starting while the service is down, and the session token kept in the
// desktop's Secret Service across a restart, never in a file in the clear.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";
import { launchApp, makeHome } from "./lib/app.mjs";
import { BACKSPACE, click, findElement, typeInto, waitForElement } from "./lib/elements.mjs";
import { launchBrowser } from "../../ui/e2e/support/browser.mjs";
import { enableSecondFactor, totpCode } from "./lib/second-factor.mjs";
import { pointAppAt } from "./lib/signed-in.mjs";
import { hasKeyringPrograms, serviceBinary, startKeyring, startService, unusedPort } from "./lib/service.mjs";

const needsService = { skip: existsSync(serviceBinary) ? false : `the service is not built (${serviceBinary})` };
const needsKeyring = { skip: hasKeyringPrograms() ? false : "dbus-daemon or gnome-keyring-daemon is missing (Debian: dbus, gnome-keyring)" };


// Whether the system has a default route, which is what GIO's network monitor reports as
// "network available".
function hasDefaultRoute() {
  const v4 = readFileSync("/proc/net/route", "utf8").split("\n").slice(1).some((line) => line.split(/\s+/)[1] === "00000000");
  let v6 = false;
  try {
    v6 = readFileSync("/proc/net/ipv6_route", "utf8").split("\n").some((line) => /^0{32} 00 /.test(line) && !/ lo$/.test(line.trim()));
  } catch {
    // no IPv6
  }
  return v4 || v6;
}

// A fetch from the page: its status, or how it failed (a refused connection, or the
// content security policy).
const fetchFromPage = `
  const [url, done] = arguments;
  let blocked = false;
  const onViolation = (event) => { if (event.blockedURI.startsWith(url.slice(0, 20))) blocked = true; };
  document.addEventListener("securitypolicyviolation", onViolation);
  fetch(url).then(
    (response) => done({ status: response.status }),
    () => setTimeout(() => { document.removeEventListener("securitypolicyviolation", onViolation); done({ failed: true, blocked }); }, 200),
  );`;

test("the app talks to the service named in its settings file, and to no other", needsService, async () => {
  const service = await startService();
  const home = makeHome();
  pointAppAt(home, service.origin);
  const app = await launchApp({ home });
  try {
    const me = await app.session.executeAsync(fetchFromPage, `${service.origin}/api/auth/me`);
    assert.deepEqual(me, { status: 401 }, "the service answers: signed out");
    const other = `http://127.0.0.1:${await unusedPort()}/api/auth/me`;
    assert.deepEqual(await app.session.executeAsync(fetchFromPage, other), { failed: true, blocked: true });
  } finally {
    await app.quit();
    await service.stop();
  }
});

test("the app starts while its service is down and reports the platform's network state", needsService, async () => {
  const service = await startService();
  const origin = service.origin;
  await service.stop();
  const home = makeHome();
  pointAppAt(home, origin);
  const app = await launchApp({ home });
  try {
    const online = await app.session.executeAsync("const done = arguments[0]; window.__quilletTest.host.networkOnline().then(done);");
    assert.equal(online, hasDefaultRoute());
    const me = await app.session.executeAsync(fetchFromPage, `${origin}/api/auth/me`);
    assert.deepEqual(me, { failed: true, blocked: false }, "allowed by the policy, refused by nobody listening");
    assert.ok(await app.session.execute("return !!document.querySelector('#root > *')"));
  } finally {
    await app.quit();
  }
});

function filesHolding(folder, needle) {
  const found = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (entry.isFile() && statSync(full).size < 64 * 1024 * 1024 && readFileSync(full).includes(needle)) found.push(full);
    }
  };
  walk(folder);
  return found;
}

const tokenCall = (method, ...args) =>
  `const done = arguments[arguments.length - 1]; window.__quilletTest.host["sessionToken" + ${JSON.stringify(method[0].toUpperCase() + method.slice(1))}](${args
    .map((a) => JSON.stringify(a))
    .join(",")}).then(done, (e) => done({ error: String(e) }));`;

test("a signed-in token survives a restart in the Secret Service and is in no file in the clear", needsKeyring, async () => {
  const home = makeHome();
  const keyring = await startKeyring(home);
  home.env = { ...home.env, ...keyring.env };
  const token = `qt_${Date.now().toString(36)}_9f8e7d6c5b4a3f2e1d0c`;
  try {
    const first = await launchApp({ home });
    try {
      assert.deepEqual(await first.session.executeAsync(tokenCall("get")), { token: null, persistent: true });
      assert.deepEqual(await first.session.executeAsync(tokenCall("set", token)), { persistent: true });
    } finally {
      await first.session.close();
    }

    const second = await launchApp({ home });
    try {
      assert.deepEqual(await second.session.executeAsync(tokenCall("get")), { token, persistent: true });
      assert.deepEqual(filesHolding(home.home, token), [], "the token is nowhere in the clear");
      await second.session.executeAsync(tokenCall("clear"));
      assert.deepEqual(await second.session.executeAsync(tokenCall("get")), { token: null, persistent: true });
    } finally {
      await second.session.close();
    }
  } finally {
    await keyring.stop();
    await home.remove();
  }
});

test("without a Secret Service the token lives for one run only and is never written", async () => {
  const home = makeHome();
  home.env = { ...home.env, DBUS_SESSION_BUS_ADDRESS: `unix:path=${path.join(home.runtime, "no-bus-here")}` };
  const token = `qt_${Date.now().toString(36)}_memory_only_0a1b2c`;
  try {
    const first = await launchApp({ home });
    try {
      assert.deepEqual(await first.session.executeAsync(tokenCall("set", token)), { persistent: false });
      assert.deepEqual(await first.session.executeAsync(tokenCall("get")), { token, persistent: false });
      assert.deepEqual(filesHolding(home.home, token), []);
    } finally {
      await first.session.close();
    }
    const second = await launchApp({ home });
    try {
      assert.deepEqual(await second.session.executeAsync(tokenCall("get")), { token: null, persistent: false });
    } finally {
      await second.session.close();
    }
  } finally {
    await home.remove();
  }
});

const accountShown = (email) =>
  `return document.querySelector(".title-bar .account-area__email")?.textContent === ${JSON.stringify(email)};`;

test("signing in through the real dialog reaches the service, shows the account and is remembered across a restart", { ...needsService, ...(needsService.skip ? {} : needsKeyring) }, async () => {
  const service = await startService();
  const email = "reader@example.org";
  const password = "correct horse battery";
  service.addUser(email, password);
  const home = makeHome();
  pointAppAt(home, service.origin);
  const keyring = await startKeyring(home);
  home.env = { ...home.env, ...keyring.env };
  try {
    const first = await launchApp({ home });
    try {
      const signIn = await waitForElement(first.session, ".title-bar .account-area__button", { timeout: 30000 });
      await click(first.session, signIn);
      await typeInto(first.session, await waitForElement(first.session, '[role=dialog] input[type="email"]'), email);
      await typeInto(first.session, await findElement(first.session, '[role=dialog] .sign-in__password input'), password);
      await click(first.session, await findElement(first.session, "[role=dialog] .sign-in__submit"));
      await first.session.waitFor(accountShown(email), { timeout: 30000 });
      assert.equal(await first.session.execute("return !!document.querySelector('[role=dialog] .sign-in__submit')"), false, "the dialog closed");
    } finally {
      await first.session.close();
    }
    const second = await launchApp({ home });
    try {
      await second.session.waitFor(accountShown(email), { timeout: 30000 });
      const stored = await second.session.executeAsync(tokenCall("get"));
      assert.ok(stored.token, "the token came back from the Secret Service");
      assert.deepEqual(filesHolding(home.home, stored.token), [], "the token is nowhere in the clear");
    } finally {
      await second.session.close();
    }
  } finally {
    await keyring.stop();
    await home.remove();
    await service.stop();
  }
});

test("signing in with the second factor: the password, then the six-digit code in the dialog", needsService, async () => {
  const service = await startService();
  const email = "careful@example.org";
  const password = "two locks are better";
  service.addUser(email, password);
  const { key, code: usedCode } = await enableSecondFactor(service.origin, email, password);
  const home = makeHome();
  pointAppAt(home, service.origin);
  try {
    const app = await launchApp({ home });
    try {
      await click(app.session, await waitForElement(app.session, ".title-bar .account-area__button", { timeout: 30000 }));
      await typeInto(app.session, await waitForElement(app.session, '[role=dialog] input[type="email"]'), email);
      await typeInto(app.session, await findElement(app.session, "[role=dialog] .sign-in__password input"), password);
      await click(app.session, await findElement(app.session, "[role=dialog] .sign-in__submit"));
      await waitForElement(app.session, "[role=dialog] .sign-in__code-box", { timeout: 30000 });
      assert.equal(await app.session.execute(accountShown(email)), false, "not signed in before the code");
      // The code already used to turn the factor on is refused (an observed code cannot be
      // replayed), and the dialog says so.
      await typeCode(app.session, usedCode);
      const refused = await app.session.waitFor(
        `return document.querySelector("[role=dialog] .tk-note--error")?.textContent || null;`,
        { timeout: 30000 },
      );
      assert.ok(refused.length > 0, "the dialog says why the code was refused");
      // The authenticator's next code: a later step than the one used, within the accepted window.
      await typeCode(app.session, totpCode(key, Date.now() + 30_000));
      await app.session.waitFor(accountShown(email), { timeout: 30000 });
    } finally {
      await app.session.close();
    }
  } finally {
    await home.remove();
    await service.stop();
  }
});

/**
 * Types a code into the dialog's six boxes, one digit each. A code left from a refused try is
 * first cleared as a user would: Backspace in the first box takes every digit with it.
 */
async function typeCode(session, code) {
  await session.waitFor(`const boxes = [...document.querySelectorAll("[role=dialog] .sign-in__code-box")];
    return boxes.length === ${code.length} && boxes.every((b) => !b.disabled);`);
  await typeInto(session, await findElement(session, "[role=dialog] .sign-in__code-box"), BACKSPACE);
  for (let i = 0; i < code.length; i++) {
    const box = await findElement(session, `[role=dialog] .sign-in__code-box:nth-of-type(${i + 1})`);
    await typeInto(session, box, code[i]);
  }
}

/**
 * Makes a stand-in the desktop's default web browser in the private home: it writes the
 * address it was given to a file, for the test's own browser to visit.
 */
function fakeDefaultBrowser(home) {
  const visited = path.join(home.work, "browser-url.txt");
  const script = path.join(home.work, "fake-browser.sh");
  writeFileSync(script, `#!/bin/sh\nprintf '%s' "$1" > '${visited}'\n`, { mode: 0o755 });
  const apps = path.join(home.data, "applications");
  mkdirSync(apps, { recursive: true });
  writeFileSync(
    path.join(apps, "fake-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Fake browser\nExec=${script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n`,
  );
  writeFileSync(
    path.join(home.config, "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=fake-browser.desktop\nx-scheme-handler/https=fake-browser.desktop\n",
  );
  return visited;
}

test("signing in through the browser: the website hands the sign-in back to the app's loopback", needsService, async () => {
  const service = await startService();
  const email = "grace@example.org";
  const password = "correct horse battery";
  service.addUser(email, password);
  const home = makeHome();
  pointAppAt(home, service.origin);
  const visited = fakeDefaultBrowser(home);
  const app = await launchApp({ home });
  const browser = await launchBrowser();
  try {
    await click(app.session, await waitForElement(app.session, ".title-bar .account-area__button", { timeout: 30000 }));
    const browserButton = await app.session.waitFor(`
      const b = [...document.querySelectorAll("[role=dialog] button")].find((x) => x.textContent.trim() === "Sign in with Google or Microsoft");
      return b ? true : null;`);
    assert.ok(browserButton);
    await app.session.execute(`[...document.querySelectorAll("[role=dialog] button")].find((x) => x.textContent.trim() === "Sign in with Google or Microsoft").click();`);
    const deadline = Date.now() + 20000;
    while (!existsSync(visited)) {
      assert.ok(Date.now() < deadline, "the app did not send the browser anywhere");
      await new Promise((r) => setTimeout(r, 100));
    }
    const url = new URL(readFileSync(visited, "utf8"));
    assert.equal(`${url.origin}${url.pathname}`, `${service.origin}/desktop-auth`);

    const tab = await browser.newPage();
    await tab.goto(url.href);
    await tab.getByLabel("Email").fill(email);
    await tab.getByLabel("Password").fill(password);
    await tab.getByRole("button", { name: "Sign in" }).click();
    await tab.getByRole("button", { name: "Continue to the app" }).click();
    // The app's own loopback page: it reports its address to the app and says so.
    await tab.getByText("You're signed in").waitFor({ timeout: 20000 });

    await app.session.waitFor(accountShown(email), { timeout: 30000 });
  } finally {
    await browser.close();
    await app.quit();
    await home.remove();
    await service.stop();
  }
});
