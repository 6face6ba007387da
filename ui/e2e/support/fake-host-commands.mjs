// What the fake host does for each command: the same results and error texts as the real
// host, over a temp folder instead of the user's files. Programs are never started; the
// calls are only recorded.
import { existsSync, readFileSync } from "node:fs";
import { mkdir, readFile, rename, stat, writeFile, chmod, rm } from "node:fs/promises";
import { randomBytes } from "node:crypto";
import { basename, dirname, join } from "node:path";
import { TextDecoder } from "node:util";

export class ArgumentError extends Error {}

export function need(command, args, name, type) {
  const value = args?.[name];
  const ok = type === "array" ? Array.isArray(value) : typeof value === type;
  if (!ok) throw new ArgumentError(`“${command}” needs “${name}” as ${type === "array" ? "an array" : `a ${type}`}.`);
  return value;
}

/** A failure the host reports with its own sentence. */
export class CommandError extends Error {}

async function writeWhole(path, bytes) {
  // Like the host: a temporary file in the same folder, then a rename over the target, so a
  // failed save leaves the old file as it was.
  const temp = join(dirname(path), `.${basename(path)}.${process.pid}.${Date.now()}.tmp`);
  let mode;
  try {
    mode = (await stat(path)).mode;
  } catch {
    mode = undefined;
  }
  try {
    await writeFile(temp, bytes);
    if (mode !== undefined) await chmod(temp, mode);
    await rename(temp, path);
  } catch (error) {
    await rm(temp, { force: true });
    throw error;
  }
}

function bytesFromJson(command, data) {
  if (!data.every((value) => Number.isInteger(value) && value >= 0 && value <= 255)) {
    throw new ArgumentError(`“${command}” needs “data” as an array of byte values.`);
  }
  return Buffer.from(data);
}

export function historyFolderIn(dir) {
  return join(dir, "history");
}

function historyIds(state) {
  state.historyIds ??= new Set();
  return state.historyIds;
}

export function settingsPathIn(dir) {
  return join(dir, "config", "com.quillet.pdf", "client.json");
}

/**
 * The host's file, settings, desktop and account commands. `state` holds the test's choices
 * (startupFile, loopbackPort, sessionToken, keyring, online) and what was recorded.
 */
export const fileCommands = {
  async read_file(args) {
    const path = need("read_file", args, "path", "string");
    try {
      return { bytes: await readFile(path) };
    } catch {
      throw new CommandError("Could not read the file.");
    }
  },

  async write_file(args, raw) {
    const path = need("write_file", args, "path", "string");
    const bytes = raw ?? bytesFromJson("write_file", need("write_file", args, "data", "array"));
    try {
      await writeWhole(path, bytes);
      return { json: null };
    } catch {
      throw new CommandError("Could not save the file.");
    }
  },

  async config_get(_args, _raw, state) {
    try {
      const text = new TextDecoder("utf-8", { fatal: true }).decode(await readFile(settingsPathIn(state.dir)));
      return { json: text };
    } catch {
      return { json: "{}" };
    }
  },

  async config_set(args, _raw, state) {
    const data = need("config_set", args, "data", "string");
    const path = settingsPathIn(state.dir);
    await mkdir(dirname(path), { recursive: true }).catch(() => undefined);
    try {
      await writeWhole(path, Buffer.from(data, "utf8"));
      return { json: null };
    } catch {
      throw new CommandError("Could not save settings.");
    }
  },

  // Earlier versions of documents: private files under the test folder, named by random ids
  // that the page only ever sees as ids.
  async history_put(args, raw, state) {
    const bytes = raw ?? bytesFromJson("history_put", need("history_put", args, "data", "array"));
    const id = randomBytes(16).toString("hex");
    try {
      await mkdir(historyFolderIn(state.dir), { recursive: true, mode: 0o700 });
      await writeFile(join(historyFolderIn(state.dir), id), bytes, { mode: 0o600, flag: "wx" });
    } catch {
      throw new CommandError("Could not keep an earlier version of the document.");
    }
    historyIds(state).add(id);
    return { json: { id } };
  },

  async history_get(args, _raw, state) {
    const id = need("history_get", args, "id", "string");
    if (!historyIds(state).has(id)) throw new CommandError("Could not read an earlier version of the document.");
    try {
      return { bytes: await readFile(join(historyFolderIn(state.dir), id)) };
    } catch {
      throw new CommandError("Could not read an earlier version of the document.");
    }
  },

  async history_drop(args, _raw, state) {
    const id = need("history_drop", args, "id", "string");
    if (!historyIds(state).delete(id)) throw new CommandError("That earlier version of the document is gone.");
    await rm(join(historyFolderIn(state.dir), id), { force: true });
    return { json: null };
  },

  path_exists(args) {
    return { json: typeof args?.path === "string" && existsSync(args.path) };
  },

  startup_file(_args, _raw, state) {
    const path = state.startupFile;
    return { json: typeof path === "string" && path.toLowerCase().endsWith(".pdf") && existsSync(path) ? path : null };
  },

  open_url(args) {
    const url = need("open_url", args, "url", "string");
    if (!url.startsWith("https://") && !url.startsWith("http://")) throw new CommandError("invalid url");
    return { json: null };
  },

  open_path: (args) => (need("open_path", args, "path", "string"), { json: null }),
  reveal: (args) => (need("reveal", args, "path", "string"), { json: null }),
  open_file: (args) => (need("open_file", args, "path", "string"), { json: null }),
  open_default_apps_settings: () => ({ json: null }),
  send_telemetry_ping: () => ({ json: null }),

  start_auth_loopback(_args, _raw, state) {
    if (typeof state.loopbackPort !== "number") throw new CommandError("Could not start sign-in. Please try again.");
    return { json: state.loopbackPort };
  },

  // The session token as the host keeps it: in the keyring when one answers (`state.keyring`),
  // otherwise in memory for the run; either way, here, in `state.sessionToken`.
  session_token_get(_args, _raw, state) {
    return { json: { token: state.sessionToken, persistent: state.keyring } };
  },

  session_token_set(args, _raw, state) {
    state.sessionToken = need("session_token_set", args, "token", "string");
    return { json: { persistent: state.keyring } };
  },

  session_token_clear(_args, _raw, state) {
    state.sessionToken = null;
    return { json: null };
  },

  network_online(_args, _raw, state) {
    return { json: state.online };
  },

  app_build(_args, _raw, state) {
    return { json: `v${state.version} · 0000000 (${new Date().toISOString().slice(0, 10)})` };
  },
};

export function productVersion(configPath) {
  return JSON.parse(readFileSync(configPath, "utf8")).version;
}
