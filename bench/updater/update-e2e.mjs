// Drives the installed version A: waits for the update bar, presses "Update now", then attaches
// to whatever runs after the restart and checks it is version B. Started by update-e2e.sh.
import { spawn } from "node:child_process";
import { mkdirSync, readlinkSync, writeFileSync } from "node:fs";
import path from "node:path";
import { attachSession, freePort } from "../../tests/app/lib/webdriver.mjs";

const home = process.env.QUILLET_UPDATE_BENCH_HOME;
const origin = process.env.QUILLET_UPDATE_BENCH_ORIGIN;
const config = path.join(home, ".config");
mkdirSync(path.join(config, "com.quillet.pdf"), { recursive: true });
writeFileSync(
  path.join(config, "com.quillet.pdf", "client.json"),
  JSON.stringify({ apiBaseUrl: `${origin}/api`, websiteUrl: origin, updateManifestUrl: `${origin}/dl/pdf/latest.json` }),
);
const runtime = path.join(home, "runtime");
mkdirSync(runtime, { recursive: true, mode: 0o700 });
const target = `127.0.0.1:${await freePort()}`;
const launcher = path.join(home, ".local/bin/quillet-pdf");
const app = spawn(launcher, ["--automation"], {
  env: {
    ...process.env,
    HOME: home,
    XDG_CONFIG_HOME: config,
    XDG_DATA_HOME: path.join(home, ".local/share"),
    XDG_CACHE_HOME: path.join(home, ".cache"),
    XDG_RUNTIME_DIR: runtime,
    WEBKIT_INSPECTOR_SERVER: target,
    MESA_SHADER_CACHE_DISABLE: "true",
  },
  stdio: ["ignore", "ignore", "ignore"],
});

// WebDriver gives "9" for 9.0.0: versions are compared with their missing parts as zeros.
const sameVersion = (reported, expected) => {
  const parts = (v) => [...String(v).split("."), "0", "0"].slice(0, 3).join(".");
  return parts(reported) === parts(expected);
};
const fail = (message) => {
  console.error(`update-e2e: ${message}`);
  app.kill("SIGKILL");
  process.exit(1);
};

try {
  const before = await attachSession({ target, timeout: 60000 });
  if (!sameVersion(before.capabilities.browserVersion, "9.0.0")) fail(`version A reports ${before.capabilities.browserVersion}`);
  await before.waitFor(
    `return [...document.querySelectorAll(".update-bar button")].some((b) => b.textContent.includes("Update now"));`,
    { timeout: 60000 },
  );
  const pressed = Date.now();
  await before.execute(`[...document.querySelectorAll(".update-bar button")].find((b) => b.textContent.includes("Update now")).click();`);
  before.driver.kill("SIGKILL");

  // The same process carries on as B once the install is done and it has replaced itself.
  let replacedAt = 0;
  for (const deadline = Date.now() + 180000; !replacedAt; ) {
    if (readlinkSync(`/proc/${app.pid}/exe`).includes("/9.0.1/")) replacedAt = Date.now();
    else if (Date.now() > deadline) fail(`the app did not restart as version B: ${readlinkSync(`/proc/${app.pid}/exe`)}`);
    else await new Promise((r) => setTimeout(r, 20));
  }
  const after = await attachSession({ target, timeout: 120000 });
  await after.waitFor("return document.readyState === 'complete' && !!document.querySelector('#root > *')", { timeout: 60000 });
  const shown = Date.now();
  const version = after.capabilities.browserVersion;
  const running = readlinkSync(`/proc/${app.pid}/exe`);
  const current = readlinkSync(path.join(home, ".local/lib/quillet-pdf/current"));
  console.log(`after "Update now": version ${version}, running ${running}, current -> ${current}`);
  if (!sameVersion(version, "9.0.1")) fail(`the app after the update reports ${version}`);
  if (!running.includes("/9.0.1/")) fail(`the running program is ${running}`);
  if (current !== "9.0.1") fail(`current points at ${current}`);
  const seconds = (t) => `${((t - pressed) / 1000).toFixed(2)} s`;
  console.log(`"Update now" → B running (downloaded, checked, unpacked, switched, restarted): ${seconds(replacedAt)}`);
  console.log(`"Update now" → B's window with its interface: ${seconds(shown)}`);
  await after.close();
} catch (error) {
  fail(error.message);
}
app.kill("SIGTERM");
