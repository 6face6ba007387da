import "../testing/quietPdfLib";
import { afterEach, describe, expect, test } from "vitest";
import { UserFacingError } from "../shared/errors";
import { corpusFile } from "../testing/corpus";
import { makePages, pageMarks } from "../testing/makePdf";
import { TempFolder } from "../testing/tempFolder";
import { planSplit } from "./splitPlan";
import { NOTHING_TO_SPLIT, runSplit } from "./splitRun";

let folder: TempFolder;
afterEach(() => folder?.remove());

describe("runSplit", () => {
  test("writes each part under its name with exactly its pages", async () => {
    folder = new TempFolder();
    const source = await makePages(10);
    const result = await runSplit(source, "report.pdf", planSplit(10, { mode: "ranges", text: "1-2, 5" }), folder.sink());
    expect(result).toEqual({ ok: true, written: ["report (1) p1-2.pdf", "report (2) p5.pdf"] });
    expect(folder.names()).toEqual(["report (1) p1-2.pdf", "report (2) p5.pdf"]);
    expect(await pageMarks(folder.read("report (1) p1-2.pdf"))).toEqual(["page 1", "page 2"]);
    expect(await pageMarks(folder.read("report (2) p5.pdf"))).toEqual(["page 5"]);
  });

  test("each page of a real document becomes its own file; a second run does not overwrite the first", async () => {
    folder = new TempFolder();
    const source = corpusFile("tracemonkey.pdf");
    const parts = planSplit(14, { mode: "each" });
    const first = await runSplit(source, "Tracemonkey.PDF", parts, folder.sink());
    expect(first.ok && first.written.length).toBe(14);
    const before = folder.read("Tracemonkey (3) p3.pdf");
    const second = await runSplit(source, "Tracemonkey.PDF", parts.slice(0, 3), folder.sink());
    expect(second.written).toEqual(["Tracemonkey (1) p1 (2).pdf", "Tracemonkey (2) p2 (2).pdf", "Tracemonkey (3) p3 (2).pdf"]);
    expect(folder.read("Tracemonkey (3) p3.pdf")).toEqual(before);
    expect(folder.names()).toHaveLength(17);
  });

  test("an empty plan asks for a description and writes nothing", async () => {
    folder = new TempFolder();
    const result = await runSplit(await makePages(2), "a.pdf", [], folder.sink());
    expect(result.ok).toBe(false);
    expect(!result.ok && result.error).toEqual(new UserFacingError(NOTHING_TO_SPLIT));
    expect(folder.names()).toEqual([]);
  });

  test.each(["issue7665.pdf", "zero_bytes.pdf", "poppler-85140-0.pdf"])("%s fails before anything is written", async (file) => {
    folder = new TempFolder();
    const result = await runSplit(corpusFile(file), file, planSplit(1, { mode: "each" }), folder.sink());
    expect(result.ok).toBe(false);
    expect(folder.names()).toEqual([]);
  });

  test("a failed write stops the run; the parts already written stay and are listed", async () => {
    folder = new TempFolder();
    const sink = folder.sink();
    let writes = 0;
    const failing = {
      ...sink,
      writeOutput: async (name: string, bytes: Uint8Array) => {
        if (++writes === 2) throw new Error("Could not save the file.");
        await sink.writeOutput(name, bytes);
      },
    };
    const result = await runSplit(await makePages(3), "doc.pdf", planSplit(3, { mode: "each" }), failing);
    expect(result).toMatchObject({ ok: false, written: ["doc (1) p1.pdf"] });
    expect(folder.names()).toEqual(["doc (1) p1.pdf"]);
  });
});
