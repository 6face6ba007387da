// The real Quillet service for tests (Vitest and the browser tests): the built binary on a
// free loopback port with a fresh data folder, and its administrator commands. Tests that need
// it skip, with one line saying why, when it is not built.
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");

export const serviceBinary = process.env.QUILLET_SERVICE_BINARY ?? join(repoRoot, "build", "quillet-service");
export const serviceBuilt = existsSync(serviceBinary);
export const SERVICE_SKIP_NOTE = `skipped: the service is not built (${serviceBinary}); run cmake --build build --target quillet-service -j2`;

function waitForAddress(child) {
  return new Promise((resolvePromise, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error(`the service did not start: ${seen}`)), 20_000);
    child.stdout.on("data", (chunk) => {
      seen += chunk.toString();
      const match = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(seen);
      if (match) {
        clearTimeout(timer);
        resolvePromise(match[1]);
      }
    });
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`the service ended with ${code}: ${seen}`));
    });
  });
}

export async function startService() {
  const dataDir = mkdtempSync(join(tmpdir(), "quillet-service-ui-"));
  const env = {
    ...process.env,
    QUILLET_DATA_DIR: join(dataDir, "data"),
    QUILLET_LISTEN_HOST: "127.0.0.1",
    QUILLET_LISTEN_PORT: "0",
    QUILLET_PASSWORD_HASHING: "minimum",
  };
  const child = spawn(serviceBinary, ["serve"], { env, stdio: ["ignore", "pipe", "ignore"] });
  const origin = await waitForAddress(child);
  return {
    origin,
    apiBaseUrl: `${origin}/api`,
    dataDir,
    addUser(email, password, name) {
      const args = ["user", "add", email, ...(name ? ["--name", name] : [])];
      const result = spawnSync(serviceBinary, args, { env, input: `${password}\n`, encoding: "utf8" });
      if (result.status !== 0) throw new Error(`user add failed: ${result.stderr}`);
    },
    async stop() {
      if (child.exitCode === null) {
        const ended = new Promise((done) => child.once("exit", done));
        child.kill("SIGTERM");
        await ended;
      }
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}
