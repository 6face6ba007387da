// Tests that need the shared corpus skip themselves when it is missing (a fresh clone),
// all with one note, which the corpus reporter counts into a single line at the end.
import { readFileSync } from "node:fs";
import path from "node:path";
import { test, TestRunner } from "vitest";
import { CORPUS_DIR, CORPUS_SKIP_NOTE, corpusPresent } from "./corpus-location";

export { CORPUS_DIR, corpusPresent } from "./corpus-location";

/**
 * Skips the running test when the corpus is missing. Outside a test (while files are
 * collected, in a beforeAll) there is nothing to skip, and a missing corpus is an error.
 */
export function requireCorpus(): void {
  if (corpusPresent) return;
  const current = TestRunner.getCurrentTest();
  if (current) current.context.skip(CORPUS_SKIP_NOTE);
  throw new Error(`The shared test corpus is missing (${CORPUS_DIR}).`);
}

export function corpusPath(file: string): string {
  requireCorpus();
  return path.join(CORPUS_DIR, file);
}

export function corpusFileBytes(file: string): Uint8Array {
  return new Uint8Array(readFileSync(corpusPath(file)));
}

/** The manifest's entries, or none when the corpus is missing. */
export function manifestEntriesOrNone<T>(): T[] {
  if (!corpusPresent) return [];
  return JSON.parse(readFileSync(path.join(CORPUS_DIR, "manifest.json"), "utf8")) as T[];
}

/**
 * The manifest's entries, for tables of tests over the corpus. Without the corpus, a test
 * asking for it is skipped, and a table being collected gets one skipped stand-in test
 * instead of its rows (a file whose only tests are such a table would otherwise have none).
 */
export function corpusManifestEntries<T>(): T[] {
  if (corpusPresent) return manifestEntriesOrNone<T>();
  if (TestRunner.getCurrentTest()) requireCorpus();
  test("the files of the shared corpus", ({ skip }) => skip(CORPUS_SKIP_NOTE));
  return [];
}

/**
 * A few files of each category (the smallest, which show a category's trouble as well as the
 * big ones do), so that the test suite stays quick; `bench/corpus/sweep.sh` sets
 * QUILLET_WHOLE_CORPUS=1 to run the same tables over every file.
 */
export function sampleOfCorpus<T extends { category: string; file: string; bytes?: number }>(
  entries: T[],
  { perCategory = 2, leaveOut = [] as string[] } = {},
): T[] {
  if (process.env.QUILLET_WHOLE_CORPUS === "1") return entries;
  const byCategory = new Map<string, T[]>();
  for (const entry of entries) {
    if (!leaveOut.includes(entry.category)) byCategory.set(entry.category, [...(byCategory.get(entry.category) ?? []), entry]);
  }
  const chosen = new Set<T>();
  for (const group of byCategory.values()) {
    for (const entry of [...group].sort((a, b) => (a.bytes ?? 0) - (b.bytes ?? 0)).slice(0, perCategory)) chosen.add(entry);
  }
  return entries.filter((entry) => chosen.has(entry));
}
