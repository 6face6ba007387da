import "../testing/quietPdfLib";
import { describe, expect, test, vi } from "vitest";
import { copyPagesByIndex } from "../assembly/operations";
import { runBatch } from "../batch/runBatch";
import { drawWatermark } from "../stamping/draw";
import { errorText } from "../../workspace/errors";
import { corpusFile } from "../testing/corpus";
import { makeForm } from "../testing/makeForm";
import { makePages } from "../testing/makePdf";

const FALLBACK = "Could not apply this tool.";

async function failureOf(run: () => Promise<unknown>): Promise<unknown> {
  return run().then(
    () => expect.unreachable("the operation should have failed"),
    (error: unknown) => error,
  );
}

describe("what the user reads when an operation fails", () => {
  test.each([
    // pdf-lib fails on this file with a TypeError, which the rule would read as being offline.
    { what: "a file pdf-lib chokes on with a TypeError", run: () => copyPagesByIndex(corpusFile("REDHAT-1531897-0.pdf"), [0]) },
    { what: "an encrypted file", run: () => copyPagesByIndex(corpusFile("issue7665.pdf"), [0]) },
    { what: "a character outside WinAnsi", run: async () => drawWatermark(await makePages(1), "Ωmega") },
  ])("$what shows the tool's fallback", async ({ run }) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(errorText(await failureOf(run), FALLBACK)).toBe(FALLBACK);
    log.mockRestore();
  });

  test("a batch flatten over a file without fields names the file", async () => {
    const result = await runBatch(
      [
        { name: "a.pdf", bytes: await makeForm() },
        { name: "Letter.pdf", bytes: await makePages(1) },
      ],
      { operation: "flatten", angle: 90, text: "", bates: { prefix: "", digits: 6, start: 1 } },
      { writeOutput: async () => {} },
    );
    expect(result.ok).toBe(false);
    expect(!result.ok && errorText(result.error, "Batch failed. Some files may not have been processed.")).toBe("Letter.pdf has no form fields to flatten.");
  });
});
