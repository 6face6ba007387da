import "../testing/quietPdfLib";
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { afterAll, describe, expect, test } from "vitest";
import { buildFromPagePlan, mergePdfs, reversePages, rotateAllPages } from "../assembly/operations";
import { applyFormEntries } from "../forms/applyForm";
import { flattenForm } from "../forms/flattenForm";
import { saveMetadata, stripMetadata } from "../metadata/metadata";
import { drawBatesNumbers, drawStamp, drawWatermark } from "../stamping/draw";
import { sampleOfCorpus } from "../../testing/corpus";
import { corpusFile, corpusManifest } from "../testing/corpus";
import { makePages } from "../testing/makePdf";

// pdf-lib reloading its own output proves little: it also reloads files no reader can
// decode. Every result here is checked by an independent reader, qpdf, which decodes all
// streams: whenever the input passes qpdf's check, the result must pass it too.

const dir = mkdtempSync(path.join(os.tmpdir(), "quillet-check-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

let serial = 0;
/** qpdf --check: 0 clean, 3 warnings only, 2 errors. */
function qpdfCheckStatus(bytes: Uint8Array): number {
  const file = path.join(dir, `${serial++}.pdf`);
  writeFileSync(file, bytes);
  const result = spawnSync("qpdf", ["--check", file], { encoding: "utf8" });
  rmSync(file);
  return result.status ?? 2;
}

const good = await makePages(2);

const writers: Record<string, (bytes: Uint8Array) => Promise<Uint8Array>> = {
  mergePdfs: (b) => mergePdfs([good, b]),
  buildFromPagePlan: (b) => buildFromPagePlan([b, good], [{ fileIndex: 0, pageIndex: 0, rotation: 90 }, { fileIndex: 1, pageIndex: 1, rotation: 0 }]),
  rotateAllPages: (b) => rotateAllPages(b, 180),
  reversePages: (b) => reversePages(b),
  drawWatermark: (b) => drawWatermark(b, "DRAFT"),
  drawBatesNumbers: async (b) => (await drawBatesNumbers(b, { prefix: "Q", digits: 6, start: 1 })).bytes,
  drawStamp: (b) => drawStamp(b, "DRAFT"),
  flattenForm: async (b) => (await flattenForm(b)).bytes,
  applyFormEntries: (b) => applyFormEntries(b, [{ name: "x", kind: "text", value: "y" }]),
  saveMetadata: (b) => saveMetadata(b, { title: "T", author: "", subject: "", keywords: "a, b" }),
  stripMetadata: (b) => stripMetadata(b, true),
};

const CATEGORIES = new Set(["encrypted", "damaged", "forms", "xfa", "geometry", "structure", "annotations"]);
describe("results open cleanly in an independent reader", () => {
  const files = sampleOfCorpus(corpusManifest().filter((entry) => CATEGORIES.has(entry.category))).map((entry) => entry.file);

  test.each(files)("%s", async (file) => {
    const input = corpusFile(file);
    if (qpdfCheckStatus(input) === 2) return; // a damaged input may pass its damage on
    for (const [name, write] of Object.entries(writers)) {
      let output: Uint8Array;
      try {
        output = await write(input);
      } catch {
        continue; // refusing is always allowed; the refusal itself is tested elsewhere
      }
      if (output === input) continue;
      expect(qpdfCheckStatus(output), `${name} on ${file}`).not.toBe(2);
    }
  }, 180_000);
});
