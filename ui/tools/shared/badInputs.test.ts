import "../testing/quietPdfLib";
import { PDFDocument } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { buildFromPagePlan, copyPagesByIndex, mergePdfs, pageCountOf, reversePages, rotateAllPages } from "../assembly/operations";
import { planSplit } from "../assembly/splitPlan";
import { runSplit } from "../assembly/splitRun";
import { runBatch } from "../batch/runBatch";
import { evenMarginRect } from "../crop/cropGeometry";
import { cropPages } from "../crop/cropPages";
import { applyFormEntries } from "../forms/applyForm";
import { flattenForm } from "../forms/flattenForm";
import { readFormEntries } from "../forms/formEntries";
import { saveRotated } from "../organise/saveWorkspace";
import { drawBatesNumbers, drawPageNumbers, drawStamp, drawWatermark } from "../stamping/draw";
import { sampleOfCorpus } from "../../testing/corpus";
import { corpusFile, corpusManifest, UNUSABLE_FILES } from "../testing/corpus";
import { makePages } from "../testing/makePdf";
import { PdfOperationError, UserFacingError } from "./errors";

const good = await makePages(2);
// Fourteen operations on one of the larger files take a while on a busy machine.
const SLOW = 180_000;

/** Every engine operation, given one input document. */
const operations: Record<string, (bytes: Uint8Array) => Promise<unknown>> = {
  pageCountOf: (b) => pageCountOf(b),
  mergePdfs: (b) => mergePdfs([good, b]),
  copyPagesByIndex: (b) => copyPagesByIndex(b, [0]),
  buildFromPagePlan: (b) => buildFromPagePlan([good, b], [{ fileIndex: 1, pageIndex: 0, rotation: 90 }]),
  rotateAllPages: (b) => rotateAllPages(b, 90),
  reversePages: (b) => reversePages(b),
  drawWatermark: (b) => drawWatermark(b, "DRAFT"),
  drawPageNumbers: (b) => drawPageNumbers(b),
  drawBatesNumbers: (b) => drawBatesNumbers(b, { prefix: "X", digits: 6, start: 1 }),
  drawStamp: (b) => drawStamp(b, "DRAFT"),
  flattenForm: (b) => flattenForm(b),
  readFormEntries: (b) => readFormEntries(b),
  applyFormEntries: (b) => applyFormEntries(b, [{ name: "x", kind: "text", value: "y" }]),
  saveRotated: (b) => saveRotated(b, [90]),
  cropPages: (b) => cropPages(b, () => evenMarginRect(10)),
};

/** The bytes an operation produced, whatever shape its result has. */
function outputBytes(result: unknown): Uint8Array | undefined {
  if (result instanceof Uint8Array) return result;
  if (result && typeof result === "object" && "bytes" in result) return (result as { bytes: Uint8Array }).bytes;
  return undefined;
}

describe.each(Object.entries(operations))("%s", (_name, run) => {
  test.each(UNUSABLE_FILES)("refuses %s with an operation error", async (file) => {
    const error = await run(corpusFile(file)).then(
      () => undefined,
      (e: unknown) => e,
    );
    // Not a TypeError: the error-text rule would tell the user they are offline.
    expect(error).toBeInstanceOf(PdfOperationError);
  });
});

describe("corpus files of every kind, every operation", () => {
  const files = sampleOfCorpus(corpusManifest().filter((entry) => entry.category !== "large")).map((entry) => entry.file);

  test.each(files)("%s: a loadable result with pages, or a clean refusal", async (file) => {
    const bytes = corpusFile(file);
    const before = bytes.slice();
    for (const [name, run] of Object.entries(operations)) {
      try {
        const output = outputBytes(await run(bytes));
        if (output && output !== bytes) {
          const doc = await PDFDocument.load(output, { ignoreEncryption: true });
          expect(doc.getPageCount(), `${name} on ${file}`).toBeGreaterThan(0);
        }
      } catch (error) {
        expect(error instanceof PdfOperationError || error instanceof UserFacingError, `${name} on ${file}: ${String(error)}`).toBe(true);
      }
    }
    expect(bytes, "the input is never changed").toEqual(before);
  }, SLOW);
});

describe("runs that write files", () => {
  test.each(UNUSABLE_FILES)("%s: split and batch write nothing", async (file) => {
    const written: string[] = [];
    const sink = { writeOutput: async (name: string) => void written.push(name) };
    const split = await runSplit(corpusFile(file), file, planSplit(1, { mode: "each" }), sink);
    const batch = await runBatch([{ name: file, bytes: corpusFile(file) }], { operation: "reverse", angle: 90, text: "", bates: { prefix: "", digits: 6, start: 1 } }, sink);
    expect([split.ok, batch.ok]).toEqual([false, false]);
    expect(written).toEqual([]);
  });
});
