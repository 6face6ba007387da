// The settings panel in Chromium: theme applied live and kept, interface size through the
// buttons and the Ctrl keys, the default-app row, the usage switch, the About card and the
// licence viewer, against the fake host.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { readFile } from "node:fs/promises";
import { createHomePages, writeSettingsFile } from "./support/home-page.mjs";

const pages = createHomePages();
after(() => pages.close());

async function openSettings(page) {
  await page.getByRole("button", { name: "Settings", exact: true }).click();
  const panel = page.getByRole("dialog", { name: "Settings" });
  await panel.waitFor();
  return panel;
}

const rootState = (page) =>
  page.evaluate(() => ({
    theme: document.documentElement.getAttribute("data-theme"),
    bg: getComputedStyle(document.documentElement).getPropertyValue("--bg").trim(),
    scheme: getComputedStyle(document.documentElement).colorScheme,
    stored: localStorage.getItem("ql:theme"),
  }));

const zoomsSent = (host) => host.calls.filter((call) => call.command === "shell.set_zoom").map((call) => call.args.factor);

test("a theme applies at once, is kept, and is on the page before it is drawn after a reload", async (t) => {
  const { page } = await pages.open(t);
  assert.deepEqual(await rootState(page), { theme: "light", bg: "#f6f7f9", scheme: "light", stored: null });
  const panel = await openSettings(page);
  const themes = panel.getByRole("group", { name: "Theme" });
  assert.deepEqual(await themes.getByRole("button").allInnerTexts(), ["System", "Light ✓", "Dark"]);

  await themes.getByRole("button", { name: "Dark" }).click();
  assert.deepEqual(await rootState(page), { theme: "dark", bg: "#0e1116", scheme: "dark", stored: "dark" });
  assert.equal(await themes.getByRole("button", { name: "Dark" }).getAttribute("aria-pressed"), "true");
  assert.equal(await themes.getByRole("button", { name: "Light" }).getAttribute("aria-pressed"), "false");
  assert.equal(await panel.getByText("System follows your desktop appearance setting.").count(), 1);

  // The saved theme is on the root element when the first frame is drawn.
  await page.addInitScript(() => {
    new MutationObserver(() => {
      if (document.getElementById("root")?.childElementCount && !("__themeAtFirstDraw" in window)) {
        window.__themeAtFirstDraw = document.documentElement.getAttribute("data-theme");
      }
    }).observe(document, { childList: true, subtree: true });
  });
  await page.reload();
  await page.waitForFunction(() => "__themeAtFirstDraw" in window);
  assert.equal(await page.evaluate(() => window.__themeAtFirstDraw), "dark");
});

test("“System” follows the desktop’s dark appearance and stays the chosen card", async (t) => {
  const { page } = await pages.open(t, { colorScheme: "dark", storage: { "ql:theme": "Dark" } });
  // "Dark" with a capital D is not a theme: the light default applies.
  assert.equal((await rootState(page)).theme, "light");
  const panel = await openSettings(page);
  await panel.getByRole("button", { name: "System" }).click();
  assert.deepEqual(await rootState(page), { theme: "system", bg: "#0e1116", scheme: "dark", stored: "system" });
  assert.equal(await panel.getByRole("button", { name: "System" }).getAttribute("aria-pressed"), "true");
});

