// The shared corpus of real-world PDFs lies beside the repository (<repo>/../shared/corpus)
// on our machines, and is absent from a fresh clone. A test that reads it is declared with
// `needsCorpus`, so it is skipped when the corpus is missing; the run then ends with one
// line counting those skips (corpus-skips-reporter.mjs).
//   test("…", needsCorpus, async (t) => { … });
import { existsSync } from "node:fs";
import { join, resolve } from "node:path";
import { repoRoot } from "./paths.mjs";

/** QUILLET_CORPUS_DIR moves the corpus; naming a missing folder shows the suite as a fresh clone runs it. */
export const corpusDir = process.env.QUILLET_CORPUS_DIR
  ? resolve(process.env.QUILLET_CORPUS_DIR)
  : resolve(repoRoot, "..", "shared", "corpus");

export const corpusPresent = existsSync(join(corpusDir, "manifest.json"));

export const CORPUS_SKIP_REASON = "needs the shared corpus";

/** Test options: skipped, with the corpus reason, when the corpus is missing. */
export const needsCorpus = { skip: corpusPresent ? false : CORPUS_SKIP_REASON };
