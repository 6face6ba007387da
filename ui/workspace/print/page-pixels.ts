/**
 * A page's pixels for the printer: drawn by the document's renderer at the width asked, laid
 * on white at exactly the size asked (the host's rounding and the renderer's may differ by a
 * pixel), and read back as RGBA rows.
 */
import type { PageRenderer } from "../../engine";
import type { PagePainter } from "./print-session";

export function pagePainter(renderer: PageRenderer): PagePainter {
  return async (page, width, height) => {
    const drawn = await renderer.draw(page, width);
    try {
      const canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext("2d", { willReadFrequently: true });
      if (!context) throw new Error("Canvas is not supported in this browser.");
      context.fillStyle = "#ffffff";
      context.fillRect(0, 0, width, height);
      context.drawImage(drawn.canvas, 0, 0, width, height);
      const pixels = context.getImageData(0, 0, width, height).data;
      // Free the big canvas at once rather than when the collector gets to it.
      canvas.width = 0;
      canvas.height = 0;
      return new Uint8Array(pixels.buffer, pixels.byteOffset, pixels.byteLength);
    } finally {
      drawn.release();
    }
  };
}
