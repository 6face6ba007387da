import { useLayoutEffect, useRef } from "react";
import type { DrawnPage } from "../../engine";
import type { PagePictures, PictureKind } from "./page-pictures";

export interface PictureCanvasProps {
  picture: DrawnPage;
  pictures: PagePictures<DrawnPage>;
  kind: PictureKind;
  index: number;
  className: string;
  /** The accessible name; none marks the picture as decoration. */
  label?: string;
}

/**
 * Shows a drawn page's own canvas, scaled to its box: nothing is copied or encoded. When the box
 * goes, the canvas goes with it, and its pixels are freed unless the store still holds it.
 */
export function PictureCanvas({ picture, pictures, kind, index, className, label }: PictureCanvasProps) {
  const holder = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const element = holder.current;
    if (!element) return;
    const { canvas } = picture;
    canvas.className = "screen-picture__canvas";
    if (label) {
      canvas.setAttribute("role", "img");
      canvas.setAttribute("aria-label", label);
      canvas.removeAttribute("aria-hidden");
    } else {
      canvas.removeAttribute("role");
      canvas.removeAttribute("aria-label");
      canvas.setAttribute("aria-hidden", "true");
    }
    canvas.draggable = false;
    element.appendChild(canvas);
    return () => {
      canvas.remove();
      if (!pictures.holds(kind, index, picture)) picture.release();
    };
  }, [picture, pictures, kind, index, label]);
  return <div ref={holder} className={className} />;
}
