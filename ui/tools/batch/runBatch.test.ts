import "../testing/quietPdfLib";
import { PDFDocument } from "pdf-lib";
import { afterEach, describe, expect, test } from "vitest";
import { UserFacingError } from "../shared/errors";
import { corpusFile } from "../testing/corpus";
import { makeForm } from "../testing/makeForm";
import { makePages, makePdf, pageMarks, pageRotations } from "../testing/makePdf";
import { drawnText } from "../testing/pdfjsText";
import { TempFolder } from "../testing/tempFolder";
import { readPageCounts, type BatchFile, type BatchSettings } from "./batchOperations";
import { NO_FILES, runBatch } from "./runBatch";

const defaults: BatchSettings = { operation: "page-numbers", angle: 90, text: "CONFIDENTIAL", bates: { prefix: "", digits: 6, start: 1 } };

let folder: TempFolder;
afterEach(() => folder?.remove());

async function twoPageFiles(...names: string[]): Promise<BatchFile[]> {
  return Promise.all(names.map(async (name) => ({ name, bytes: await makePages(2) })));
}

const texts = async (bytes: Uint8Array) => (await drawnText(bytes)).map((page) => page.map((run) => run.str));

describe("runBatch", () => {
  test("Bates numbers run unbroken through the files in list order", async () => {
    folder = new TempFolder();
    const files = await twoPageFiles("first.pdf", "Second.PDF");
    const progress: string[] = [];
    const result = await runBatch(
      files,
      { ...defaults, operation: "bates", bates: { prefix: "  ", digits: 3, start: 998 } },
      { ...folder.sink(), onProgress: (done, total) => progress.push(`${done}/${total}`) },
    );
    expect(result).toEqual({ ok: true, written: ["first (bates).pdf", "Second (bates).pdf"] });
    expect(progress).toEqual(["0/2", "1/2", "2/2"]);
    const numbers = [...(await texts(folder.read("first (bates).pdf"))), ...(await texts(folder.read("Second (bates).pdf")))].map((page) =>
      page.filter((s) => /^\d+$/.test(s)),
    );
    expect(numbers).toEqual([["998"], ["999"], ["1000"], ["1001"]]);
  });

  test.each([
    { operation: "page-numbers", suffix: "numbered" },
    { operation: "rotate", suffix: "rotated" },
    { operation: "watermark", suffix: "watermarked" },
    { operation: "stamp", suffix: "stamped" },
    { operation: "reverse", suffix: "reversed" },
  ] as const)("$operation writes “{base} ($suffix).pdf” with the operation applied", async ({ operation, suffix }) => {
    folder = new TempFolder();
    const source = await makePdf([{}, { rotate: 90 }]);
    const result = await runBatch([{ name: "in.pdf", bytes: source }], { ...defaults, operation, text: "   ", angle: 270 }, folder.sink());
    const name = `in (${suffix}).pdf`;
    expect(result).toEqual({ ok: true, written: [name] });
    const out = folder.read(name);
    const shown = (await texts(out)).flat();
    const checks: Record<typeof operation, () => Promise<void>> = {
      "page-numbers": async () => expect(shown).toEqual(expect.arrayContaining(["1 / 2", "2 / 2"])),
      rotate: async () => expect(await pageRotations(out)).toEqual([270, 0]),
      // A blank text falls back to CONFIDENTIAL for both text operations.
      watermark: async () => expect(shown.filter((s) => s === "CONFIDENTIAL")).toHaveLength(2),
      stamp: async () => expect(shown.filter((s) => s === "CONFIDENTIAL")).toHaveLength(2),
      reverse: async () => expect(await pageMarks(out)).toEqual(["page 2", "page 1"]),
    };
    await checks[operation]();
  });

  test("flatten stops at the first file without fields and names it; the earlier file stays", async () => {
    folder = new TempFolder();
    const files: BatchFile[] = [
      { name: "form.pdf", bytes: await makeForm() },
      { name: "letter.pdf", bytes: await makePages(1) },
      { name: "other form.pdf", bytes: await makeForm() },
    ];
    const result = await runBatch(files, { ...defaults, operation: "flatten" }, folder.sink());
    expect(result).toEqual({ ok: false, error: new UserFacingError("letter.pdf has no form fields to flatten."), written: ["form (flattened).pdf"] });
    expect(folder.names()).toEqual(["form (flattened).pdf"]);
    expect((await PDFDocument.load(folder.read("form (flattened).pdf"))).getForm().getFields()).toEqual([]);
  });

  test.each(["issue7665.pdf", "zero_bytes.pdf", "not_a_pdf.pdf", "tracemonkey_truncated.pdf", "poppler-85140-0.pdf"])(
    "%s in the middle stops the run without writing anything for it",
    async (bad) => {
      folder = new TempFolder();
      const files = [...(await twoPageFiles("a.pdf")), { name: bad, bytes: corpusFile(bad) }, ...(await twoPageFiles("c.pdf"))];
      const result = await runBatch(files, defaults, folder.sink());
      expect(result.ok).toBe(false);
      expect(result.written).toEqual(["a (numbered).pdf"]);
      expect(folder.names()).toEqual(["a (numbered).pdf"]);
    },
  );

  test("outputs never overwrite: same base names and files already in the folder get a number", async () => {
    folder = new TempFolder();
    folder.put("scan (rotated).pdf", "the user's own file");
    // Two inputs of the same name, picked from different folders.
    const files = await twoPageFiles("scan.pdf", "scan.pdf");
    const result = await runBatch(files, { ...defaults, operation: "rotate" }, folder.sink());
    expect(result.written).toEqual(["scan (rotated) (2).pdf", "scan (rotated) (3).pdf"]);
    expect(new TextDecoder().decode(folder.read("scan (rotated).pdf"))).toBe("the user's own file");
  });

  test("an empty list asks for files", async () => {
    folder = new TempFolder();
    expect(await runBatch([], defaults, folder.sink())).toEqual({ ok: false, error: new UserFacingError(NO_FILES), written: [] });
  });

  test("page counts are read for every file, with none for a file that cannot be read", async () => {
    const counts = await readPageCounts([
      { name: "a.pdf", bytes: await makePages(3) },
      { name: "b.pdf", bytes: corpusFile("zero_bytes.pdf") },
      { name: "c.pdf", bytes: corpusFile("issue7665.pdf") },
    ]);
    expect(counts).toEqual([3, undefined, undefined]);
  });
});
