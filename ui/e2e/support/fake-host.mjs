// A test double of the native host inside Chromium: answers /__ipc/ requests with the host's
// semantics (fake-host-commands.mjs), plays the window shell (records window operations,
// answers dialogs from a queue) and delivers host events through the same
// window.__quilletHost dispatcher the host injects, holding them until "shell.ready".
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { ArgumentError, CommandError, fileCommands, need, productVersion, settingsPathIn } from "./fake-host-commands.mjs";
import { updateCommands } from "./fake-host-updates.mjs";
import { productConfigPath } from "./paths.mjs";

/** Installed before any page script, exactly as the host's start-up script does. */
function installEventDispatcher() {
  window.__quilletHost = {
    listeners: new Map(),
    emit(name, payload) {
      for (const fn of this.listeners.get(name) ?? []) fn(payload);
    },
  };
}

export async function installFakeHost(page, options = {}) {
  const dir = await mkdtemp(join(tmpdir(), "quillet-e2e-"));
  const state = {
    dir,
    startupFile: options.startupFile ?? null,
    loopbackPort: options.loopbackPort,
    sessionToken: options.sessionToken ?? null,
    keyring: options.keyring ?? true,
    online: options.online ?? true,
    update: options.update ?? null,
    install: options.install,
    version: productVersion(productConfigPath),
    maximized: true,
    destroyed: false,
    zoom: 1,
    ready: false,
  };
  const calls = [];
  const dialogAnswers = [];
  const heldEvents = [];
  const waiters = new Set();

  const deliver = (name, payload) =>
    page.evaluate(([n, p]) => window.__quilletHost.emit(n, p), [name, payload]).catch(() => undefined);

  const shellCommands = {
    "shell.minimize": () => ({ json: null }),
    "shell.toggle_maximize": () => ((state.maximized = !state.maximized), { json: null }),
    "shell.is_maximized": () => ({ json: state.maximized }),
    "shell.close_request": () => ({ json: null, after: () => controller.emit("close-requested", null) }),
    "shell.destroy": () => ((state.destroyed = true), { json: null }),
    "shell.start_drag": () => ({ json: null }),
    "shell.set_zoom": (args) => ((state.zoom = need("shell.set_zoom", args, "factor", "number")), { json: null }),
    "shell.version": () => ({ json: state.version }),
    "shell.open_dialog": () => ({ json: dialogAnswers.length ? dialogAnswers.shift() : null }),
    "shell.save_dialog": () => ({ json: dialogAnswers.length ? dialogAnswers.shift() : null }),
    "shell.ready": () => ({
      json: null,
      after: async () => {
        state.ready = true;
        for (const [name, payload] of heldEvents.splice(0)) await deliver(name, payload);
      },
    }),
  };

  const updates = updateCommands(state, (name, payload) => controller.emit(name, payload));

  async function answer(route) {
    const request = route.request();
    const url = new URL(request.url());
    const command = decodeURIComponent(url.pathname.slice("/__ipc/".length));
    const raw = (request.headers()["content-type"] ?? "").startsWith("application/octet-stream");
    let args;
    let bytes;
    try {
      args = raw ? JSON.parse(url.searchParams.get("args") ?? "{}") : JSON.parse(request.postData() || "{}");
      bytes = raw ? request.postDataBuffer() ?? Buffer.alloc(0) : undefined;
    } catch {
      args = undefined;
    }
    calls.push(bytes ? { command, args, bytes } : { command, args });
    const handler = fileCommands[command] ?? shellCommands[command] ?? updates.commands[command];
    let result;
    try {
      if (!handler) throw new ArgumentError(`Unknown command “${command}”.`);
      if (typeof args !== "object" || args === null || Array.isArray(args)) {
        throw new ArgumentError(`“${command}” needs its arguments as a JSON object.`);
      }
      result = await handler(args, bytes, state);
    } catch (error) {
      const status = error instanceof ArgumentError ? 400 : 500;
      const text = error instanceof ArgumentError || error instanceof CommandError ? error.message : "The command failed.";
      await route.fulfill({ status, contentType: "application/json", body: JSON.stringify(text) });
      notify();
      return;
    }
    if (result.bytes) await route.fulfill({ status: 200, contentType: "application/octet-stream", body: result.bytes });
    else await route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(result.json) });
    notify();
    if (result.after) setTimeout(() => void result.after(), 0);
  }

  function notify() {
    for (const waiter of waiters) waiter();
  }

  await page.addInitScript(installEventDispatcher);
  await page.route("**/__ipc/**", answer);
  page.on("framenavigated", (frame) => {
    if (frame === page.mainFrame()) state.ready = false;
  });

  const controller = {
    dir,
    state,
    calls,
    settingsFile: settingsPathIn(dir),
    /** Names of the commands received so far, in order. */
    commands: () => calls.map((call) => call.command),
    /** Answers for the next open or save dialogs: a path, a list of paths, or null (cancel). */
    queueDialogAnswers: (...answers) => void dialogAnswers.push(...answers),
    /** Sends a host event; held until the page has said it is ready, as the host does. */
    emit(name, payload) {
      if (!state.ready) {
        heldEvents.push([name, payload]);
        return Promise.resolve();
      }
      return deliver(name, payload);
    },
    /** Resolves once `command` has been received `count` times in all. */
    waitForCommand(command, { count = 1, timeout = 5000 } = {}) {
      return new Promise((resolve, reject) => {
        const check = () => {
          if (calls.filter((call) => call.command === command).length >= count) {
            waiters.delete(check);
            clearTimeout(timer);
            resolve();
          }
        };
        const timer = setTimeout(() => {
          waiters.delete(check);
          reject(new Error(`"${command}" was not received ${count} time(s); got ${controller.commands().join(", ")}`));
        }, timeout);
        waiters.add(check);
        check();
      });
    },
    finishInstall: () => updates.controls.finishInstall(),
    dispose: () => rm(dir, { recursive: true, force: true }),
  };
  return controller;
}
