import "../testing/quietPdfLib";
import { readFile } from "node:fs/promises";
import { PDFDocument, PDFName } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { SHIPPED_FONT_FILES } from "../../build/shipped-fonts";
import { corpusFile } from "../testing/corpus";
import { makePdf } from "../testing/makePdf";
import { makePng, pngDataUrl } from "../testing/makePng";
import { boundsOf, isBlue, isGreen, isRed, renderWithPoppler, type Picture, type PixelBounds } from "../testing/popplerRender";
import { burnMarkup } from "./burnMarkup";
import type { BurnItem } from "./markupTypes";

const fonts = (name: string) => readFile(SHIPPED_FONT_FILES[name]).then((buffer) => new Uint8Array(buffer));

type Box4 = [number, number, number, number];
interface Geometry {
  media?: Box4;
  crop?: Box4;
  rotate?: number;
  /** /Rotate on the page tree's root, inherited by the page. */
  inheritedRotate?: number;
}

/** One blank page with the given boxes and rotation. */
async function blankPage(geometry: Geometry): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const page = doc.addPage([612, 792]);
  if (geometry.media) page.node.set(PDFName.of("MediaBox"), doc.context.obj(geometry.media));
  if (geometry.crop) page.node.set(PDFName.of("CropBox"), doc.context.obj(geometry.crop));
  if (geometry.rotate !== undefined) page.node.set(PDFName.of("Rotate"), doc.context.obj(geometry.rotate));
  if (geometry.inheritedRotate !== undefined) doc.catalog.Pages().set(PDFName.of("Rotate"), doc.context.obj(geometry.inheritedRotate));
  return doc.save();
}

const bluePng = pngDataUrl(makePng(8, 6, () => [0, 0, 255, 255]));

/** A red bar near the displayed top-left, a blue picture near the bottom right, green text left of the middle. */
function marksFor(page: number, family: string): BurnItem[] {
  return [
    { id: "m0", page, kind: "draw", color: "#ff0000", size: 10, points: [{ nx: 0.05, ny: 0.1 }, { nx: 0.35, ny: 0.1 }] },
    { id: "m1", page, kind: "image", nx: 0.6, ny: 0.7, nw: 0.3, nh: 0.2, dataUrl: bluePng },
    { id: "m2", page, kind: "text", nx: 0.1, ny: 0.4, text: "MMMMMM", size: 20, color: "#00a000", family },
  ];
}

/** Checks each mark in the displayed picture, where the overlay showed it. */
function expectMarksWhereDrawn(after: Picture, before?: Picture): void {
  const tolerance = 0.025;
  const near = (actual: number, expected: number) => expect(Math.abs(actual - expected)).toBeLessThan(tolerance);
  const red = boundsOf(after, isRed, before) as PixelBounds;
  expect(red).not.toBeNull();
  near(red.cx, 0.2);
  near(red.cy, 0.1);
  near(red.left, 0.05);
  near(red.right, 0.35);

  const blue = boundsOf(after, isBlue, before) as PixelBounds;
  expect(blue).not.toBeNull();
  near(blue.left, 0.6);
  near(blue.top, 0.7);
  near(blue.right, 0.9);
  near(blue.bottom, 0.9);

  const green = boundsOf(after, isGreen, before) as PixelBounds;
  expect(green).not.toBeNull();
  near(green.left, 0.1);
  expect(green.top).toBeGreaterThan(0.4 - tolerance);
  // Upright: the words run across the displayed page, not down it.
  expect((green.right - green.left) * after.width).toBeGreaterThan(2 * (green.bottom - green.top) * after.height);
}

