// Builds the interface into a private temp folder (so a run never races another build of
// ui/dist) and runs the browser tests with Node's test runner.
//   npm run e2e                       every *.e2e.mjs under e2e/
//   npm run e2e -- e2e/app/x.e2e.mjs  only those files
//   QUILLET_E2E_DIST=dist npm run e2e use an existing build instead
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative, resolve } from "node:path";
import { uiRoot } from "./support/paths.mjs";

function testFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === "node_modules" ? [] : testFiles(path);
    return entry.name.endsWith(".e2e.mjs") ? [path] : [];
  });
}

const chosen = process.argv.slice(2).map((file) => resolve(process.cwd(), file));
const files = (chosen.length ? chosen : testFiles(join(uiRoot, "e2e"))).sort();
if (files.length === 0) {
  console.error("No end-to-end test files found.");
  process.exit(1);
}

let dist = process.env.QUILLET_E2E_DIST ? resolve(uiRoot, process.env.QUILLET_E2E_DIST) : "";
let madeDist = false;
if (!dist) {
  dist = mkdtempSync(join(tmpdir(), "quillet-e2e-dist-"));
  madeDist = true;
  const vite = join(uiRoot, "node_modules", "vite", "bin", "vite.js");
  const build = spawnSync(process.execPath, [vite, "build", "--outDir", dist, "--emptyOutDir", "--logLevel", "warn"], {
    cwd: uiRoot,
    stdio: "inherit",
  });
  if (build.status !== 0) {
    rmSync(dist, { recursive: true, force: true });
    process.exit(build.status ?? 1);
  }
}

console.log(`Running ${files.length} file(s) against ${relative(uiRoot, dist) || dist}`);
// The usual reporter, plus one that counts tests skipped for want of the shared corpus.
const reporters = [
  `--test-reporter=${process.stdout.isTTY ? "spec" : "tap"}`,
  "--test-reporter-destination=stdout",
  `--test-reporter=${join(uiRoot, "e2e", "support", "corpus-skips-reporter.mjs")}`,
  "--test-reporter-destination=stdout",
];
// A stuck test fails after five minutes instead of holding the whole run.
const run = spawnSync(process.execPath, ["--test", "--test-concurrency=1", "--test-timeout=300000", ...reporters, ...files], {
  cwd: uiRoot,
  stdio: "inherit",
  env: { ...process.env, QUILLET_E2E_DIST: dist, NO_AT_BRIDGE: "1" },
});
if (madeDist) rmSync(dist, { recursive: true, force: true });
process.exit(run.status ?? 1);
