import { useEffect, useState } from "react";
import type { OpenDocument } from "../../workspace/documents";
import { heldThumbnail } from "./heldThumbnail";
import { drawThumbnails, preferHeld } from "./thumbnailLoop";

/**
 * Thumbnails by page index for one revision of the document, drawn for the pages whose tiles
 * are mounted (near the view), in the order given, a few at once. A new revision starts over
 * with an empty map; when other tiles come into view the loop for the old ones stops at its next
 * step and the pages still missing are drawn instead. A page already drawn for the screen is
 * made from that picture instead of being drawn again.
 */
export function useThumbnails(doc: Pick<OpenDocument, "id" | "renderer" | "rev">, wanted: readonly number[]): ReadonlyMap<number, string> {
  const { id, renderer, rev } = doc;
  const [drawn, setDrawn] = useState<{ rev: number; images: ReadonlyMap<number, string> }>({ rev, images: new Map() });
  const images = drawn.rev === rev ? drawn.images : EMPTY;
  const missing = wanted.filter((page) => !images.has(page));
  const missingKey = missing.join(",");

  useEffect(() => {
    if (drawn.rev !== rev) setDrawn({ rev, images: new Map() });
  }, [rev, drawn.rev]);

  useEffect(() => {
    if (missing.length === 0) return;
    let stopped = false;
    const pages = missing;
    const render = preferHeld((page, width) => renderer.render(page, width), (page) => heldThumbnail(id, rev, page));
    void drawThumbnails(
      { render: (k, width) => render(pages[k]!, width) },
      pages.length,
      (k, image) =>
        setDrawn((current) => {
          const base = current.rev === rev ? current.images : new Map<number, string>();
          return { rev, images: new Map(base).set(pages[k]!, image) };
        }),
      () => stopped,
    );
    return () => {
      stopped = true;
    };
    // The pages still missing say everything about what to draw.
  }, [id, renderer, rev, missingKey]);

  return images;
}

const EMPTY: ReadonlyMap<number, string> = new Map();
