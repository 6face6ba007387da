// One measured run of the page-tool engine, in a process of its own so that its peak
// memory is its own. Started by merge-split.mjs; prints one JSON line.
//
//   node engine-child.mjs <bundle.mjs> merge <out.pdf> <in1.pdf> <in2.pdf> ...
//   node engine-child.mjs <bundle.mjs> split <in.pdf> <out-folder>
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [bundlePath, mode, ...rest] = process.argv.slice(2);
const engine = await import(pathToFileURL(bundlePath).href);

const started = performance.now();
let outputs = 0;
let outputBytes = 0;

if (mode === "merge") {
  const [out, ...inputs] = rest;
  // The interface hands the engine file objects it already holds in memory.
  const blobs = await Promise.all(inputs.map(async (file) => new Blob([await readFile(file)])));
  const bytes = await engine.mergePdfs(blobs);
  await writeFile(out, bytes);
  outputs = 1;
  outputBytes = bytes.length;
} else if (mode === "split") {
  const [input, folder] = rest;
  const bytes = new Uint8Array(await readFile(input));
  const pageCount = await engine.pageCountOf(bytes);
  const parts = engine.planSplit(pageCount, { mode: "each" });
  const result = await engine.runSplit(bytes, path.basename(input), parts, {
    writeOutput: async (name, data) => {
      await writeFile(path.join(folder, name), data);
      outputBytes += data.length;
    },
  });
  if (!result.ok) throw result.error;
  outputs = result.written.length;
} else {
  throw new Error(`unknown mode ${mode}`);
}

const seconds = (performance.now() - started) / 1000;
console.log(JSON.stringify({ seconds, outputs, outputBytes, maxRssKb: process.resourceUsage().maxRSS }));
