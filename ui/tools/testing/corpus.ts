import { CORPUS_DIR as SHARED_CORPUS_DIR, corpusFileBytes, corpusManifestEntries, manifestEntriesOrNone } from "../../testing/corpus";

// The corpus sits beside the repository (shared/corpus), wherever the repository is cloned;
// tests that read it are skipped when it is missing (see ui/testing/corpus.ts).
export const CORPUS_DIR = SHARED_CORPUS_DIR;

export interface CorpusEntry {
  file: string;
  category: string;
  bytes?: number;
  pages: number | null;
  encrypted?: boolean;
  acroformFields?: number;
  rotations?: number[];
}

/** The manifest's entries, for tables of tests over the corpus (one skipped stand-in without it). */
export function corpusManifest(): CorpusEntry[] {
  return corpusManifestEntries<CorpusEntry>();
}

export function corpusFile(name: string): Uint8Array {
  return corpusFileBytes(name);
}

/** Files no operation can use: unopenable, truncated, not a PDF, or loading without any page. */
export const UNUSABLE_FILES = [
  "zero_bytes.pdf",
  "not_a_pdf.pdf",
  "tracemonkey_truncated.pdf",
  "bug1020226.pdf",
  "REDHAT-1531897-0.pdf",
  "poppler-85140-0.pdf",
  "prefilled_f1040_truncated.pdf",
  "issue6069.pdf",
];

/** Every file with an /Encrypt entry: the default load must refuse each of them. */
export const ENCRYPTED_FILES = manifestEntriesOrNone<CorpusEntry>().filter((entry) => entry.encrypted).map((entry) => entry.file);

/** Encrypted files whose content pdf-lib can read as stored, but which really is encrypted. */
export const CONTENT_ENCRYPTED_FILES = ["issue7665.pdf", "pr6531_2.pdf", "issue9972-1.pdf", "bug900822.pdf"];

/**
 * Files with an /Encrypt entry whose strings and streams are stored in the clear (only
 * attachments are encrypted), with the password a reader asks for.
 */
export const CLEAR_ENCRYPTED_FILES = [
  { file: "encrypted-attachment.pdf", password: "000000" },
  { file: "auth-event-ef-open.pdf", password: "000000" },
];
