// The update path as a user meets it, on two releases made by scripts/release/build-update-pair.sh:
// version A installed from its archive in a private home, version B published on the real
// service, A started from its portable install, "Update now" pressed on the update bar, and
// whatever runs afterwards attached to and asked its version.
import { execFileSync, spawn } from "node:child_process";
import { cpSync, mkdirSync, readFileSync, readlinkSync, writeFileSync } from "node:fs";
import path from "node:path";
import { pointAppAt } from "./signed-in.mjs";
import { startService } from "./service.mjs";
import { attachSession, freePort } from "./webdriver.mjs";

export const VERSION_A = "9.0.0";
export const VERSION_B = "9.0.1";
const archiveOf = (version) => `quillet-pdf-${version}-linux-x86_64.tar.gz`;

// WebDriver gives "9" for 9.0.0: versions are compared with their missing parts as zeros.
export function sameVersion(reported, expected) {
  const parts = (v) => [...String(v).split("."), "0", "0"].slice(0, 3).join(".");
  return parts(reported) === parts(expected);
}

/** Unpacks A's archive and runs its install.sh with `home` as the user's home. */
export function installA(pairDir, home) {
  const unpacked = path.join(home.home, "unpacked");
  mkdirSync(unpacked, { recursive: true });
  execFileSync("tar", ["-xzf", path.join(pairDir, "a", archiveOf(VERSION_A)), "-C", unpacked]);
  execFileSync(path.join(unpacked, `quillet-pdf-${VERSION_A}`, "install.sh"), [], { env: { ...home.env, HOME: home.home }, stdio: "ignore" });
}

/** Starts the service with B published: its files, and its manifest naming this service. */
export async function publishB(pairDir, home) {
  const releases = path.join(home.home, "releases");
  cpSync(path.join(pairDir, "b"), releases, { recursive: true });
  const service = await startService({ releasesDir: releases });
  const manifestFile = path.join(releases, "latest.json");
  const manifest = JSON.parse(readFileSync(manifestFile, "utf8"));
  const entry = manifest.platforms["linux-x86_64"];
  entry.url = `${service.origin}/dl/pdf/${path.basename(new URL(entry.url).pathname)}`;
  writeFileSync(manifestFile, JSON.stringify(manifest, null, 2));
  return service;
}

async function waitUntil(check, timeoutMs, what) {
  for (const deadline = Date.now() + timeoutMs; ; ) {
    if (check()) return Date.now();
    if (Date.now() > deadline) throw new Error(what);
    await new Promise((r) => setTimeout(r, 20));
  }
}

/**
 * Starts the installed A pointed at `origin`, presses "Update now" once the bar offers B, and
 * attaches to the program running afterwards. Gives what it found and the times from the press.
 */
export async function updateThroughTheBar(home, origin) {
  pointAppAt(home, origin);
  const target = `127.0.0.1:${await freePort()}`;
  const app = spawn(path.join(home.home, ".local/bin/quillet-pdf"), ["--automation"], {
    env: { ...home.env, HOME: home.home, WEBKIT_INSPECTOR_SERVER: target },
    cwd: home.work,
    stdio: "ignore",
  });
  const exe = () => readlinkSync(`/proc/${app.pid}/exe`);
  let before;
  let after;
  try {
    before = await attachSession({ target, timeout: 60000 });
    const versionBefore = before.capabilities.browserVersion;
    const updateNow = `[...document.querySelectorAll(".update-bar button")].find((b) => b.textContent.includes("Update now"))`;
    await before.waitFor(`return !!${updateNow};`, { timeout: 60000 });
    const pressed = Date.now();
    await before.execute(`${updateNow}.click();`);
    // Its connection ends with the program it drove.
    before.driver.kill("SIGKILL");
    before = null;
    // The same process carries on as B once the install is done and it has replaced itself.
    const replacedAt = await waitUntil(() => exe().includes(`/${VERSION_B}/`), 180000, `the app did not restart as ${VERSION_B}: ${exe()}`);
    after = await attachSession({ target, timeout: 120000 });
    await after.waitFor("return document.readyState === 'complete' && !!document.querySelector('#root > *')", { timeout: 60000 });
    const shownAt = Date.now();
    return {
      versionBefore,
      versionAfter: after.capabilities.browserVersion,
      running: exe(),
      current: readlinkSync(path.join(home.home, ".local/lib/quillet-pdf/current")),
      replacedMs: replacedAt - pressed,
      shownMs: shownAt - pressed,
    };
  } finally {
    await before?.close().catch(() => {});
    await after?.close().catch(() => {});
    if (app.exitCode === null && app.signalCode === null) {
      const exited = new Promise((resolve) => app.once("exit", resolve));
      app.kill("SIGTERM");
      const timer = setTimeout(() => app.kill("SIGKILL"), 10000);
      await exited;
      clearTimeout(timer);
    }
  }
}
