// The shared test corpus lies beside the repository: <repo>/../shared/corpus.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
export const corpusDir = path.resolve(repoRoot, "../shared/corpus");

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
  return JSON.parse(readFileSync(path.join(corpusDir, "manifest.json"), "utf8")) as CorpusEntry[];
}

export function corpusBytes(file: string): Uint8Array {
  return new Uint8Array(readFileSync(path.join(corpusDir, file)));
}
