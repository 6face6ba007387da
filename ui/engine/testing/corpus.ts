// The shared test corpus lies beside the repository: <repo>/../shared/corpus. Tests that
// read it are skipped when it is missing (see ui/testing/corpus.ts).
import { CORPUS_DIR, corpusFileBytes, corpusManifestEntries, corpusPath } from "../../testing/corpus";

export const corpusDir = CORPUS_DIR;

export interface CorpusEntry {
  file: string;
  category: string;
  bytes: number;
  pages: number | null;
  password?: string;
  passwordKind?: string;
  encrypted: boolean;
  opensWithoutPassword?: { qpdf: boolean; pdfinfo: boolean };
  xfaMarkerInRawBytes: boolean;
  textLayer: "yes" | "no" | "partial" | null;
  rotations?: number[];
}

export function corpusManifest(): CorpusEntry[] {
  return corpusManifestEntries<CorpusEntry>();
}

export function corpusBytes(file: string): Uint8Array {
  return corpusFileBytes(file);
}

/** The file's path in the corpus, for tools that read it themselves. */
export function corpusFilePath(file: string): string {
  return corpusPath(file);
}
