// Keys typed into a real window of the app's display through xdotool, as a user would: the
// app's own window, or a dialog it opened (found by its title).
import { execFileSync } from "node:child_process";

const xdotool = (env, ...args) => execFileSync("xdotool", args, { env, timeout: 15000 }).toString();

/** The first visible window titled like `title` (a regular expression), waiting for it to show. */
async function windowTitled(env, title, timeout) {
  for (const deadline = Date.now() + timeout; ; ) {
    let found = "";
    try {
      found = xdotool(env, "search", "--onlyvisible", "--name", title).trim().split("\n")[0];
    } catch {
      // xdotool exits non-zero while no window matches
    }
    if (found) return found;
    if (Date.now() > deadline) throw new Error(`no window titled ${title} showed within ${timeout / 1000} s`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

async function activate(env, title, timeout) {
  xdotool(env, "windowactivate", "--sync", await windowTitled(env, title, timeout));
}

function press(env, step, delay) {
  if (step.type) xdotool(env, "type", "--delay", String(delay), step.type);
  else xdotool(env, "key", step.key);
}

/** Each step ({ key } or { type }) into the app's main window. */
export async function keysToApp(app, ...steps) {
  await activate(app.home.env, "^Quillet PDF$", 15000);
  for (const step of steps) press(app.home.env, step, 30);
}

/** Each step into the dialog titled `title`, with a pause after each for the dialog to follow. */
export async function keysToDialog(app, title, steps, { timeout = 30000 } = {}) {
  await activate(app.home.env, `^${title}$`, timeout);
  for (const step of steps) {
    press(app.home.env, step, 20);
    await new Promise((r) => setTimeout(r, 200));
  }
}
