// A small W3C WebDriver client for WebKitWebDriver, enough to attach to the real app,
// run scripts in its page and read its window.
import { spawn } from "node:child_process";
import { createServer } from "node:net";

export async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on("error", reject);
  });
}

async function waitForDriver(base, deadline) {
  while (Date.now() < deadline) {
    try {
      const res = await fetch(`${base}/status`);
      if (res.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error("WebKitWebDriver did not start");
}

export class Session {
  constructor(base, id, driver) {
    this.base = base;
    this.id = id;
    this.driver = driver;
  }

  async command(method, path, body) {
    const res = await fetch(`${this.base}/session/${this.id}${path}`, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await res.json();
    if (!res.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(json.value)}`);
    return json.value;
  }

  execute(script, ...args) {
    return this.command("POST", "/execute/sync", { script, args });
  }

  // The script gets its arguments and a `done` callback as the last one.
  executeAsync(script, ...args) {
    return this.command("POST", "/execute/async", { script, args });
  }

  windowRect() {
    return this.command("GET", "/window/rect");
  }

  async waitFor(script, { timeout = 15000, interval = 100 } = {}) {
    const deadline = Date.now() + timeout;
    let last;
    while (Date.now() < deadline) {
      last = await this.execute(script).catch((e) => e);
      if (last && !(last instanceof Error)) return last;
      await new Promise((r) => setTimeout(r, interval));
    }
    throw new Error(`timed out waiting for: ${script} (last: ${last})`);
  }

  // Ends the session and everything it started. An app stuck in a modal dialog may never
  // answer the driver, so each step is bounded and whatever is left is killed: a failed test
  // must not leave processes that hold the whole run until its time runs out.
  async close() {
    try {
      await fetch(`${this.base}/session/${this.id}`, { method: "DELETE", signal: AbortSignal.timeout(15000) });
    } catch {
      // the app did not close within the time; the kill below ends it
    } finally {
      this.driver.kill("SIGTERM");
      await exited(this.driver, 5000);
      // The app may still be writing its state on the way out: give it time before any signal.
      if (!(await groupGone(this.driver.pid, 10000))) {
        killGroup(this.driver.pid, "SIGTERM");
        if (!(await groupGone(this.driver.pid, 3000))) killGroup(this.driver.pid, "SIGKILL");
      }
    }
  }
}

function exited(child, timeout) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, timeout);
    child.once("exit", () => {
      clearTimeout(timer);
      resolve();
    });
  });
}

// The driver leads its own process group, which the app and its web processes join.
function killGroup(pgid, signal) {
  try {
    process.kill(-pgid, signal);
  } catch {
    // nothing left in the group
  }
}

async function groupGone(pgid, timeout) {
  for (const deadline = Date.now() + timeout; Date.now() < deadline; ) {
    try {
      process.kill(-pgid, 0);
    } catch {
      return true;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

// Starts WebKitWebDriver and the app under it. `env` is the environment the app runs with.
export async function startSession({ binary, args = [], env, cwd, timeout = 30000 }) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env, cwd, stdio: ["ignore", "ignore", "pipe"], detached: true });
  let stderr = "";
  driver.stderr.on("data", (d) => (stderr += d));
  const base = `http://127.0.0.1:${port}`;
  const deadline = Date.now() + timeout;
  await waitForDriver(base, deadline);
  const res = await fetch(`${base}/session`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({
      capabilities: {
        alwaysMatch: { "webkitgtk:browserOptions": { binary, args: ["--automation", ...args] } },
      },
    }),
  });
  const json = await res.json();
  if (!res.ok) {
    driver.kill("SIGTERM");
    throw new Error(`could not start a session: ${JSON.stringify(json.value)} ${stderr}`);
  }
  return new Session(base, json.value.sessionId, driver);
}

// Attaches to an app that is already running with --automation and WEBKIT_INSPECTOR_SERVER
// set to `target` ("127.0.0.1:port"), retrying until the app listens there (it may still be
// starting, or starting again after replacing itself). Closing the session leaves the app to
// the caller.
export async function attachSession({ target, timeout = 30000 }) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`, `--target=${target}`], { stdio: ["ignore", "ignore", "pipe"], detached: true });
  let stderr = "";
  driver.stderr.on("data", (d) => (stderr += d));
  const base = `http://127.0.0.1:${port}`;
  const deadline = Date.now() + timeout;
  await waitForDriver(base, deadline);
  let last = "";
  while (Date.now() < deadline) {
    const res = await fetch(`${base}/session`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ capabilities: {} }),
    }).catch((e) => ({ ok: false, json: async () => ({ value: String(e) }) }));
    const json = await res.json();
    if (res.ok) {
      const session = new Session(base, json.value.sessionId, driver);
      session.capabilities = json.value.capabilities;
      return session;
    }
    last = JSON.stringify(json.value);
    await new Promise((r) => setTimeout(r, 100));
  }
  killGroup(driver.pid, "SIGKILL");
  throw new Error(`could not attach to the app at ${target}: ${last} ${stderr}`);
}
