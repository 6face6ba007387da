import { createDocumentTexts, type DocumentTexts, type TextSource } from "./document-texts";

/** Revisions whose text is kept: the active one and the last few, for switching tabs back and forth. */
export const REVISIONS_WITH_TEXT = 4;

// Keyed by the revision's bytes: every revision has its own array, never changed.
const kept = new Map<Uint8Array, DocumentTexts>();

/** The kept text of the revision with these bytes, read on demand through `open`. */
export function textsOfRevision(bytes: Uint8Array, open: () => Promise<TextSource>): DocumentTexts {
  let texts = kept.get(bytes);
  if (texts) {
    kept.delete(bytes);
  } else {
    texts = createDocumentTexts(open);
  }
  kept.set(bytes, texts);
  for (const oldest of kept.keys()) {
    if (kept.size <= REVISIONS_WITH_TEXT) break;
    kept.delete(oldest);
  }
  return texts;
}
