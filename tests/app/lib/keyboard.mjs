// Keys typed into a real window of the app's display through xdotool, as a user would: the
// app's own window, or a dialog it opened (found by its title).
import { execFileSync } from "node:child_process";

const xdotool = (env, ...args) => execFileSync("xdotool", args, { env, timeout: 15000 }).toString();

function activate(env, title) {
  const window = xdotool(env, "search", "--sync", "--onlyvisible", "--name", title).trim().split("\n")[0];
  xdotool(env, "windowactivate", "--sync", window);
}

function press(env, step, delay) {
  if (step.type) xdotool(env, "type", "--delay", String(delay), step.type);
  else xdotool(env, "key", step.key);
}

/** Each step ({ key } or { type }) into the app's main window. */
export function keysToApp(app, ...steps) {
  activate(app.home.env, "^Quillet PDF$");
  for (const step of steps) press(app.home.env, step, 30);
}

/** Each step into the dialog titled `title`, with a pause after each for the dialog to follow. */
export async function keysToDialog(app, title, steps) {
  activate(app.home.env, `^${title}$`);
  for (const step of steps) {
    press(app.home.env, step, 20);
    await new Promise((r) => setTimeout(r, 200));
  }
}
