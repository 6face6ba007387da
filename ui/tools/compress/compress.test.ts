import "../testing/quietPdfLib";
import {
  concatTransformationMatrix,
  drawObject,
  PDFArray,
  PDFDocument,
  PDFName,
  PDFNumber,
  PDFRawStream,
  PDFRef,
  popGraphicsState,
  pushGraphicsState,
  StandardFonts,
} from "pdf-lib";
import { beforeAll, describe, expect, test } from "vitest";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import { PdfOperationError } from "../shared/errors";
import { makePdf } from "../testing/makePdf";
import { makePicture, nodePictureCodec } from "../testing/nodePictureCodec";
import { drawnText } from "../testing/pdfjsText";
import { compressPdf } from "./compressPdf";
import { PRESETS } from "./presets";
import { runCompress } from "./runCompress";
import { shrinkImages } from "./shrinkImages";
import { sizeNote } from "./sizeNote";

beforeAll(() => {
  useNodePdfLibrary();
});

interface ImageFacts {
  width: number;
  height: number;
  filter: string;
  colorSpace: string;
  hasSMask: boolean;
  length: number;
}

/** Every image XObject in the saved file, keyed by its object number. */
async function imagesOf(bytes: Uint8Array): Promise<Map<number, ImageFacts>> {
  const doc = await PDFDocument.load(bytes);
  const images = new Map<number, ImageFacts>();
  for (const [ref, object] of doc.context.enumerateIndirectObjects()) {
    if (!(object instanceof PDFRawStream) || object.dict.get(PDFName.of("Subtype")) !== PDFName.of("Image")) continue;
    const get = (key: string) => object.dict.get(PDFName.of(key));
    images.set(ref.objectNumber, {
      width: (get("Width") as PDFNumber).asNumber(),
      height: (get("Height") as PDFNumber).asNumber(),
      filter: String(get("Filter") instanceof PDFArray ? (get("Filter") as PDFArray).get(0) : get("Filter")),
      colorSpace: String(get("ColorSpace")),
      hasSMask: get("SMask") instanceof PDFRef,
      length: object.contents.length,
    });
  }
  return images;
}

const pageSizes = async (bytes: Uint8Array) =>
  (await PDFDocument.load(bytes)).getPages().map((page) => [Math.round(page.getWidth()), Math.round(page.getHeight()), page.getRotation().angle]);

describe("compress to pictures", () => {
  test.each([
    { level: "light" as const, width: 1400 },
    { level: "strong" as const, width: 1000 },
  ])("$level: one JPEG $width pixels wide per page, displayed sizes kept, turned page upright, no text", async ({ level, width }) => {
    const input = await makePdf([{ size: [300, 400] }, { size: [300, 400], rotate: 90 }, { size: [500, 200] }]);
    const output = await compressPdf(input, PRESETS[level]);
    expect(await pageSizes(output)).toEqual([
      [300, 400, 0],
      [400, 300, 0],
      [500, 200, 0],
    ]);
    const images = [...(await imagesOf(output)).values()];
    expect(images.map((image) => [image.width, image.filter])).toEqual([
      [width, "/DCTDecode"],
      [width, "/DCTDecode"],
      [width, "/DCTDecode"],
    ]);
    expect((await drawnText(output)).flat()).toEqual([]);
  });

  test.each([
    { name: "not a PDF", bytes: new TextEncoder().encode("not a pdf at all") },
    { name: "empty", bytes: new Uint8Array() },
  ])("$name fails and makes nothing", async ({ bytes }) => {
    await expect(compressPdf(bytes, PRESETS.light)).rejects.toBeTruthy();
  });
});

