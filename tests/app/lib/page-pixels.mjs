// Page images from the app's engine compared with poppler's: both are brought to the same small
// grey picture and correlated. Correlation ignores what legitimately differs between the two
// renderers (image colour handling shifts brightness and contrast, anti-aliasing blurs edges)
// while a blank, inverted, garbled or misplaced drawing falls far below it.
import { execFileSync } from "node:child_process";

/** Pixels with every channel below this (after laying the image on white) count as drawn. */
const INK_BELOW = 245;

/**
 * Averages a grey picture down to `toWidth` × `toHeight`, each small pixel the mean of the
 * large pixels that fall in it. Both sides use this same function (it is sent into the page as
 * source), so only the renderers differ, not how the pictures were made small.
 */
export function boxAverage(pixels, width, height, toWidth, toHeight) {
  const sums = new Float64Array(toWidth * toHeight);
  const counts = new Uint32Array(toWidth * toHeight);
  for (let y = 0; y < height; y++) {
    const row = Math.min(toHeight - 1, Math.floor((y * toHeight) / height)) * toWidth;
    for (let x = 0; x < width; x++) {
      const bin = row + Math.min(toWidth - 1, Math.floor((x * toWidth) / width));
      sums[bin] += pixels[y * width + x];
      counts[bin]++;
    }
  }
  return Uint8Array.from(sums, (sum, i) => Math.round(sum / Math.max(1, counts[i])));
}

// Runs in the page: draws page `index` of open document `id` through the document's own
// renderer, lays the PNG on white, and gives its size, the share of drawn pixels, and its grey
// picture averaged down to `small` (base64).
const analyseInPage = `
  const [id, index, small, inkBelow, done] = arguments;
  const boxAverage = ${boxAverage.toString()};
  (async () => {
    const src = await window.__quilletTest.engine.renderPage(id, index);
    const image = new Image();
    image.src = src;
    await image.decode();
    const width = image.naturalWidth;
    const height = image.naturalHeight;
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    context.drawImage(image, 0, 0);
    const rgba = context.getImageData(0, 0, width, height).data;
    canvas.width = canvas.height = 0;
    const grey = new Uint8Array(width * height);
    let inked = 0;
    for (let p = 0, i = 0; p < grey.length; p++, i += 4) {
      if (rgba[i] < inkBelow && rgba[i + 1] < inkBelow && rgba[i + 2] < inkBelow) inked++;
      grey[p] = Math.round(0.299 * rgba[i] + 0.587 * rgba[i + 1] + 0.114 * rgba[i + 2]);
    }
    const reduced = boxAverage(grey, width, height, small.width, small.height);
    let text = "";
    for (const value of reduced) text += String.fromCharCode(value);
    return { isPng: src.startsWith("data:image/png;base64,"), width, height, ink: inked / grey.length, grey: btoa(text) };
  })().then(done, (error) => done({ error: String((error && error.message) || error) }));`;

/** Poppler's drawing of a page in grey, `width` pixels wide: { width, height, pixels }. */
export function popplerGrey(file, pageNumber, width, password) {
  const args = ["-gray", "-scale-to-x", String(width), "-scale-to-y", "-1", "-f", String(pageNumber), "-l", String(pageNumber)];
  if (password !== undefined) args.push("-upw", password);
  const pgm = execFileSync("pdftoppm", [...args, file], { maxBuffer: 64 * 1024 * 1024 });
  return parsePgm(pgm);
}

/** Reads a binary PGM (P5, 8-bit) as pdftoppm writes it. */
export function parsePgm(buffer) {
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(buffer.subarray(0, 64).toString("latin1"));
  if (!header) throw new Error("not an 8-bit binary PGM");
  const width = Number(header[1]);
  const height = Number(header[2]);
  const pixels = buffer.subarray(header[0].length, header[0].length + width * height);
  if (pixels.length !== width * height) throw new Error("the PGM is shorter than its header says");
  return { width, height, pixels };
}

export const inkShare = (pixels) => pixels.filter((value) => value < INK_BELOW).length / pixels.length;

/** Pearson correlation of two grey pictures of the same size; 0 when either is a flat colour. */
export function correlation(a, b) {
  if (a.length !== b.length) throw new Error(`pictures differ in size: ${a.length} and ${b.length} pixels`);
  const n = a.length;
  let sumA = 0;
  let sumB = 0;
  for (let i = 0; i < n; i++) {
    sumA += a[i];
    sumB += b[i];
  }
  const meanA = sumA / n;
  const meanB = sumB / n;
  let cross = 0;
  let varA = 0;
  let varB = 0;
  for (let i = 0; i < n; i++) {
    cross += (a[i] - meanA) * (b[i] - meanB);
    varA += (a[i] - meanA) ** 2;
    varB += (b[i] - meanB) ** 2;
  }
  return varA === 0 || varB === 0 ? 0 : cross / Math.sqrt(varA * varB);
}

/** Mean absolute difference of two grey pictures of the same size, 0 (same) to 255. */
export function meanDifference(a, b) {
  if (a.length !== b.length) throw new Error(`pictures differ in size: ${a.length} and ${b.length} pixels`);
  let sum = 0;
  for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

/**
 * Draws page `index` of the open document `id` in the app and compares it with poppler's
 * drawing of the same page of `file`, both at 1600 pixels wide and averaged down to
 * `smallWidth`. Gives the app's image size and drawn share, and of the small pictures both
 * drawn shares, their correlation and their mean difference.
 */
export async function compareWithPoppler(session, { id, index, file, password, smallWidth = 200 }) {
  const large = popplerGrey(file, index + 1, 1600, password);
  const small = { width: smallWidth, height: Math.max(1, Math.round((smallWidth * large.height) / large.width)) };
  const reference = boxAverage(large.pixels, large.width, large.height, small.width, small.height);
  const result = await session.executeAsync(analyseInPage, id, index, small, INK_BELOW);
  if (result.error) throw new Error(`page ${index + 1} of ${id} did not draw: ${result.error}`);
  const grey = Uint8Array.from(Buffer.from(result.grey, "base64"));
  return {
    isPng: result.isPng,
    width: result.width,
    height: result.height,
    ink: result.ink,
    smallInk: inkShare(grey),
    popplerInk: inkShare(reference),
    correlation: correlation(grey, reference),
    difference: meanDifference(grey, reference),
  };
}
