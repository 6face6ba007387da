import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

// The corpus sits beside the repository (shared/corpus), wherever the repository is cloned.
const REPO_ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
export const CORPUS_DIR = path.resolve(REPO_ROOT, "../shared/corpus");

export interface CorpusEntry {
  file: string;
  category: string;
  pages: number | null;
  encrypted?: boolean;
  acroformFields?: number;
  rotations?: number[];
}

export const corpusManifest: CorpusEntry[] = JSON.parse(readFileSync(path.join(CORPUS_DIR, "manifest.json"), "utf8"));

export function corpusFile(name: string): Uint8Array {
  return new Uint8Array(readFileSync(path.join(CORPUS_DIR, name)));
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
export const ENCRYPTED_FILES = corpusManifest.filter((entry) => entry.encrypted).map((entry) => entry.file);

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
