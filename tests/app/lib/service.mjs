// The real Quillet service on a free loopback port with a fresh data folder, and a private
// Secret Service (D-Bus session + GNOME Keyring unlocked with a known password) for the app.
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { repoRoot } from "./app.mjs";

export const serviceBinary = process.env.QUILLET_SERVICE_BINARY ?? path.join(repoRoot, "build/quillet-service");

function waitForLine(child, pattern, what, timeout = 20000) {
  return new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error(`${what} did not start: ${seen}`)), timeout);
    const onData = (chunk) => {
      seen += chunk;
      const match = seen.match(pattern);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    };
    child.stdout?.on("data", onData);
    child.stderr?.on("data", (chunk) => (seen += chunk));
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`${what} ended with ${code}: ${seen}`));
    });
  });
}

// SIGTERM, and SIGKILL if that has not ended it within ten seconds: a test never waits for ever.
function stopChild(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const killer = setTimeout(() => child.kill("SIGKILL"), 10000);
    child.once("exit", () => {
      clearTimeout(killer);
      resolve();
    });
    child.kill("SIGTERM");
  });
}

/** Starts the service (publishing the releases in `releasesDir`, if given); gives its origin ("http://127.0.0.1:<port>") and stop(). */
export async function startService({ releasesDir } = {}) {
  const dataDir = mkdtempSync(path.join(tmpdir(), "quillet-service-"));
  const child = spawn(serviceBinary, [], {
    env: {
      ...process.env,
      QUILLET_DATA_DIR: dataDir,
      QUILLET_LISTEN_HOST: "127.0.0.1",
      QUILLET_LISTEN_PORT: "0",
      ...(releasesDir ? { QUILLET_RELEASES_DIR: releasesDir } : {}),
    },
    stdio: ["ignore", "pipe", "pipe"],
  });
  const match = await waitForLine(child, /listening on (http:\/\/127\.0\.0\.1:\d+)/, "the service");
  return {
    origin: match[1],
    /** Adds an account through the administrator's command line, over the same data folder. */
    addUser(email, password) {
      const added = spawnSync(serviceBinary, ["user", "add", email], {
        env: { ...process.env, QUILLET_DATA_DIR: dataDir },
        input: `${password}\n`,
        encoding: "utf8",
      });
      if (added.status !== 0) throw new Error(`user add failed: ${added.stderr}`);
    },
    async stop() {
      await stopChild(child);
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

/** A loopback port nothing listens on. */
export function unusedPort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export function hasKeyringPrograms() {
  return ["dbus-daemon", "gnome-keyring-daemon"].every(
    (program) => spawnSync("sh", ["-c", `command -v ${program}`]).status === 0,
  );
}

/**
 * A session bus of the app's own under `home`, with GNOME Keyring answering on it. Gives the
 * variables to add to the app's environment, and stop().
 */
export async function startKeyring(home) {
  const runtime = home.runtime;
  if (!existsSync(runtime)) mkdirSync(runtime, { recursive: true, mode: 0o700 });
  const bus = spawn("dbus-daemon", ["--session", "--nofork", "--nopidfile", "--print-address=1", `--address=unix:path=${path.join(runtime, "test-bus")}`], {
    env: home.env,
    stdio: ["ignore", "pipe", "pipe"],
  });
  const address = (await waitForLine(bus, /^(unix:\S+)\n/m, "the session bus"))[1];
  const env = { ...home.env, DBUS_SESSION_BUS_ADDRESS: address };
  const keyring = spawn("gnome-keyring-daemon", ["--foreground", "--unlock", "--components=secrets"], {
    env,
    stdio: ["pipe", "ignore", "ignore"],
  });
  keyring.stdin.end("test-keyring-password");
  // Ready once the Secret Service's name has an owner on the bus.
  const deadline = Date.now() + 10000;
  for (;;) {
    const answer = spawnSync(
      "dbus-send",
      ["--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"],
      { env, encoding: "utf8" },
    );
    if (answer.stdout?.includes("boolean true")) break;
    if (Date.now() > deadline) throw new Error("the keyring did not start");
    await new Promise((r) => setTimeout(r, 100));
  }
  return {
    env: { DBUS_SESSION_BUS_ADDRESS: address },
    async stop() {
      await stopChild(keyring);
      await stopChild(bus);
    },
  };
}
