// The daily usage ping at start, in Chromium: the fake host records `send_telemetry_ping`, and
// local storage carries the switch and the last attempt across reloads.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHomePages } from "./support/home-page.mjs";

const pages = createHomePages();
after(() => pages.close());

const DAY = 86_400_000;
const pings = (host) => host.commands().filter((name) => name === "send_telemetry_ping").length;

/** Reloads and waits until the page has started again (it reads the settings file at start). */
async function reload(page, host) {
  const reads = host.commands().filter((name) => name === "config_get").length;
  await page.reload();
  await host.waitForCommand("config_get", { count: reads + 1 });
  // The ping would have been asked for before the first read; leave room for a late request.
  await page.waitForTimeout(250);
}

test("the first start sends one ping and stores when; a restart within the day sends none; a day later sends again", async (t) => {
  const before = Date.now();
  const { page, host } = await pages.open(t);
  await host.waitForCommand("send_telemetry_ping");
  const last = Number(await page.evaluate(() => localStorage.getItem("ql:telemetry-last")));
  assert.ok(last >= before && last <= Date.now(), `stored ${last}`);

  await reload(page, host);
  assert.equal(pings(host), 1);

  await page.evaluate((day) => localStorage.setItem("ql:telemetry-last", String(Date.now() - day - 1000)), DAY);
  await reload(page, host);
  assert.equal(pings(host), 2);
});

for (const [label, storage] of [
  ["switched off", { "ql:telemetry": "off" }],
  ["a last attempt an hour ago", { "ql:telemetry-last": String(Date.now() - 3_600_000) }],
  ["a last attempt in the future (the clock was set back)", { "ql:telemetry-last": String(Date.now() + 5 * DAY) }],
]) {
  test(`no ping at start with ${label}`, async (t) => {
    const { page, host } = await pages.open(t, { storage });
    await host.waitForCommand("config_get");
    await page.waitForTimeout(250);
    assert.equal(pings(host), 0);
  });
}

test("an unreadable last time counts as never", async (t) => {
  const { host } = await pages.open(t, { storage: { "ql:telemetry-last": "yesterday", "ql:telemetry": "on" } });
  await host.waitForCommand("send_telemetry_ping");
});
