import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";

/** A page as poppler draws it, as readers show it: its crop box, turned by its rotation, 3 bytes per pixel. */
export interface Picture {
  width: number;
  height: number;
  rgb: Uint8Array;
}

/** Renders one page (zero-based) with pdftoppm, an independent reader, at the given resolution. */
export function renderWithPoppler(bytes: Uint8Array, page: number, dpi = 36): Picture {
  const dir = mkdtempSync(path.join(os.tmpdir(), "quillet-render-"));
  try {
    const input = path.join(dir, "in.pdf");
    writeFileSync(input, bytes);
    const n = String(page + 1);
    execFileSync("pdftoppm", ["-cropbox", "-r", String(dpi), "-f", n, "-l", n, "-singlefile", input, path.join(dir, "out")], { stdio: "ignore" });
    return parsePpm(readFileSync(path.join(dir, "out.ppm")));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

function parsePpm(data: Buffer): Picture {
  // "P6 <width> <height> <maxval>" followed by one whitespace byte and the pixels.
  const header = data.subarray(0, 64).toString("latin1").match(/^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  if (!header) throw new Error("pdftoppm did not write a binary PPM");
  const [all, width, height] = header;
  return { width: Number(width), height: Number(height), rgb: new Uint8Array(data.subarray(all.length)) };
}

export interface PixelBounds {
  /** Fractions of the picture: left, top, right, bottom edges and the centre of the pixels. */
  left: number;
  top: number;
  right: number;
  bottom: number;
  cx: number;
  cy: number;
  count: number;
}

/** Where the pixels that pass the test (and differ from `before`, when given) lie, as fractions of the picture; null when there are none. */
export function boundsOf(picture: Picture, test: (r: number, g: number, b: number) => boolean, before?: Picture): PixelBounds | null {
  let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity, sx = 0, sy = 0, count = 0;
  for (let y = 0; y < picture.height; y++) {
    for (let x = 0; x < picture.width; x++) {
      const i = 3 * (y * picture.width + x);
      if (!test(picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2])) continue;
      // Against an earlier picture only what changed counts, so the page's own colours do not.
      if (before && Math.abs(before.rgb[i] - picture.rgb[i]) + Math.abs(before.rgb[i + 1] - picture.rgb[i + 1]) + Math.abs(before.rgb[i + 2] - picture.rgb[i + 2]) < 60) continue;
      left = Math.min(left, x);
      right = Math.max(right, x + 1);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y + 1);
      sx += x + 0.5;
      sy += y + 0.5;
      count++;
    }
  }
  if (count === 0) return null;
  const { width: w, height: h } = picture;
  return { left: left / w, top: top / h, right: right / w, bottom: bottom / h, cx: sx / count / w, cy: sy / count / h, count };
}

/** Pixels clearly of one hue: that channel high, the other two low. */
export const isRed = (r: number, g: number, b: number) => r > 180 && g < 90 && b < 90;
export const isGreen = (r: number, g: number, b: number) => g > 100 && r < 90 && b < 90;
export const isBlue = (r: number, g: number, b: number) => b > 180 && r < 90 && g < 90;