test("interface size: buttons and Ctrl keys set the window zoom and keep it; the panel shows what it read when opened", async (t) => {
  const { page, host } = await pages.open(t, { storage: { "ui-scale": "1.2" } });
  // A stored size off the list reads as 100 % and is applied once at start.
  await host.waitForCommand("shell.set_zoom");
  assert.deepEqual(zoomsSent(host), [1]);

  const panel = await openSettings(page);
  const sizes = panel.getByRole("group", { name: "Interface size" });
  assert.deepEqual(await sizes.getByRole("button").allInnerTexts(), ["90%", "100%", "115%", "130%", "150%", "175%"]);
  assert.equal(await sizes.getByRole("button", { name: "100%" }).getAttribute("aria-pressed"), "true");

  await sizes.getByRole("button", { name: "150%" }).click();
  await host.waitForCommand("shell.set_zoom", { count: 2 });
  assert.equal(host.state.zoom, 1.5);
  assert.equal(await page.evaluate(() => localStorage.getItem("ui-scale")), "1.5");
  assert.equal(await sizes.getByRole("button", { name: "150%" }).getAttribute("aria-pressed"), "true");

  const keys = [
    ["Control+Equal", 1.75],
    ["Control+Shift+Equal", 1.75],
    ["Control+0", 1],
    ["Control+Minus", 0.9],
    ["Control+Minus", 0.9],
  ];
  for (const [key, expected] of keys) {
    const before = zoomsSent(host).length;
    await page.keyboard.press(key);
    await host.waitForCommand("shell.set_zoom", { count: before + 1 });
    assert.equal(host.state.zoom, expected, key);
  }
  assert.equal(await page.evaluate(() => localStorage.getItem("ui-scale")), "0.9");
  // The panel does not follow keyboard changes while it is open…
  assert.equal(await sizes.getByRole("button", { name: "150%" }).getAttribute("aria-pressed"), "true");
  await panel.getByRole("button", { name: "Done" }).click();
  // …and shows them the next time it opens.
  const again = await openSettings(page);
  assert.equal(await again.getByRole("group", { name: "Interface size" }).getByRole("button", { name: "90%" }).getAttribute("aria-pressed"), "true");
});

test("Ctrl with + from a stored 1.2 goes to 115 %", async (t) => {
  const { page, host } = await pages.open(t, { storage: { "ui-scale": "1.2" } });
  await host.waitForCommand("shell.set_zoom");
  await page.keyboard.press("Control+Shift+Equal");
  await host.waitForCommand("shell.set_zoom", { count: 2 });
  assert.deepEqual(zoomsSent(host), [1, 1.15]);
});

test("the default-app row asks the host, and says so when the host could not do it", async (t) => {
  const { page, host } = await pages.open(t);
  const panel = await openSettings(page);
  const row = panel.getByRole("button", { name: /Default PDF app/ });
  assert.match(await row.innerText(), /Make Quillet the default app for PDF files\.[\s\S]*→/);
  await row.click();
  await host.waitForCommand("open_default_apps_settings");
  await page.waitForTimeout(150);
  assert.equal(await panel.getByRole("alert").count(), 0);

  let refused = 0;
  await page.route("**/__ipc/open_default_apps_settings", (route) => {
    refused++;
    return route.fulfill({ status: 500, contentType: "application/json", body: JSON.stringify("Could not make Quillet the default PDF app.") });
  });
  await row.click();
  await panel.getByRole("alert").waitFor();
  assert.equal(await panel.getByRole("alert").innerText(), "Could not make Quillet the default PDF app.");
  assert.equal(refused, 1);
});

test("the usage switch is kept, and turning it on checks the daily ping at once", async (t) => {
  const { page, host } = await pages.open(t, { storage: { "ql:telemetry": "off" } });
  await page.waitForTimeout(200);
  assert.equal(host.commands().includes("send_telemetry_ping"), false);
  const panel = await openSettings(page);
  const usage = panel.getByRole("switch", { name: /Share anonymous usage/ });
  assert.equal(await usage.getAttribute("aria-checked"), "false");
  assert.match(await usage.innerText(), /App version and OS only, never your files\./);

  await usage.click();
  assert.equal(await usage.getAttribute("aria-checked"), "true");
  await host.waitForCommand("send_telemetry_ping");
  assert.equal(await page.evaluate(() => localStorage.getItem("ql:telemetry")), "on");

  // Off and on again within the day: no second ping.
  await usage.click();
  assert.equal(await page.evaluate(() => localStorage.getItem("ql:telemetry")), "off");
  await usage.click();
  await page.waitForTimeout(200);
  assert.equal(host.commands().filter((name) => name === "send_telemetry_ping").length, 1);
});

