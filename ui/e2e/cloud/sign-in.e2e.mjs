// Sign-in in Chromium against the real service: the dialog with a password and with the second
// factor, the browser flow through the website's own pages, the account area and the offline
// badge in the title bar, and the Drive on the home screen. The fake host keeps the token; the
// API calls go over HTTP to the service started here.
import assert from "node:assert/strict";
import { createHmac } from "node:crypto";
import { mkdir, writeFile } from "node:fs/promises";
import { dirname } from "node:path";
import { after, before, describe, test } from "node:test";
import { PDFDocument } from "pdf-lib";
import { SERVICE_SKIP_NOTE, serviceBuilt, startService } from "../../testing/quillet-service.mjs";
import { createHarness } from "../support/app.mjs";

const PASSWORD = "correct horse battery";
let service;

const harness = createHarness({ connectSources: () => (service ? [service.origin] : []) });
after(() => harness.close());

if (!serviceBuilt) console.log(`# sign-in browser tests ${SERVICE_SKIP_NOTE}`);

async function pointAtService(host, extra = {}) {
  await mkdir(dirname(host.settingsFile), { recursive: true });
  await writeFile(host.settingsFile, JSON.stringify({ apiBaseUrl: service.apiBaseUrl, websiteUrl: service.origin, ...extra }));
}

function openApp(t, options = {}) {
  return harness.open(t, { ...options, beforeLoad: (host) => pointAtService(host, options.settings) });
}

async function openDialog(page) {
  await page.locator(".title-bar").getByRole("button", { name: "Sign in", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "Sign in" });
  await dialog.getByRole("heading", { name: "Sign in to Quillet" }).waitFor();
  return dialog;
}

async function fillPassword(dialog, email, password) {
  await dialog.getByRole("textbox", { name: "Email" }).fill(email);
  await dialog.getByLabel("Password", { exact: true }).fill(password);
}

/** RFC 6238 with SHA-1, 6 digits and 30-second steps, over a base32 key as the website shows it. */
function totpCode(base32Key, atSeconds) {
  const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  const bits = [...base32Key.replace(/\s/g, "")].map((char) => alphabet.indexOf(char).toString(2).padStart(5, "0")).join("");
  const key = Buffer.from(bits.match(/.{8}/g).map((byte) => parseInt(byte, 2)));
  const counter = Buffer.alloc(8);
  counter.writeBigUInt64BE(BigInt(Math.floor(atSeconds / 30)));
  const digest = createHmac("sha1", key).update(counter).digest();
  const offset = digest[digest.length - 1] & 0x0f;
  return String((digest.readUInt32BE(offset) & 0x7fffffff) % 1_000_000).padStart(6, "0");
}

/** Turns on the second factor on the website's account page, in a tab of its own; gives the key. */
async function enrolOnWebsite(context, email) {
  const tab = await context.newPage();
  await tab.goto(`${service.origin}/login?next=%2Faccount`);
  await tab.getByLabel("Email").fill(email);
  await tab.getByLabel("Password").fill(PASSWORD);
  await tab.getByRole("button", { name: "Sign in" }).click();
  await tab.getByRole("button", { name: "Turn on two-step verification" }).click();
  const key = await tab.locator(".secret").innerText();
  await tab.getByLabel("Enter the 6-digit code the app shows").fill(totpCode(key, Date.now() / 1000));
  await tab.getByRole("button", { name: "Turn on", exact: true }).click();
  await tab.getByText("Two-step verification is on.").waitFor();
  await tab.close();
  return key;
}