/** A page of text with embedded pictures of several kinds, for "Keep text". */
async function pictureDocument() {
  const doc = await PDFDocument.create();
  const page = doc.addPage([600, 800]);
  const font = await doc.embedFont(StandardFonts.Helvetica);
  page.drawText("Quarterly report", { x: 50, y: 760, size: 18, font });
  const photo = await doc.embedJpg(await makePicture(2000, 1500, "jpeg"));
  page.drawImage(photo, { x: 50, y: 400, width: 400, height: 300 });
  const masked = await doc.embedPng(await transparentPng(1800, 900));
  page.drawImage(masked, { x: 50, y: 250, width: 360, height: 180 });
  const small = await doc.embedJpg(await makePicture(800, 600, "jpeg"));
  page.drawImage(small, { x: 450, y: 50, width: 80, height: 60 });

  const greySamples = new Uint8Array(1600 * 1600).map((_, i) => (i % 1600) % 256);
  const grey = doc.context.register(
    doc.context.flateStream(greySamples, { Type: "XObject", Subtype: "Image", Width: 1600, Height: 1600, ColorSpace: "DeviceGray", BitsPerComponent: 8 }),
  );
  const predicted = doc.context.register(
    doc.context.flateStream(new Uint8Array(1500 * 10 * 3), {
      Type: "XObject",
      Subtype: "Image",
      Width: 1500,
      Height: 10,
      ColorSpace: "DeviceRGB",
      BitsPerComponent: 8,
      DecodeParms: { Predictor: 15, Columns: 1500, Colors: 3 },
    }),
  );
  const greyName = page.node.newXObject("Grey", grey);
  page.pushOperators(pushGraphicsState(), concatTransformationMatrix(100, 0, 0, 100, 450, 600), drawObject(greyName), popGraphicsState());
  page.node.newXObject("Predicted", predicted);
  return { bytes: await doc.save(), refs: { photo: photo.ref, masked: masked.ref, small: small.ref, grey, predicted } };
}

async function transparentPng(width: number, height: number): Promise<Uint8Array> {
  const { createCanvas } = await import("@napi-rs/canvas");
  const canvas = createCanvas(width, height);
  const context = canvas.getContext("2d");
  context.fillStyle = "rgba(200, 40, 40, 0.5)";
  context.fillRect(0, 0, width / 2, height);
  return new Uint8Array(await canvas.encode("png"));
}

describe("Keep text", () => {
  test("shrinks only large pictures it can rebuild exactly, and keeps text, masks and the rest", async () => {
    const { bytes, refs } = await pictureDocument();
    const before = await imagesOf(bytes);
    const output = await shrinkImages(bytes, nodePictureCodec);
    const after = await imagesOf(output);

    expect(after.get(refs.photo.objectNumber)).toMatchObject({ width: 1400, height: 1050, filter: "/DCTDecode", colorSpace: "/DeviceRGB" });
    expect(after.get(refs.grey.objectNumber)).toMatchObject({ width: 1400, height: 1400, filter: "/FlateDecode", colorSpace: "/DeviceGray" });
    const masked = after.get(refs.masked.objectNumber)!;
    expect(masked).toMatchObject({ width: 1400, height: 700, filter: "/DCTDecode", hasSMask: true });
    // The mask itself is untouched, at its own size.
    const maskRef = ((await PDFDocument.load(output)).context.lookup(refs.masked) as PDFRawStream).dict.get(PDFName.of("SMask")) as PDFRef;
    expect(after.get(maskRef.objectNumber)).toEqual(before.get(maskRef.objectNumber));
    // Small pictures and pictures with a predictor stay exactly as they were.
    expect(after.get(refs.small.objectNumber)).toEqual(before.get(refs.small.objectNumber));
    expect(after.get(refs.predicted.objectNumber)).toEqual(before.get(refs.predicted.objectNumber));

    expect((await drawnText(output))[0]!.map((run) => run.str).join("")).toBe("Quarterly report");
    expect(output.length).toBeLessThan(bytes.length);
  });

  test("a document without large pictures keeps its text and its pictures", async () => {
    const input = await makePdf([{ size: [300, 400] }]);
    const output = await runCompress(input, "keep-text", nodePictureCodec);
    expect((await drawnText(output))[0]!.map((run) => run.str).join("")).toBe("page 1");
  });

  test("a damaged file is refused with an operation error", async () => {
    await expect(shrinkImages(new TextEncoder().encode("%PDF-1.7 broken"), nodePictureCodec)).rejects.toBeInstanceOf(PdfOperationError);
  });
});

describe("the size note", () => {
  test.each([
    { before: 4.2 * 1024 * 1024, after: 1.1 * 1024 * 1024, kind: "ok", text: "4.2 MB → 1.1 MB" },
    { before: 1536, after: 900_000, kind: "warn", text: "2 KB → 879 KB: the result is larger than the original. Undo brings the original back." },
  ])("$text", ({ before, after, kind, text }) => {
    expect(sizeNote(before, after)).toEqual({ kind, text });
  });
});