test("About: the version from the shell, the links to the user's website, and the licence viewer", async (t) => {
  const { page, host } = await pages.open(t, {
    beforeLoad: (host) => writeSettingsFile(host, { websiteUrl: "https://pdf.example.org" }),
  });
  const panel = await openSettings(page);
  await panel.getByText("v1.2.8", { exact: true }).waitFor();
  assert.equal(await panel.getByText("Quillet PDF", { exact: true }).count(), 1);
  assert.equal(await panel.getByRole("button", { name: "Check for updates" }).count(), 1);

  await panel.getByRole("button", { name: "Terms ↗" }).click();
  await panel.getByRole("button", { name: "Privacy ↗" }).click();
  await host.waitForCommand("open_url", { count: 2 });
  assert.deepEqual(
    host.calls.filter((call) => call.command === "open_url").map((call) => call.args.url),
    ["https://pdf.example.org/terms", "https://pdf.example.org/privacy"],
  );

  await panel.getByRole("button", { name: "Licenses" }).click();
  const viewer = page.getByRole("dialog", { name: "Third-party licenses" });
  await viewer.waitFor();
  const text = await viewer.locator("pre").innerText();
  assert.match(text, /react/i);
  assert.match(text, /pdfjs-dist/);
  assert.match(text, /MIT/);
  const box = await viewer.evaluate((element) => {
    const style = getComputedStyle(element);
    return { radius: style.borderRadius, font: getComputedStyle(element.querySelector("pre")).fontSize };
  });
  assert.deepEqual(box, { radius: "10px", font: "11px" });

  // Escape closes the viewer only; the settings stay open underneath.
  await page.keyboard.press("Escape");
  await viewer.waitFor({ state: "detached" });
  assert.equal(await panel.isVisible(), true);
  await panel.getByRole("button", { name: "Licenses" }).click();
  await viewer.waitFor();
  await viewer.getByRole("button", { name: "Close" }).click();
  await viewer.waitFor({ state: "detached" });

  await panel.getByRole("button", { name: "Close" }).first().click();
  await panel.waitFor({ state: "detached" });
});

test("a version the shell cannot give leaves the line out", async (t) => {
  const { page } = await pages.open(t);
  await page.route("**/__ipc/shell.version", (route) =>
    route.fulfill({ status: 500, contentType: "application/json", body: JSON.stringify("The command failed.") }),
  );
  const panel = await openSettings(page);
  await panel.getByText("Quillet PDF", { exact: true }).waitFor();
  await page.waitForTimeout(200);
  assert.equal(await panel.locator(".about-card__version").count(), 0);
});

test("Service address: checked, written as the three addresses, cleared back to the built-in ones", async (t) => {
  const { page, host } = await pages.open(t, {
    beforeLoad: (host) => writeSettingsFile(host, { railOpen: false, websiteUrl: "https://old.example.org" }),
  });
  const panel = await openSettings(page);
  const field = panel.getByRole("textbox", { name: /Service address/ });
  await page.waitForFunction(() => document.querySelector("#settings-service-address")?.value === "https://old.example.org");
  const stored = async () => JSON.parse(await readFile(host.settingsFile, "utf8"));

  for (const [typed, refusal] of [
    ["http://pdf.example.org", "Enter an address that starts with https:// (or http:// for this computer), like https://pdf.example.org."],
    ["https://pdf.example.org/api", "Enter only the address of the service, without a path, like https://pdf.example.org."],
  ]) {
    await field.fill(typed);
    await field.press("Enter");
    await panel.getByText(refusal).waitFor();
    assert.equal((await stored()).websiteUrl, "https://old.example.org");
  }

  await field.fill("https://pdf.example.org/");
  await panel.getByRole("button", { name: "Save", exact: true }).click();
  await panel.getByText("Restart Quillet to use the new address.").waitFor();
  assert.deepEqual(await stored(), {
    railOpen: false,
    apiBaseUrl: "https://pdf.example.org/api",
    websiteUrl: "https://pdf.example.org",
    updateManifestUrl: "https://pdf.example.org/dl/pdf/latest.json",
  });

  await field.fill("");
  await field.press("Enter");
  await panel.getByText("Restart Quillet to use the new address.").waitFor();
  assert.deepEqual(await stored(), { railOpen: false });
});
