import { UserFacingError } from "../shared/errors";
import { baseNameOf, batchOutputName, OutputNamer } from "../shared/outputNames";
import type { OutputSink, RunResult } from "../shared/runResult";
import { cleanBatesOptions } from "../stamping/bates";
import { applyBatchOperation, suffixOf, type BatchFile, type BatchSettings } from "./batchOperations";

export const BATCH_FALLBACK = "Batch failed. Some files may not have been processed.";
export const NO_FILES = "Add some PDFs first.";

export interface BatchSink extends OutputSink {
  /** Called after each file is written, and once with 0 done before the first. */
  onProgress?(done: number, total: number): void;
}

/**
 * Applies one operation to every file in list order and writes "{base} ({suffix}).pdf"
 * for each, one file after another. A Bates run numbers all files as one unbroken
 * sequence. The first failure stops the run: the files written before it stay (and are
 * listed), the failing file is not written. An output name that is taken, by an earlier
 * output of this run or by a file already in the folder, gets " (2)", " (3)"… instead.
 */
export async function runBatch(files: readonly BatchFile[], settings: BatchSettings, sink: BatchSink): Promise<RunResult> {
  const written: string[] = [];
  if (files.length === 0) return { ok: false, error: new UserFacingError(NO_FILES), written };
  const suffix = suffixOf(settings.operation);
  let batesNext = cleanBatesOptions(settings.bates).start;
  const namer = new OutputNamer(sink.folderHas);
  sink.onProgress?.(0, files.length);
  try {
    for (const file of files) {
      const output = await applyBatchOperation(file, settings, batesNext);
      batesNext = output.batesNext;
      const name = await namer.claim(batchOutputName(baseNameOf(file.name), suffix));
      await sink.writeOutput(name, output.bytes);
      written.push(name);
      sink.onProgress?.(written.length, files.length);
    }
    return { ok: true, written };
  } catch (error) {
    return { ok: false, error, written };
  }
}
