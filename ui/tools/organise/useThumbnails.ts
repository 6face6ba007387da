import { useEffect, useRef, useState } from "react";
import type { OpenDocument } from "../../workspace/documents";
import { heldThumbnail } from "./heldThumbnail";
import { createThumbnailQueue, preferHeld, type ThumbnailQueue } from "./thumbnailLoop";

/**
 * Thumbnails by page index for one revision of the document, drawn for the pages whose tiles
 * are mounted (near the view), in the order given, a few at once. A new revision starts over
 * with an empty map. When other tiles come into view, the pages still missing are drawn next;
 * a page already being drawn is finished, never drawn twice. A page already drawn for the
 * screen is made from that picture instead of being drawn again.
 */
export function useThumbnails(doc: Pick<OpenDocument, "id" | "renderer" | "rev">, wanted: readonly number[]): ReadonlyMap<number, string> {
  const { id, renderer, rev } = doc;
  const [drawn, setDrawn] = useState<{ rev: number; images: ReadonlyMap<number, string> }>({ rev, images: new Map() });
  const images = drawn.rev === rev ? drawn.images : EMPTY;
  const queue = useRef<ThumbnailQueue | null>(null);
  const wantedKey = wanted.join(",");

  useEffect(() => {
    if (drawn.rev !== rev) setDrawn({ rev, images: new Map() });
  }, [rev, drawn.rev]);

  useEffect(() => {
    const render = preferHeld((page, width) => renderer.render(page, width), (page) => heldThumbnail(id, rev, page));
    const made = createThumbnailQueue(render, (page, image) =>
      setDrawn((current) => {
        const base = current.rev === rev ? current.images : new Map<number, string>();
        return { rev, images: new Map(base).set(page, image) };
      }),
    );
    queue.current = made;
    return () => {
      made.stop();
      if (queue.current === made) queue.current = null;
    };
  }, [id, renderer, rev]);

  useEffect(() => {
    queue.current?.want(wanted);
    // The key says everything about the pages wanted; the queue is made before this runs.
  }, [wantedKey, id, renderer, rev]);

  return images;
}

const EMPTY: ReadonlyMap<number, string> = new Map();
