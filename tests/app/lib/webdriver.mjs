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

  async close() {
    try {
      await fetch(`${this.base}/session/${this.id}`, { method: "DELETE" });
    } finally {
      this.driver.kill("SIGTERM");
      await new Promise((r) => (this.driver.exitCode !== null ? r() : this.driver.once("exit", r)));
    }
  }
}

// Starts WebKitWebDriver and the app under it. `env` is the environment the app runs with.
export async function startSession({ binary, args = [], env, cwd, timeout = 30000 }) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env, cwd, stdio: ["ignore", "ignore", "pipe"] });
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
