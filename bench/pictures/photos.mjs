// Test photos for the picture benchmarks: 4000 × 3000 JPEGs of a tinted page with lines of
// "text", made with the interface's own canvas package.
import { writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const ui = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../ui");

/** Writes `count` photos into `folder`; gives their paths. */
export async function makePhotos(count, folder) {
  const require = createRequire(path.join(ui, "package.json"));
  const canvasModule = await import(pathToFileURL(require.resolve("@napi-rs/canvas")).href);
  const { createCanvas } = canvasModule.default ?? canvasModule;
  const files = [];
  for (let i = 0; i < count; i++) {
    const canvas = createCanvas(4000, 3000);
    const context = canvas.getContext("2d");
    const gradient = context.createLinearGradient(0, 0, 4000, 3000);
    gradient.addColorStop(0, `hsl(${(i * 37) % 360}, 60%, 70%)`);
    gradient.addColorStop(1, "#f4f1ea");
    context.fillStyle = gradient;
    context.fillRect(0, 0, 4000, 3000);
    context.fillStyle = "#222";
    for (let line = 0; line < 60; line++) context.fillRect(300, 200 + line * 44, 2800 + ((line * 97) % 600), 14);
    const file = path.join(folder, `photo-${i}.jpg`);
    writeFileSync(file, await canvas.encode("jpeg", 88));
    files.push(file);
  }
  return files;
}
