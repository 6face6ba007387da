import { asPdfOperation, UserFacingError } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { baseNameOf, OutputNamer, splitPartName } from "../shared/outputNames";
import { fileToBytes, type PdfSource } from "../shared/pdfSource";
import type { OutputSink, RunResult } from "../shared/runResult";
import { documentWithPages } from "./operations";
import type { SplitPart } from "./splitPlan";

export const SPLIT_FALLBACK = "Could not split the PDF.";
export const NOTHING_TO_SPLIT = "Describe how to split first.";

/**
 * The bytes of each part in turn, as copyPagesByIndex would build them. The source is
 * loaded once for the whole split rather than once per part: splitting a long document
 * into single pages would otherwise parse it again for every page.
 */
export async function* splitIntoParts(source: PdfSource, parts: readonly SplitPart[]): AsyncGenerator<Uint8Array> {
  const doc = await asPdfOperation("split", async () => loadPdf(await fileToBytes(source), "default"));
  for (const part of parts) {
    yield await asPdfOperation("split", async () => savePdf(await documentWithPages(doc, part.indices)));
  }
}

/**
 * Writes part k (from 1) as "{base} ({k}) p{label}.pdf", one part after another. A name
 * that is already taken gets " (2)", " (3)"… instead of overwriting. On a failure the run
 * stops; the parts written so far stay and are listed.
 */
export async function runSplit(source: PdfSource, documentName: string, parts: readonly SplitPart[], sink: OutputSink): Promise<RunResult> {
  const written: string[] = [];
  if (parts.length === 0) return { ok: false, error: new UserFacingError(NOTHING_TO_SPLIT), written };
  const base = baseNameOf(documentName);
  const namer = new OutputNamer(sink.folderHas);
  try {
    let k = 0;
    for await (const bytes of splitIntoParts(source, parts)) {
      const part = parts[k++];
      const name = await namer.claim(splitPartName(base, k, part.label));
      await sink.writeOutput(name, bytes);
      written.push(name);
    }
    return { ok: true, written };
  } catch (error) {
    return { ok: false, error, written };
  }
}
