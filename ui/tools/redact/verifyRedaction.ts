import { openPageTexts } from "../../engine";
import type { PageRect } from "../../engine/types";
import { asPdfOperation } from "../shared/errors";

export interface RedactionCheck {
  ok: boolean;
  /** Text spans found on the redacted pages (blank ones included). */
  leaked: number;
}

/** The page indexes that carry at least one box, each once, in ascending order. */
export function boxedPages(boxes: readonly PageRect[]): number[] {
  return [...new Set(boxes.map((box) => box.page))].sort((a, b) => a - b);
}

/**
 * Reads the new document back and counts the text spans on every page that had a box; it
 * passes only when there are none. A page the document does not have counts nothing.
 */
export function verifyRedaction(bytes: Uint8Array, boxes: readonly PageRect[]): Promise<RedactionCheck> {
  return asPdfOperation("verifyRedaction", async () => {
    const pages = boxedPages(boxes);
    if (pages.length === 0) return { ok: true, leaked: 0 };
    const texts = await openPageTexts(bytes);
    try {
      let leaked = 0;
      for (const index of pages) {
        if (!Number.isInteger(index) || index < 0 || index >= texts.pageCount) continue;
        leaked += (await texts.page(index)).spans.length;
      }
      return { ok: leaked === 0, leaked };
    } finally {
      texts.close();
    }
  });
}
