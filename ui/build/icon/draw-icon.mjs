// Draws the 128 × 128 application icon into ui/public/icon-128.png:
//   node build/icon/draw-icon.mjs
// It is the same drawing as the title bar's mark (workspace/frame/TitleBarMark.tsx), on its
// 18-unit grid, scaled up with a margin so it sits well among other desktop icons.
import { writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { encodePng } from "./png.mjs";
import { createImage, fill, flattenPath, place, roundedRect, strokeSegment } from "./raster.mjs";

const size = 128;
const margin = 6;
const scale = (size - 2 * margin) / 18;

const shapes = [
  { colour: "#2f4159", polygons: roundedRect(0, 0, 18, 18, 4) },
  { colour: "#ffffff", polygons: flattenPath("M4.5 3h6.2L14 6.3V15H4.5z") },
  { colour: "#d4d9e0", polygons: flattenPath("M10.7 3v3.3H14z") },
  { colour: "#c4640a", polygons: flattenPath("M6 13.2c1.3-3.7 3.6-6.6 7.1-8.6-1 3.8-3.4 6.6-6.3 8.1z") },
  { colour: "#2f4159", polygons: strokeSegment(5.6, 14.4, 7.2, 12.1, 0.9) },
];

const image = createImage(size, size);
for (const shape of shapes) fill(image, place(shape.polygons, scale, margin, margin), shape.colour);

const out = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "public", "icon-128.png");
writeFileSync(out, encodePng(size, size, image.rgba));
console.log(`wrote ${out}`);
