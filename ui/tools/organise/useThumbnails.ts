import { useEffect, useState } from "react";
import type { PageRenderer } from "../../engine";
import { drawThumbnails } from "./thumbnailLoop";

/**
 * Thumbnails by page index for one revision of the document, filled in progressively. A new
 * revision starts over with an empty map; the loop of the old one stops at its next step.
 */
export function useThumbnails(renderer: PageRenderer, rev: number, pageCount: number): ReadonlyMap<number, string> {
  const [drawn, setDrawn] = useState<{ rev: number; images: ReadonlyMap<number, string> }>({ rev, images: new Map() });
  useEffect(() => {
    let stopped = false;
    setDrawn({ rev, images: new Map() });
    void drawThumbnails(
      renderer,
      pageCount,
      (index, image) => setDrawn((current) => (current.rev === rev ? { rev, images: new Map(current.images).set(index, image) } : current)),
      () => stopped,
    );
    return () => {
      stopped = true;
    };
  }, [renderer, rev, pageCount]);
  return drawn.rev === rev ? drawn.images : new Map();
}
