import { PDFDocument } from "pdf-lib";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { PdfPasswordError } from "../password-error";
import { corpusBytes, corpusManifest } from "../testing/corpus";
import { pngSize } from "../testing/images";
import { useNodePdfLibrary, type SurfaceLog } from "../testing/node-library";
import { openPageRenderer } from "./page-renderer";

let surfaces: SurfaceLog;

beforeAll(() => {
  surfaces = useNodePdfLibrary();
});

describe("passwords", () => {
  it("tells a missing password from a wrong one and opens with the right one", async () => {
    const bytes = corpusBytes("issue6010_1.pdf");
    const missing = await openPageRenderer(bytes, 1600).catch((error: unknown) => error);
    expect(missing).toBeInstanceOf(PdfPasswordError);
    expect(missing).toMatchObject({ name: "PdfPasswordError", wrong: false, message: "This PDF is password-protected." });

    const wrong = await openPageRenderer(bytes, 1600, "abd").catch((error: unknown) => error);
    expect(wrong).toMatchObject({ name: "PdfPasswordError", wrong: true, message: "Incorrect password." });

    const renderer = await openPageRenderer(bytes, 1600, "abc");
    expect(renderer.meta).toHaveLength(1);
    renderer.destroy();
  });

  const userLocked = corpusManifest().filter((entry) => entry.password && entry.passwordKind?.includes("user") && !entry.opensWithoutPassword?.pdfinfo);
  it.each(userLocked.map((entry) => [entry.file, entry.password!] as const))("%s needs %j", async (file, password) => {
    const bytes = corpusBytes(file);
    await expect(openPageRenderer(bytes, 400)).rejects.toMatchObject({ wrong: false });
    const renderer = await openPageRenderer(bytes, 400, password);
    expect(renderer.meta.length).toBeGreaterThan(0);
    renderer.destroy();
  });

  it("passes other load failures on unchanged", async () => {
    await expect(openPageRenderer(corpusBytes("zero_bytes.pdf"), 1600)).rejects.toMatchObject({ name: "InvalidPDFException" });
  });
});

describe("measuring", () => {
  it("reports every page in its displayed orientation, rotation applied", async () => {
    const bytes = corpusBytes("page_tree_inheritance.pdf");
    // pdf-lib, a second reader, resolves the inherited boxes and rotations independently.
    const oracle = (await PDFDocument.load(bytes)).getPages().map((page) => {
      const box = page.getCropBox();
      const turned = (((page.getRotation().angle % 360) + 360) % 360) % 180 === 90;
      return turned ? [box.height, box.width] : [box.width, box.height];
    });
    const renderer = await openPageRenderer(bytes, 1600);
    expect(renderer.meta.map((page) => [page.wPt, page.hPt])).toEqual(oracle);
    for (const page of renderer.meta) {
      expect(page.wPx).toBe(1600);
      expect(page.hPx).toBe(Math.ceil((1600 * page.hPt) / page.wPt));
    }
    renderer.destroy();
  });

  it("leaves the caller's bytes whole", async () => {
    const bytes = corpusBytes("tracemonkey.pdf");
    const copy = bytes.slice();
    const renderer = await openPageRenderer(bytes, 800);
    expect(bytes.byteLength).toBe(copy.byteLength);
    expect(Buffer.compare(bytes, copy)).toBe(0);
    renderer.destroy();
  });
});

describe("render", () => {
  it("draws a page at the renderer's width and answers a repeat from the cache", async () => {
    const renderer = await openPageRenderer(corpusBytes("tracemonkey.pdf"), 300);
    const before = surfaces.made.length;
    const first = await renderer.render(0);
    expect(pngSize(first)).toEqual({ width: 300, height: Math.ceil((300 * 792) / 612) });
    expect(await renderer.render(0)).toBe(first);
    expect(surfaces.made.length - before).toBe(1);
    renderer.destroy();
  });

  it("keeps one image per width", async () => {
    const renderer = await openPageRenderer(corpusBytes("rotation.pdf"), 1600);
    const before = surfaces.made.length;
    const small = await renderer.render(1, 180);
    const large = await renderer.render(1);
    expect(await renderer.render(1, 180)).toBe(small);
    expect(await renderer.render(1, 1600)).toBe(large);
    expect(surfaces.made.length - before).toBe(2);
    expect(pngSize(small).width).toBe(180);
    expect(pngSize(large).width).toBe(1600);
    renderer.destroy();
  });

  it("draws a rotated page upright", async () => {
    const renderer = await openPageRenderer(corpusBytes("hello_world_rotated.pdf"), 200);
    const { wPt, hPt } = renderer.meta[0];
    expect(pngSize(await renderer.render(0))).toEqual({ width: 200, height: Math.ceil((200 * hPt) / wPt) });
    renderer.destroy();
  });

  it("does not cache a drawing that timed out, and draws again on the next call", async () => {
    const renderer = await openPageRenderer(corpusBytes("tracemonkey.pdf"), 1600, undefined, { renderTimeoutMs: 30 });
    const before = surfaces.made.length;
    await expect(renderer.render(0)).rejects.toThrow("pdf render timed out");
    await expect(renderer.render(0)).rejects.toThrow("pdf render timed out");
    expect(surfaces.made.length - before).toBe(2);
    renderer.destroy();
  });

  it("fails for a page that does not exist and after destroy", async () => {
    const renderer = await openPageRenderer(corpusBytes("rotation.pdf"), 200);
    await renderer.render(0);
    await expect(renderer.render(2)).rejects.toThrow();
    await expect(renderer.render(-1)).rejects.toThrow();
    renderer.destroy();
    await expect(renderer.render(0)).rejects.toThrow();
    expect(() => renderer.destroy()).not.toThrow();
  });
});

describe("an idle document", () => {
  it("lets go of what it parsed, and draws the same pictures afterwards", async () => {
    const renderer = await openPageRenderer(corpusBytes("tracemonkey.pdf"), 300, undefined, { idleCleanupMs: 20 });
    const doc = (renderer as unknown as { doc: { cleanup(): Promise<void> } }).doc;
    const cleanup = vi.spyOn(doc, "cleanup");
    const pixels = async (index: number) => {
      const drawn = await renderer.draw(index, 300);
      const context = drawn.canvas.getContext("2d")!;
      return Buffer.from(context.getImageData(0, 0, drawn.width, drawn.height).data);
    };
    // Page 1 and page 2 share fonts: both are drawn again once the fonts are gone.
    const before = [await pixels(0), await pixels(1)];
    await vi.waitFor(() => expect(cleanup).toHaveBeenCalled());
    await cleanup.mock.results.at(-1)!.value;
    const after = [await pixels(0), await pixels(1)];
    expect(after[0]!.equals(before[0]!)).toBe(true);
    expect(after[1]!.equals(before[1]!)).toBe(true);
    renderer.destroy();
  });
});

describe("without a canvas", () => {
  it("fails with the canvas sentence", async () => {
    useNodePdfLibrary({ canvas: false });
    try {
      const renderer = await openPageRenderer(corpusBytes("rotation.pdf"), 200);
      await expect(renderer.render(0)).rejects.toThrow("Canvas is not supported in this browser.");
      renderer.destroy();
    } finally {
      surfaces = useNodePdfLibrary();
    }
  });
});
