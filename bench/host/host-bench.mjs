#!/usr/bin/env node
// The host, measured in the real app (WebKitGTK):
//   start: process start (/proc/<pid>/stat) → the interface tells the host it is ready
//          (Date.now() the page records as it calls hostReady)
//   read:  read_file of a 50 MB file into an ArrayBuffer in the page (the bridge's readFile)
//   write: write_file of the same bytes to a new file (the bridge's writeBytes; safe save
//          with flush and rename included)
// File bytes are measured through the web-process extension ("fast") and through the app
// scheme alone (the app started with --no-fast-files, which leaves the extension out).
// Every figure is the median of N runs.
//
//   bench/host/run.sh [--runs N] [--megabytes M]     (defaults 5 and 50)
//
// Needs the built app (cmake --build build) and WebKitWebDriver.
import { createHash, randomBytes } from "node:crypto";
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { launchApp, makeHome } from "../../tests/app/lib/app.mjs";
import { appPidOf, startedAtMs } from "./process-start.mjs";

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? Math.max(1, Number(process.argv[at + 1]) || fallback) : fallback;
}
const runs = option("--runs", 5);
const megabytes = option("--megabytes", 50);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// ---- start ---------------------------------------------------------------------------------

async function startOnce() {
  const app = await launchApp({ home: makeHome() });
  try {
    const pid = appPidOf(app.session.driver.pid);
    const readyAt = await app.session.waitFor("const t = window.__quilletTest; return t && t.readyAt");
    return readyAt - startedAtMs(pid);
  } finally {
    await app.quit();
  }
}

// ---- file bytes ----------------------------------------------------------------------------

// Runs in the page: one read and one write through the bridge, timed; the digest of what
// was read, so the run is known to have moved the real bytes.
const transferOnce = `
  const [from, to, done] = arguments;
  (async () => {
    const host = window.__quilletTest.host;
    const t0 = performance.now();
    const bytes = await host.readFile(from);
    const t1 = performance.now();
    await host.writeBytes(to, bytes);
    const t2 = performance.now();
    const digest = Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)), (b) => b.toString(16).padStart(2, "0")).join("");
    return { readMs: t1 - t0, writeMs: t2 - t1, length: bytes.length, digest };
  })().then(done, (e) => done("error: " + e));
`;

async function transfers(mode) {
  const app = await launchApp({ args: mode === "fast" ? [] : ["--no-fast-files"] });
  try {
    const channel = await app.session.execute("return typeof window.__quilletFiles === 'object'");
    if (channel !== (mode === "fast")) throw new Error(`the ${mode} run ${channel ? "has" : "lacks"} the file channel`);
    const source = path.join(app.home.work, "source.pdf");
    const bytes = randomBytes(megabytes * 1024 * 1024);
    writeFileSync(source, bytes);
    const expected = sha256(bytes);
    const results = [];
    for (let i = 0; i < runs; i++) {
      const target = path.join(app.home.work, `copy-${i}.pdf`);
      const result = await app.session.executeAsync(transferOnce, source, target);
      if (typeof result !== "object") throw new Error(`${mode} run ${i}: ${result}`);
      if (result.digest !== expected || sha256(readFileSync(target)) !== expected) {
        throw new Error(`${mode} run ${i}: the bytes differ`);
      }
      rmSync(target);
      results.push(result);
    }
    return { read: median(results.map((r) => r.readMs)) / 1000, write: median(results.map((r) => r.writeMs)) / 1000 };
  } finally {
    await app.quit();
  }
}

// ---- table ---------------------------------------------------------------------------------

function row(cells, widths) {
  return cells.map((cell, i) => String(cell).padStart(widths[i])).join("  ");
}

async function main() {
  const starts = [];
  for (let i = 0; i < runs; i++) starts.push(await startOnce());
  const fast = await transfers("fast");
  const plain = await transfers("plain");

  const widths = [28, 10, 10];
  const lines = [
    `Host benchmarks (median of ${runs}; ${megabytes} MB file)`,
    "",
    row(["start → ready", "seconds", ""], widths),
    row(["process start → hostReady", (median(starts) / 1000).toFixed(3), ""], widths),
    "",
    row(["file bytes", "seconds", "MB/s"], widths),
  ];
  for (const [label, figures] of [
    ["read_file, extension", fast.read],
    ["read_file, app scheme", plain.read],
    ["write_file, extension", fast.write],
    ["write_file, app scheme", plain.write],
  ]) {
    lines.push(row([label, figures.toFixed(3), (megabytes / figures).toFixed(0)], widths));
  }
  lines.push("");
  lines.push(`start runs (s): ${starts.map((ms) => (ms / 1000).toFixed(3)).join(", ")}`);
  console.log(lines.join("\n"));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