/** A paste into an element, with the text on the clipboard event as a browser gives it. */
function pasteInto(locator, text) {
  return locator.evaluate((element, pasted) => {
    const data = new DataTransfer();
    data.setData("text/plain", pasted);
    element.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

const accountText = (page) => page.locator(".account-area").innerText();

/** The service's requests that reached the network from the page, by path. */
function serviceRequests(page) {
  const paths = [];
  page.on("request", (request) => {
    if (service && request.url().startsWith(service.origin)) paths.push(new URL(request.url()).pathname);
  });
  return paths;
}

describe("sign-in with the real service", { skip: !serviceBuilt && SERVICE_SKIP_NOTE }, () => {
  before(async () => {
    service = await startService();
    service.addUser("ada@example.com", PASSWORD, "ada lovelace");
    service.addUser("grace@example.com", PASSWORD);
    service.addUser("mfa@example.com", PASSWORD, "Mia Fa");
  });
  after(() => service?.stop());

  test("the fields are checked before anything is sent; a refusal shows the service's sentence", async (t) => {
    const { page } = await openApp(t);
    const sent = serviceRequests(page);
    const dialog = await openDialog(page);
    assert.equal(await dialog.getByRole("textbox", { name: "Email" }).evaluate((field) => field === document.activeElement), true);

    await fillPassword(dialog, "ada@example", "abc");
    await dialog.getByRole("button", { name: "Sign in", exact: true }).click();
    await dialog.getByText("Enter a valid email address.").waitFor();
    await dialog.getByText("Password must be at least 4 characters.").waitFor();
    assert.deepEqual(sent, []);

    await fillPassword(dialog, "ada@example.com", "wrong");
    await dialog.getByLabel("Password", { exact: true }).press("Enter");
    await dialog.getByRole("alert").getByText("Incorrect email or password.").waitFor();
    assert.deepEqual(sent, ["/api/auth/desktop/login"]);
    // What was typed stays for another try.
    assert.equal(await dialog.getByRole("textbox", { name: "Email" }).inputValue(), "ada@example.com");
  });

  test("a password sign-in shows the account, survives a reload, and signs out", async (t) => {
    const { page, host } = await openApp(t);
    const dialog = await openDialog(page);
    await fillPassword(dialog, "ada@example.com", PASSWORD);
    await dialog.getByLabel("Remember my email").check();
    await dialog.getByRole("button", { name: "Sign in", exact: true }).click();
    await dialog.waitFor({ state: "detached" });
    await page.locator(".account-area__badge").getByText("AD").waitFor();
    assert.match(await accountText(page), /ada@example\.com/);
    assert.ok(host.state.sessionToken, "the token went to the host");
    assert.equal(await page.evaluate(() => localStorage.getItem("ql:si:email")), "ada@example.com");
    // The token never reaches the settings file or local storage.
    const localValues = await page.evaluate(() => Object.values(localStorage).join("\n"));
    assert.equal(localValues.includes(host.state.sessionToken), false);

    const before = host.state.sessionToken;
    await page.reload();
    await page.locator(".account-area__badge").getByText("AD").waitFor();
    assert.notEqual(host.state.sessionToken, before, "the start-up refresh replaced the token");

    await page.locator(".title-bar").getByRole("button", { name: "Sign out" }).click();
    await page.locator(".title-bar").getByRole("button", { name: "Sign in", exact: true }).waitFor();
    assert.equal(host.state.sessionToken, null);
    const again = await openDialog(page);
    assert.equal(await again.getByRole("textbox", { name: "Email" }).inputValue(), "ada@example.com");
    assert.equal(await again.getByLabel("Remember my email").isChecked(), true);
  });

  test("the second factor: six boxes, a wrong code kept for another try, a pasted code with blanks and hyphens", async (t) => {
    const { page, host } = await openApp(t);
    const key = await enrolOnWebsite(page.context(), "mfa@example.com");
    const dialog = await openDialog(page);
    await fillPassword(dialog, "mfa@example.com", PASSWORD);
    await dialog.getByRole("button", { name: "Sign in", exact: true }).click();
    await dialog.getByRole("heading", { name: "Two-step verification" }).waitFor();
    await dialog.getByText("Enter the 6-digit code from your authenticator app.").waitFor();
    const boxes = dialog.getByRole("group", { name: "Verification code" }).getByRole("textbox");
    assert.equal(await boxes.count(), 6);
    assert.equal(await boxes.first().evaluate((box) => box === document.activeElement), true);
    assert.equal(await dialog.getByRole("button", { name: "Verify" }).isDisabled(), true);

    // Typing moves along the boxes; backspace in an empty box steps back and takes the digit.
    await page.keyboard.type("12");
    await page.keyboard.press("Backspace");
    assert.deepEqual(await boxes.evaluateAll((all) => all.map((box) => box.value)), ["1", "", "", "", "", ""]);
    await page.keyboard.press("Backspace");
    // The sixth digit sends the code by itself.
    await page.keyboard.type("000000");
    await dialog.getByText("Invalid code.").waitFor();
    assert.equal(host.state.sessionToken, null);

    // The enrolment spent this step's code; the next step's is accepted too.
    const code = totpCode(key, Date.now() / 1000 + 30);
    await pasteInto(boxes.nth(2), ` ${code.slice(0, 3)} - ${code.slice(3)} `);
    await dialog.waitFor({ state: "detached" });
    await page.locator(".account-area__badge").getByText("MI").waitFor();
    assert.ok(host.state.sessionToken);
  });

  test("a stored token the service refuses ends with nobody signed in and no token", async (t) => {
    const { page, host } = await openApp(t, { sessionToken: "revoked-or-made-up" });
    await page.locator(".title-bar").getByRole("button", { name: "Sign in", exact: true }).waitFor();
    await host.waitForCommand("session_token_clear");
    assert.equal(host.state.sessionToken, null);
  });

  test("a service that cannot be reached at start: the app starts, nobody is signed in, the token stays", async (t) => {
    const { page, host } = await harness.open(t, {
      sessionToken: "kept-for-next-time",
      beforeLoad: async (host) => {
        await mkdir(dirname(host.settingsFile), { recursive: true });
        await writeFile(host.settingsFile, JSON.stringify({ apiBaseUrl: "http://127.0.0.1:9/api" }));
      },
    });
    await page.locator(".title-bar").getByRole("button", { name: "Sign in", exact: true }).waitFor();
    assert.equal(host.state.sessionToken, "kept-for-next-time");
    assert.equal(host.commands().includes("session_token_clear"), false);
  });

  test("the browser flow: the website signs in and the app's title bar shows the account", async (t) => {
    const { page, host } = await openApp(t, { loopbackPort: 53123 });
    const dialog = await openDialog(page);
    await dialog.getByRole("button", { name: "Sign in with Google or Microsoft" }).click();
    await host.waitForCommand("open_url");
    const url = new URL(host.calls.find((call) => call.command === "open_url").args.url);
    assert.equal(`${url.origin}${url.pathname}`, `${service.origin}/desktop-auth`);
    assert.deepEqual([...url.searchParams.keys()], ["port", "state", "code_challenge"]);
    assert.equal(url.searchParams.get("port"), "53123");
    // While the browser is out, the dialog stays and cannot be closed.
    await page.keyboard.press("Escape");
    assert.equal(await dialog.isVisible(), true);

    // The test's second tab plays the system browser on the website's own pages.
    const browserTab = await page.context().newPage();
    let returnedTo = null;
    await browserTab.route("http://127.0.0.1:53123/**", (route) => {
      returnedTo = route.request().url();
      return route.fulfill({ status: 200, contentType: "text/plain", body: "You can close this tab." });
    });
    await browserTab.goto(url.href);
    await browserTab.getByLabel("Email").fill("grace@example.com");
    await browserTab.getByLabel("Password").fill(PASSWORD);
    await browserTab.getByRole("button", { name: "Sign in" }).click();
    await browserTab.getByRole("button", { name: "Continue to the app" }).click();
    await browserTab.waitForURL("http://127.0.0.1:53123/**");
    assert.ok(returnedTo?.startsWith("http://127.0.0.1:53123/cb?code="));
    await host.emit("browser-auth-callback", returnedTo);

    await dialog.waitFor({ state: "detached" });
    await page.locator(".account-area__badge").getByText("GR").waitFor();
    assert.match(await accountText(page), /grace@example\.com/);
    assert.ok(host.state.sessionToken);
  });

  test("a callback with another state fails with the verification sentence and leaves no token", async (t) => {
    const { page, host } = await openApp(t, { loopbackPort: 53124 });
    const sent = serviceRequests(page);
    const dialog = await openDialog(page);
    await dialog.getByRole("button", { name: "Sign in with Google or Microsoft" }).click();
    await host.waitForCommand("open_url");
    await host.emit("browser-auth-callback", "http://127.0.0.1:53124/cb?code=stolen&state=forged");
    await dialog.getByText("Sign-in verification failed. Please try again.").waitFor();
    assert.deepEqual(sent, []);
    assert.equal(host.state.sessionToken, null);
  });

  test("the offline badge follows the platform's network state", async (t) => {
    const { page, host } = await openApp(t, { online: false });
    const badge = page.locator(".title-bar").getByText("Offline", { exact: true });
    await badge.waitFor();
    assert.equal(await badge.getAttribute("title"), "No internet connection. Cloud tools are unavailable");
    await host.emit("network-changed", true);
    await badge.waitFor({ state: "detached" });
    await host.emit("network-changed", false);
    await badge.waitFor();
  });

  test("without a keyring the user is told once that the sign-in will not be remembered", async (t) => {
    const { page } = await openApp(t, { keyring: false });
    const notice = page.getByText(/can’t remember it on this computer/);
    for (let round = 0; round < 2; round += 1) {
      const dialog = await openDialog(page);
      await fillPassword(dialog, "ada@example.com", PASSWORD);
      await dialog.getByRole("button", { name: "Sign in", exact: true }).click();
      await dialog.waitFor({ state: "detached" });
      if (round === 0) {
        await notice.waitFor();
        await page.getByRole("button", { name: "OK", exact: true }).click();
      }
      await page.locator(".title-bar").getByRole("button", { name: "Sign out" }).click();
    }
    assert.equal(await notice.count(), 0);
  });

  test("Drive: the newest PDFs on the home screen, one opened as a document by its signed link", async (t) => {
    const login = await fetch(`${service.apiBaseUrl}/auth/desktop/login`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ email: "ada@example.com", password: PASSWORD }),
    });
    const { token } = await login.json();
    for (const name of ["Quarterly report.pdf", "Minutes.pdf"]) {
      const pdf = await PDFDocument.create();
      pdf.addPage([300, 400]);
      const form = new FormData();
      form.append("file", new Blob([await pdf.save()], { type: "application/pdf" }), name);
      const stored = await fetch(`${service.apiBaseUrl}/storage/files`, { method: "POST", headers: { Authorization: `Bearer ${token}` }, body: form });
      assert.equal(stored.ok, true);
    }
    const { page } = await openApp(t, { sessionToken: token });
    const card = page.getByRole("region", { name: "Drive" });
    const row = card.getByRole("button", { name: /Quarterly report\.pdf/ });
    await row.waitFor();
    assert.deepEqual(await card.locator(".home-drive__name").allInnerTexts(), ["Minutes.pdf", "Quarterly report.pdf"]);
    await row.click();
    await page.getByRole("tab", { name: "Quarterly report.pdf" }).waitFor();
  });
});
