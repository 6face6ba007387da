import "../testing/quietPdfLib";
import { PDFDocument } from "pdf-lib";
import { beforeAll, describe, expect, test, vi } from "vitest";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import { makeEncryptedPdf } from "../../engine/testing/encrypted-pdf";
import type { PageRect } from "../../engine/types";
import { errorText, UserFacingError } from "../../workspace/errors";
import { makePages } from "../testing/makePdf";
import { applyRedaction, MORE_THAN_PICTURE_MESSAGE, TEXT_LEFT_MESSAGE } from "./applyRedaction";
import { redactPages } from "./redactPages";

const FALLBACK = "Could not save your changes.";
const BOX: PageRect = { page: 0, nx: 0.1, ny: 0.1, nw: 0.3, nh: 0.1 };

beforeAll(() => {
  useNodePdfLibrary();
});

async function failure(run: Promise<unknown>): Promise<unknown> {
  try {
    await run;
  } catch (error) {
    return error;
  }
  throw new Error("expected a failure");
}

/** A burn-in that leaves a square annotation on every page it pictured. */
async function redactLeavingAnnotation(bytes: Uint8Array, boxes: readonly PageRect[]): Promise<Uint8Array> {
  const doc = await PDFDocument.load(await redactPages(bytes, boxes));
  const page = doc.getPage(boxes[0]!.page);
  page.node.addAnnot(doc.context.register(doc.context.obj({ Type: "Annot", Subtype: "Square", Rect: [10, 10, 50, 50] })));
  return doc.save();
}

describe("applying redactions", () => {
  test("gives the checked result", async () => {
    const output = await applyRedaction(await makePages(2), [BOX]);
    expect((await PDFDocument.load(output)).getPageCount()).toBe(2);
  });

  test.each([
    ["a burn-in that leaves the text", async (bytes: Uint8Array) => bytes, TEXT_LEFT_MESSAGE],
    ["a burn-in that leaves an annotation on the picture", redactLeavingAnnotation, MORE_THAN_PICTURE_MESSAGE],
  ])("%s is refused with its own message", async (_, redact, message) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const error = await failure(applyRedaction(await makePages(2), [BOX], redact));
    log.mockRestore();
    expect(error).toBeInstanceOf(UserFacingError);
    expect(errorText(error, FALLBACK)).toBe(message);
  });

  test.each([
    ["not a PDF", async () => new TextEncoder().encode("%PDF-1.7 nothing else")],
    ["an encrypted PDF", () => makeEncryptedPdf("pw", "secret")],
  ])("%s fails with the tool's fallback sentence", async (_, make) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const error = await failure(applyRedaction(await make(), [BOX]));
    expect(errorText(error, FALLBACK)).toBe(FALLBACK);
    log.mockRestore();
  });
});