describe("marks land where they were drawn on the displayed page", () => {
  test.each<[string, Geometry, string]>([
    ["an upright page", {}, "helvetica"],
    ["a page turned 90°", { rotate: 90 }, "times"],
    ["a page turned 180°", { rotate: 180 }, "courier"],
    ["a page turned 270°", { rotate: 270 }, "helvetica"],
    ["a page turned −90°", { rotate: -90 }, "times"],
    ["a page turned 450°", { rotate: 450 }, "courier"],
    ["a page inheriting 90° from its tree", { inheritedRotate: 90 }, "helvetica"],
    ["a crop box inside the media box", { crop: [100, 150, 400, 600] }, "times"],
    ["a crop box and a media box off the origin, turned 270°", { media: [50, 60, 662, 852], crop: [120, 200, 500, 700], rotate: 270 }, "courier"],
    ["a crop box and a turn of 90°", { crop: [30, 40, 500, 620], rotate: 90 }, "helvetica"],
  ])("%s", async (_name, geometry, family) => {
    const burned = await burnMarkup(await blankPage(geometry), marksFor(0, family), { fonts });
    expectMarksWhereDrawn(renderWithPoppler(burned, 0));
  });

  test.each<[string, number]>([
    ["hello_world_rotated.pdf", 0],
    ["issue14415.pdf", 0],
    ["pr20043.pdf", 0],
    ["rotation.pdf", 1],
    ["page_tree_inheritance.pdf", 1],
    ["page_tree_inheritance.pdf", 3],
    ["page_tree_inheritance.pdf", 6],
  ])("%s, page index %i", async (file, page) => {
    const source = corpusFile(file);
    const burned = await burnMarkup(source, marksFor(page, "helvetica"), { fonts });
    expectMarksWhereDrawn(renderWithPoppler(burned, page), renderWithPoppler(source, page));
  });
});

describe("burn-in rules", () => {
  test("a text at (0, 0) of size 14 on a page 792 points high has its baseline at 778", async () => {
    const burned = await burnMarkup(await makePdf([{ size: [612, 792] }]), [
      { id: "m0", page: 0, kind: "text", nx: 0, ny: 0, text: "Top", size: 14, color: "#000000" },
    ]);
    const { drawnText } = await import("../testing/pdfjsText");
    const [runs] = await drawnText(burned);
    const run = runs.find((r) => r.str === "Top")!;
    expect([run.x, run.y, run.a]).toEqual([0, 778, 14]);
  });

  test("a highlight band of height 0.02 on a 792-point page is 15.84 points thick, centred on the band, at opacity 0.35", async () => {
    const { pageContentOps, graphicsStateOpacity } = await import("../testing/contentOps");
    const burned = await burnMarkup(await makePdf([{ size: [612, 792] }]), [
      { id: "m0", page: 0, kind: "highlight", color: "#ffd43b", size: 0.02 * 792, points: [{ nx: 0.1, ny: 0.5 }, { nx: 0.6, ny: 0.5 }] },
    ]);
    const page = (await PDFDocument.load(burned)).getPage(0);
    const ops = pageContentOps(page);
    expect(ops.find((op) => op.op === "w")?.operands.map(Number)[0]).toBeCloseTo(15.84, 5);
    expect(ops.find((op) => op.op === "m")?.operands.map(Number)).toEqual([61.2, 396]);
    expect(ops.find((op) => op.op === "l")?.operands.map(Number)).toEqual([367.2, 396]);
    const state = ops.find((op) => op.op === "gs")!.operands[0];
    expect(graphicsStateOpacity(page, state)).toEqual({ ca: 0.35, CA: 0.35 });
  });

  test.each<[string, BurnItem[]]>([
    ["a one-point pen stroke", [{ id: "m0", page: 0, kind: "draw", color: "#000", size: 2.2, points: [{ nx: 0.5, ny: 0.5 }] }]],
    ["a blank text", [{ id: "m0", page: 0, kind: "text", nx: 0.5, ny: 0.5, text: "   ", size: 14, color: "#000" }]],
    ["a mark on a page that does not exist", [{ id: "m0", page: 7, kind: "draw", color: "#f00", size: 20, points: [{ nx: 0, ny: 0 }, { nx: 1, ny: 1 }] }]],
  ])("%s draws nothing", async (_name, items) => {
    const source = await blankPage({});
    const burned = await burnMarkup(source, items);
    expect(boundsOf(renderWithPoppler(burned, 0), (r, g, b) => r + g + b < 600)).toBeNull();
  });

  test.each<[string, BurnItem]>([
    ["a picture that is neither PNG nor JPEG", { id: "m0", page: 0, kind: "image", nx: 0, ny: 0, nw: 0.2, nh: 0.2, dataUrl: "data:image/png;base64,AAAA" }],
    ["a character no shipped font has", { id: "m0", page: 0, kind: "text", nx: 0, ny: 0, text: "ok \u{10FFFD}", size: 14, color: "#000" }],
  ])("%s fails the whole burn", async (_name, item) => {
    await expect(burnMarkup(await blankPage({}), [item], { fonts })).rejects.toThrow();
  });
});
