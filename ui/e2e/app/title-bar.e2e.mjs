import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";

const harness = createHarness();
after(() => harness.close());

// The interface size is applied once at start (shell.set_zoom); it is not a window button's doing.
const windowOps = (host) =>
  host.commands().filter((name) => name.startsWith("shell.") && !["shell.is_maximized", "shell.ready", "shell.set_zoom"].includes(name));

test("the page is the interface's start page with the title bar on top", async (t) => {
  const { page, pageErrors } = await harness.open(t);
  assert.equal(await page.title(), "Quillet PDF");
  const bar = page.locator("header.title-bar");
  await bar.waitFor();
  const box = await bar.boundingBox();
  assert.equal(box.height, 34);
  assert.equal(box.y, 0);
  assert.equal(box.width, 1180);

  const mark = await page.locator("svg.title-bar__mark").boundingBox();
  assert.deepEqual([mark.width, mark.height], [18, 18]);
  assert.equal(await bar.getByText("Quillet PDF", { exact: true }).isVisible(), true);
  // The account area appears once the stored sign-in has been checked; nobody is signed in here.
  await bar.getByRole("button", { name: "Sign in", exact: true }).waitFor();
  const names = await bar
    .getByRole("button")
    .evaluateAll((buttons) => buttons.map((b) => b.getAttribute("aria-label") ?? b.textContent.trim()));
  assert.deepEqual(names, ["Sign in", "Settings", "Minimize", "Maximize", "Close"]);

  // The drag region takes the free width between the name and the account area.
  const drag = await page.locator("[data-drag-region]").boundingBox();
  const account = await page.locator(".account-area").boundingBox();
  assert.ok(drag.width > 750, `drag region is ${drag.width}px wide`);
  assert.ok(Math.abs(drag.x + drag.width - account.x) < 1, "the drag region reaches the account area");
  assert.equal(await page.getByRole("main").count(), 1);
  assert.deepEqual(pageErrors, []);
});

test("the window buttons send their shell operations", async (t) => {
  const { page, host } = await harness.open(t);
  await page.getByRole("button", { name: "Minimize" }).click();
  await host.waitForCommand("shell.minimize");
  await page.getByRole("button", { name: "Maximize" }).click();
  await host.waitForCommand("shell.toggle_maximize");
  assert.deepEqual(windowOps(host), ["shell.minimize", "shell.toggle_maximize"]);
  assert.equal(host.state.maximized, false);
});

test("a double-click on the drag region toggles maximise without starting a move", async (t) => {
  const { page, host } = await harness.open(t);
  await page.locator("[data-drag-region]").dblclick({ position: { x: 300, y: 15 } });
  await host.waitForCommand("shell.toggle_maximize");
  assert.deepEqual(windowOps(host), ["shell.toggle_maximize"]);
});

test("pressing and moving a few pixels on the drag region starts one window move", async (t) => {
  const { page, host } = await harness.open(t);
  const region = await page.locator("[data-drag-region]").boundingBox();
  const x = region.x + 300;
  const y = region.y + 15;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 2, y + 1);
  await page.waitForTimeout(100);
  assert.deepEqual(windowOps(host), [], "no move below the threshold");
  await page.mouse.move(x + 12, y + 4, { steps: 4 });
  await page.mouse.move(x + 80, y + 30, { steps: 4 });
  await host.waitForCommand("shell.start_drag");
  await page.mouse.up();
  await page.waitForTimeout(100);
  assert.deepEqual(windowOps(host), ["shell.start_drag"]);
});
