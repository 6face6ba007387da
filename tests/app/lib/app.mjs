// Starts the real app in a private per-test home (settings, data, runtime folders), so
// tests neither see nor touch the user's files and never meet another test's instance.
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync, chmodSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { startSession } from "./webdriver.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, "../../..");
// The shared corpus and the test option that skips a test when it is missing: one definition
// for the browser tests and these.
export { corpusDir, needsCorpus } from "../../../ui/e2e/support/corpus.mjs";
export const binary = process.env.QUILLET_BINARY ?? path.join(repoRoot, "build/quillet-pdf");

// The app's last processes can still be writing into the home for a moment after the
// session ends; a folder left behind in /tmp is not worth failing a test over.
async function removeWhenReleased(dir) {
  for (let attempt = 0; attempt < 50; attempt++) {
    try {
      rmSync(dir, { recursive: true, force: true });
      return;
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
}

export function makeHome() {
  const home = mkdtempSync(path.join(tmpdir(), "quillet-e2e-"));
  const dirs = {
    home,
    config: path.join(home, "config"),
    data: path.join(home, "data"),
    cache: path.join(home, "cache"),
    runtime: path.join(home, "runtime"),
    work: path.join(home, "work"),
  };
  for (const d of Object.values(dirs)) mkdirSync(d, { recursive: true });
  chmodSync(dirs.runtime, 0o700);
  const env = {
    ...process.env,
    HOME: home,
    XDG_CONFIG_HOME: dirs.config,
    XDG_DATA_HOME: dirs.data,
    XDG_CACHE_HOME: dirs.cache,
    XDG_RUNTIME_DIR: dirs.runtime,
    NO_AT_BRIDGE: "1",
    // The web process may still be flushing this cache after the session ends.
    MESA_SHADER_CACHE_DISABLE: "true",
    GTK_USE_PORTAL: "0",
  };
  return { ...dirs, env, remove: () => removeWhenReleased(home) };
}

// A word for sh that gives exactly these bytes, whatever they are: file names that are not
// UTF-8 cannot be JavaScript strings, so they go through printf's octal escapes.
export function shellBytes(argument) {
  const bytes = Buffer.isBuffer(argument) ? argument : Buffer.from(argument);
  return `"$(printf '${[...bytes].map((b) => "\\" + b.toString(8).padStart(3, "0")).join("")}')"`;
}

// A script that starts the app with its own arguments followed by `extraArgs` (strings or
// Buffers), for WebDriver, which takes arguments as strings only.
function launcherWithArgs(home, extraArgs) {
  const script = path.join(home.home, "launch-with-args.sh");
  writeFileSync(script, `#!/bin/sh\nexec "${binary}" "$@" ${extraArgs.map(shellBytes).join(" ")}\n`, { mode: 0o700 });
  return script;
}

// The app under WebKitWebDriver, with its interface loaded and ready. `byteArgs` (strings
// or Buffers) follow `args` on its command line.
export async function launchApp({ args = [], byteArgs = [], home = makeHome(), cwd } = {}) {
  const program = byteArgs.length ? launcherWithArgs(home, byteArgs) : binary;
  const session = await startSession({ binary: program, args, env: home.env, cwd: cwd ?? home.work });
  await session.waitFor("return document.readyState === 'complete' && !!document.querySelector('#root > *')");
  return {
    session,
    home,
    async quit() {
      await session.close().catch(() => {});
      await home.remove();
    },
  };
}

// A second launch of the binary in the same private home; resolves with its exit code.
// Arguments may be Buffers (names that are not UTF-8).
export function secondLaunch(home, args, { cwd, timeout = 10000 } = {}) {
  return new Promise((resolve, reject) => {
    const options = { env: home.env, cwd: cwd ?? home.work, stdio: "ignore" };
    const child = args.some((arg) => Buffer.isBuffer(arg))
      ? spawn("/bin/sh", ["-c", `exec "$0" ${args.map(shellBytes).join(" ")}`, binary], options)
      : spawn(binary, args, options);
    const timer = setTimeout(() => {
      child.kill("SIGKILL");
      reject(new Error("second launch did not exit"));
    }, timeout);
    child.on("exit", (code) => {
      clearTimeout(timer);
      resolve(code);
    });
  });
}
