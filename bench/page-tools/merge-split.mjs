#!/usr/bin/env node
// Page-tool engine against qpdf on the same files:
//   merge: twenty 100-page documents into one   (mergePdfs    vs  qpdf --empty --pages … --)
//   split: one 2000-page document into pages    (runSplit     vs  qpdf --split-pages)
// Each side runs in its own process under GNU time, which reports the wall time and the
// peak resident memory of that process. The engine's own figure (its operation alone,
// without starting Node and loading the code) is shown beside the process time.
//
//   node bench/page-tools/merge-split.mjs [--runs N]     (default 3; the fastest run is shown)
//
// Needs qpdf and /usr/bin/time, the corpus in ../shared/corpus beside the repository, and
// ui/node_modules installed.
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");
const ui = path.join(repo, "ui");
const corpus = path.resolve(repo, "../shared/corpus");
const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Math.max(1, Number(process.argv[runsArg + 1]) || 1) : 3;

const work = mkdtempSync(path.join(os.tmpdir(), "quillet-bench-"));
process.on("exit", () => rmSync(work, { recursive: true, force: true }));

function run(command, args) {
  const result = spawnSync(command, args, { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 });
  if (result.status !== 0) throw new Error(`${command} ${args.slice(0, 3).join(" ")}… failed:\n${result.stderr}`);
  return result;
}

/**
 * Runs a command under GNU time: wall seconds, CPU seconds (user + system) and peak RSS of
 * the process, plus its stdout. CPU time is the steadier figure on a busy machine.
 */
function timed(command, args) {
  const result = run("/usr/bin/time", ["-f", "BENCH_TIME %e %U %S %M", command, ...args]);
  const line = result.stderr.split("\n").find((l) => l.startsWith("BENCH_TIME"));
  const [, seconds, user, system, rssKb] = line.split(" ");
  return { seconds: Number(seconds), cpuSeconds: Number(user) + Number(system), rssMb: Number(rssKb) / 1024, stdout: result.stdout };
}

async function bundleEngine() {
  const require = createRequire(path.join(ui, "package.json"));
  const { rolldown } = await import(pathToFileURL(require.resolve("rolldown")).href);
  const entry = path.join(work, "entry.ts");
  const tools = path.join(ui, "tools");
  writeFileSync(
    entry,
    [
      `export { mergePdfs, pageCountOf } from ${JSON.stringify(path.join(tools, "assembly/operations.ts"))};`,
      `export { planSplit } from ${JSON.stringify(path.join(tools, "assembly/splitPlan.ts"))};`,
      `export { runSplit } from ${JSON.stringify(path.join(tools, "assembly/splitRun.ts"))};`,
    ].join("\n"),
  );
  const bundle = await rolldown({ input: entry, platform: "node", cwd: ui, logLevel: "silent" });
  await bundle.write({ dir: path.join(work, "engine"), format: "esm", entryFileNames: "engine.mjs" });
  await bundle.close();
  return path.join(work, "engine", "engine.mjs");
}

function folderBytes(folder) {
  return readdirSync(folder).reduce((sum, name) => sum + statSync(path.join(folder, name)).size, 0);
}

/** The run of one side that used the least CPU, of `runs` runs. */
function best(once) {
  const results = Array.from({ length: runs }, (_, i) => once(i));
  return results.reduce((a, b) => (b.cpuSeconds < a.cpuSeconds ? b : a));
}

const mb = (bytes) => (bytes / 1024 / 1024).toFixed(1);

async function main() {
  const engine = await bundleEngine();
  const big = path.join(corpus, "tracemonkey_2000pages.pdf");

  // Twenty distinct 100-page documents cut from the 2000-page file with qpdf.
  const parts = [];
  for (let i = 0; i < 20; i++) {
    const file = path.join(work, `part-${String(i + 1).padStart(2, "0")}.pdf`);
    run("qpdf", ["--empty", "--pages", big, `${i * 100 + 1}-${(i + 1) * 100}`, "--", file]);
    parts.push(file);
  }

  const engineSide = (mode, args) => {
    const t = timed(process.execPath, [path.join(here, "engine-child.mjs"), engine, mode, ...args]);
    const inner = JSON.parse(t.stdout.trim().split("\n").pop());
    return { ...t, opSeconds: inner.seconds, outputs: inner.outputs, outputBytes: inner.outputBytes };
  };

  const mergeOurs = best((i) => engineSide("merge", [path.join(work, `ours-merged-${i}.pdf`), ...parts]));
  const mergeQpdf = best((i) => {
    const out = path.join(work, `qpdf-merged-${i}.pdf`);
    const t = timed("qpdf", ["--empty", "--pages", ...parts, "--", out]);
    return { ...t, outputs: 1, outputBytes: statSync(out).size };
  });

  const freshFolder = (name) => {
    const folder = path.join(work, name);
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder);
    return folder;
  };
  const splitOurs = best(() => engineSide("split", [big, freshFolder("ours-split")]));
  const splitQpdf = best(() => {
    const folder = freshFolder("qpdf-split");
    const t = timed("qpdf", ["--split-pages", big, path.join(folder, "page.pdf")]);
    return { ...t, outputs: readdirSync(folder).length, outputBytes: folderBytes(folder) };
  });

  const rows = [
    ["merge 20 × 100 pages", mergeOurs, mergeQpdf],
    ["split 2000 pages", splitOurs, splitQpdf],
  ];
  console.log(`Node ${process.version}, ${os.cpus().length} CPUs, load average ${os.loadavg()[0].toFixed(1)}; per side the run using the least CPU of ${runs}.\n`);
  console.log("| task | side | wall s (process) | wall s (operation) | CPU s | peak RSS MB | outputs | output MB |");
  console.log("|---|---|---:|---:|---:|---:|---:|---:|");
  const ratio = (a, b, digits = 1) => `${(a / b).toFixed(digits)}×`;
  for (const [task, ours, qpdf] of rows) {
    console.log(`| ${task} | engine (pdf-lib) | ${ours.seconds.toFixed(2)} | ${ours.opSeconds.toFixed(2)} | ${ours.cpuSeconds.toFixed(2)} | ${ours.rssMb.toFixed(0)} | ${ours.outputs} | ${mb(ours.outputBytes)} |`);
    console.log(`| ${task} | qpdf | ${qpdf.seconds.toFixed(2)} | – | ${qpdf.cpuSeconds.toFixed(2)} | ${qpdf.rssMb.toFixed(0)} | ${qpdf.outputs} | ${mb(qpdf.outputBytes)} |`);
    console.log(
      `| ${task} | engine ÷ qpdf | ${ratio(ours.seconds, qpdf.seconds)} | | ${ratio(ours.cpuSeconds, qpdf.cpuSeconds)} | ${ratio(ours.rssMb, qpdf.rssMb)} | | ${ratio(ours.outputBytes, qpdf.outputBytes, 2)} |`,
    );
  }
}

await main();
