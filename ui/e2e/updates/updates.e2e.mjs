// The update bar under the title bar and the About card's update area, against the fake
// host's updater: offer, "Later", install with progress and restart, failure, packaged copies.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

const offer = (version, installKind = "portable") => ({
  available: true,
  currentVersion: "1.2.8",
  version,
  date: "2026-12-01T10:00:00Z",
  body: "Fixes.",
  rawJson: { version },
  installKind,
});

const bar = (page) => page.getByRole("status", { name: "Update" });
const installsOf = (host) => host.calls.filter((call) => call.command === "update_install").map((call) => call.args.version);

async function waitForBar(page) {
  // The first check runs 2 s after the interface starts.
  await bar(page).waitFor({ timeout: 8000 });
  return bar(page);
}

test("the bar offers a newer version with the exact texts, and Later hides it", async (t) => {
  const { page, host, pageErrors } = await harness.open(t, { update: offer("1.3.0") });
  const shown = await waitForBar(page);
  assert.equal(await shown.innerText(), "Update available · version 1.3.0 is ready to install.\nUpdate now\nLater");
  assert.equal(await shown.locator("strong").innerText(), "Update available");
  // It sits right under the title bar.
  const order = await page.evaluate(() => {
    const column = document.querySelector(".app-column");
    return [...column.children].map((child) => child.className.split(" ")[0]);
  });
  assert.equal(order[order.indexOf("update-bar") - 1], "title-bar");

  await shown.getByRole("button", { name: "Later" }).click();
  await bar(page).waitFor({ state: "detached" });
  assert.deepEqual(installsOf(host), []);
  assert.deepEqual(pageErrors, []);
});

test("no bar when the check finds nothing or fails", async (t) => {
  for (const update of [null, "Could not check for updates."]) {
    const { page, host } = await harness.open(t, { update });
    await host.waitForCommand("update_check", { timeout: 8000 });
    await page.waitForTimeout(300);
    assert.equal(await bar(page).count(), 0);
  }
});

test("Update now shows the progress in whole per cent, then restarts the app", async (t) => {
  const { page, host } = await harness.open(t, {
    update: offer("1.3.0"),
    install: { events: [{ event: "Started", contentLength: 1000 }, { event: "Progress", chunkLength: 426 }, { event: "Finished" }], hold: true },
  });
  const shown = await waitForBar(page);
  await shown.getByRole("button", { name: "Update now" }).click();
  const progress = shown.getByRole("progressbar");
  await page.waitForFunction(() => document.querySelector(".update-bar [role=progressbar]")?.getAttribute("aria-valuenow") === "43");
  assert.equal(await shown.locator("span").first().innerText(), "Updating to 1.3.0, the app will restart…");
  assert.equal(await progress.locator(".update-bar__fill").evaluate((fill) => fill.style.width), "43%");
  assert.equal(await shown.getByRole("button").count(), 0);

  host.finishInstall();
  await host.waitForCommand("restart_app");
  assert.deepEqual(installsOf(host), ["1.3.0"]);
});

test("a download of unannounced size stays at 0 % until it ends", async (t) => {
  const { page, host } = await harness.open(t, {
    update: offer("1.3.0"),
    install: { events: [{ event: "Started" }, { event: "Progress", chunkLength: 500 }, { event: "Finished" }], hold: true },
  });
  const shown = await waitForBar(page);
  await shown.getByRole("button", { name: "Update now" }).click();
  await shown.getByRole("progressbar").waitFor();
  await page.waitForTimeout(200);
  assert.equal(await shown.getByRole("progressbar").getAttribute("aria-valuenow"), "0");
  host.finishInstall();
  await host.waitForCommand("restart_app");
});

test("a failed install (bad signature) returns to the idle bar with no error text", async (t) => {
  const failure = "The update’s signature does not match.";
  const { page, host } = await harness.open(t, { update: offer("1.3.0"), install: { events: [{ event: "Started", contentLength: 10 }], failure } });
  const shown = await waitForBar(page);
  await shown.getByRole("button", { name: "Update now" }).click();
  await host.waitForCommand("update_install");
  await shown.getByRole("button", { name: "Update now" }).waitFor();
  assert.equal(await page.getByText(failure).count(), 0);
  assert.equal(host.commands().includes("restart_app"), false);
});

test("a packaged copy opens the download page instead of installing", async (t) => {
  const { page, host } = await harness.open(t, { update: offer("1.3.0", "package") });
  const shown = await waitForBar(page);
  await shown.getByRole("button", { name: "Update now" }).click();
  await host.waitForCommand("open_url");
  const url = host.calls.find((call) => call.command === "open_url").args.url;
  assert.match(url, /^http:\/\/127\.0\.0\.1:8787\/download$/);
  assert.deepEqual(installsOf(host), []);
  assert.equal(await shown.getByRole("button", { name: "Update now" }).count(), 1);
});

async function openAbout(page) {
  await page.getByRole("button", { name: "Settings", exact: true }).click();
  const panel = page.getByRole("dialog", { name: "Settings" });
  await panel.waitFor();
  return panel;
}

test("About card: Up to date, then an offer, the install's progress and the restart", async (t) => {
  const { page, host } = await harness.open(t, {
    install: { events: [{ event: "Started", contentLength: 200 }, { event: "Progress", chunkLength: 50 }, { event: "Finished" }], hold: true },
  });
  const panel = await openAbout(page);
  await panel.getByRole("button", { name: "Check for updates" }).click();
  await panel.getByRole("button", { name: "Up to date · Check again" }).waitFor();

  host.state.update = offer("1.4.0");
  await panel.getByRole("button", { name: "Up to date · Check again" }).click();
  await panel.getByRole("button", { name: "Update to 1.4.0" }).click();
  await panel.getByText("Updating… 25%", { exact: true }).waitFor();
  host.finishInstall();
  await host.waitForCommand("restart_app");
  assert.deepEqual(installsOf(host), ["1.4.0"]);
});

test("About card: a failed install offers the update again; a packaged copy says why it opens the download page", async (t) => {
  const { page, host } = await harness.open(t, { update: offer("1.4.0"), install: { failure: "Could not install the update." } });
  let panel = await openAbout(page);
  await panel.getByRole("button", { name: "Check for updates" }).click();
  await panel.getByRole("button", { name: "Update to 1.4.0" }).click();
  await host.waitForCommand("update_install");
  await panel.getByRole("button", { name: "Update to 1.4.0" }).waitFor();
  assert.equal(await panel.getByText("Could not install the update.").count(), 0);
  await panel.getByRole("button", { name: "Done" }).click();

  host.state.update = offer("1.4.0", "package");
  panel = await openAbout(page);
  await panel.getByRole("button", { name: "Check for updates" }).click();
  await panel.getByText("Installed from a package: updates come through your package manager.", { exact: true }).waitFor();
  await panel.getByRole("button", { name: "Update to 1.4.0" }).click();
  await host.waitForCommand("open_url");
  assert.deepEqual(installsOf(host), ["1.4.0"]);
});
