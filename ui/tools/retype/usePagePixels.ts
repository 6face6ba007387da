// The pixels of the pages the user edits on, each page rendered once at the renderer's own
// width and kept until the layout is read again.
import { useCallback, useRef, useState } from "react";
import type { PageRenderer } from "../../engine";
import type { PagePixels } from "./backgroundSample";

export interface PagePixelStore {
  pixels(page: number): PagePixels | null;
  /** Starts taking a page's pixels when they are not taken yet. */
  load(page: number): void;
}

async function takePixels(renderer: PageRenderer, page: number): Promise<PagePixels> {
  const drawn = await renderer.draw(page, renderer.width);
  try {
    const context = drawn.canvas.getContext("2d", { willReadFrequently: true });
    if (!context) throw new Error("The page could not be read back.");
    const image = context.getImageData(0, 0, drawn.canvas.width, drawn.canvas.height);
    return { width: image.width, height: image.height, data: image.data };
  } finally {
    drawn.release();
  }
}

/** `generation` changes whenever the layout is read again: every page is dropped then. */
export function usePagePixels(renderer: PageRenderer | null, generation: unknown): PagePixelStore & { version: number } {
  const store = useRef<{ generation: unknown; pages: Map<number, PagePixels | "loading"> }>({ generation, pages: new Map() });
  const [version, setVersion] = useState(0);
  if (store.current.generation !== generation) store.current = { generation, pages: new Map() };

  const load = useCallback(
    (page: number) => {
      const current = store.current;
      if (!renderer || current.pages.has(page)) return;
      current.pages.set(page, "loading");
      takePixels(renderer, page).then(
        (pixels) => {
          if (store.current !== current) return;
          current.pages.set(page, pixels);
          setVersion((n) => n + 1);
        },
        (error: unknown) => {
          // Without pixels the words keep the background they had, or are painted white.
          console.error("[handled error] a page's pixels could not be read", error);
          if (store.current === current) current.pages.delete(page);
        },
      );
    },
    [renderer],
  );
  const pixels = useCallback((page: number) => {
    const entry = store.current.pages.get(page);
    return entry && entry !== "loading" ? entry : null;
  }, []);
  return { pixels, load, version };
}
