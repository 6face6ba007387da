// The colour around a word, read from the rendered page: the median of a ring of pixels just
// outside the word's box, so the word's own ink and a stray neighbour do not count.

/** A page picture as RGBA bytes, row by row. */
export interface PagePixels {
  width: number;
  height: number;
  data: Uint8ClampedArray | Uint8Array;
}

/** A box in the layout's points, from the top-left of the page. */
export interface PointBox {
  x0: number;
  x1: number;
  top: number;
  bottom: number;
}

const RING = 3;

function hex(value: number): string {
  return value.toString(16).padStart(2, "0");
}

/** The points of the ring, in picture pixels (not yet rounded). */
export function ringPoints(box: PointBox, scale: number): { x: number; y: number }[] {
  const left = box.x0 * scale;
  const right = box.x1 * scale;
  const top = box.top * scale;
  const bottom = box.bottom * scale;
  const points: { x: number; y: number }[] = [];
  const stepX = Math.max(1, Math.floor((right - left) / 12));
  for (let x = left; x <= right; x += stepX) {
    points.push({ x, y: top - RING }, { x, y: bottom + RING });
  }
  const stepY = Math.max(1, Math.floor((bottom - top) / 4));
  for (let y = top; y <= bottom; y += stepY) {
    points.push({ x: left - RING, y }, { x: right + RING, y });
  }
  return points;
}

/** The background colour around the box as "#rrggbb", or null with no picture or no sample on it. */
export function sampleBackground(pixels: PagePixels | null | undefined, layoutWidth: number, box: PointBox): string | null {
  if (!pixels || !(layoutWidth > 0)) return null;
  const scale = pixels.width / layoutWidth;
  const channels: number[][] = [[], [], []];
  for (const point of ringPoints(box, scale)) {
    const x = Math.round(point.x);
    const y = Math.round(point.y);
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) continue;
    const at = (y * pixels.width + x) * 4;
    for (let c = 0; c < 3; c++) channels[c].push(pixels.data[at + c]);
  }
  if (channels[0].length === 0) return null;
  const median = (values: number[]) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
  return `#${channels.map((values) => hex(median(values))).join("")}`;
}
