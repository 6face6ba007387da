// The shared corpus of real-world PDFs lies beside the repository (<repo>/../shared/corpus)
// on our machines, and is absent from a fresh clone. This module only says where it is, so
// that the test run's reporter can read it too.
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const REPO_ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

/** QUILLET_CORPUS_DIR moves the corpus; naming a missing folder shows the suite as a fresh clone runs it. */
export const CORPUS_DIR = process.env.QUILLET_CORPUS_DIR
  ? path.resolve(process.env.QUILLET_CORPUS_DIR)
  : path.resolve(REPO_ROOT, "../shared/corpus");

export const corpusPresent = existsSync(path.join(CORPUS_DIR, "manifest.json"));

/** The note every test skipped for want of the corpus carries. */
export const CORPUS_SKIP_NOTE = "needs the shared corpus";
