import { getDocument } from "pdfjs-dist/legacy/build/pdf.mjs";

/** One run of text as PDF.js extracts it, positioned in the page's user space (points). */
export interface DrawnText {
  str: string;
  /** Text matrix a, b, c, d: the size and the direction of the baseline. */
  a: number;
  b: number;
  c: number;
  d: number;
  /** Start of the baseline. */
  x: number;
  y: number;
  /** Advance of the run along its baseline. */
  width: number;
}

/** The text drawn on each page, read back by an independent reader (PDF.js). */
export async function drawnText(bytes: Uint8Array, password?: string): Promise<DrawnText[][]> {
  const task = getDocument({ data: bytes.slice(), password, useSystemFonts: false, verbosity: 0 });
  try {
    const doc = await task.promise;
    const pages: DrawnText[][] = [];
    for (let n = 1; n <= doc.numPages; n++) {
      const page = await doc.getPage(n);
      const content = await page.getTextContent();
      const runs: DrawnText[] = [];
      for (const item of content.items) {
        if (!("str" in item) || item.str.trim() === "") continue;
        const [a, b, c, d, x, y] = item.transform as number[];
        runs.push({ str: item.str, a, b, c, d, x, y, width: item.width });
      }
      pages.push(runs);
    }
    return pages;
  } finally {
    await task.destroy();
  }
}
