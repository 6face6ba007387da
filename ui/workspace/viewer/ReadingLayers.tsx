import { useEffect, useRef, type CSSProperties } from "react";
import type { LayerTask, LinkActions, PageReading } from "../../engine";
import "./reading-layers.css";

export interface ReadingLayersProps {
  reading: PageReading;
  index: number;
  /** Displayed pixels per point: the page's shown width over its width in points. */
  scale: number;
  links: LinkActions;
  /** Wait before laying the layers, so that pages that only fly past are not laid out. */
  delayMs: number;
}

/** Lays a layer into its container after the delay; cancels it and empties the container when the page goes. */
function useLayer(container: React.RefObject<HTMLDivElement | null>, delayMs: number, start: (element: HTMLDivElement) => LayerTask): void {
  const latest = useRef(start);
  latest.current = start;
  useEffect(() => {
    const element = container.current;
    if (!element) return;
    let task: LayerTask | null = null;
    const timer = setTimeout(() => {
      task = latest.current(element);
      task.done.catch((error: unknown) => {
        if ((error as { name?: string } | null)?.name !== "AbortError") console.error("[handled error] could not lay out a page's text or links", error);
      });
    }, delayMs);
    return () => {
      clearTimeout(timer);
      task?.cancel();
      element.replaceChildren();
    };
    // Laid once per page box: the scale is a CSS variable, and the delay matters only at the start.
  }, [container]);
}

/**
 * The page's text (transparent, selectable, copied in reading order) and its links, over the
 * picture. Only mounted pages have them, and they go with the page box.
 */
export function ReadingLayers({ reading, index, scale, links, delayMs }: ReadingLayersProps) {
  const text = useRef<HTMLDivElement>(null);
  const annotations = useRef<HTMLDivElement>(null);
  const linksRef = useRef(links);
  linksRef.current = links;

  useLayer(text, delayMs, (element) => reading.textLayer(index, element));
  useLayer(annotations, delayMs, (element) =>
    reading.linkLayer(index, element, {
      goToPage: (page) => linksRef.current.goToPage(page),
      openWeb: (url) => linksRef.current.openWeb(url),
    }),
  );

  // While a selection is being dragged, the end marker covers the page so that the selection
  // does not jump to the page's start when the pointer passes between lines.
  useEffect(() => {
    const element = text.current;
    if (!element) return;
    const start = () => element.classList.add("selecting");
    const end = () => element.classList.remove("selecting");
    element.addEventListener("pointerdown", start);
    window.addEventListener("pointerup", end);
    return () => {
      element.removeEventListener("pointerdown", start);
      window.removeEventListener("pointerup", end);
    };
  }, []);

  const style = { "--total-scale-factor": String(scale) } as CSSProperties;
  return (
    <div className="page-reading" style={style}>
      <div ref={text} className="textLayer" />
      <div ref={annotations} className="annotationLayer" />
    </div>
  );
}
