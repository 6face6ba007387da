import "../testing/quietPdfLib";
import { loadImage } from "@napi-rs/canvas";
import { PDFArray, PDFDocument, PDFName, PDFNumber, PDFRawStream } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { errorText } from "../../workspace/errors";
import { makePicture, nodePictureCodec } from "../testing/nodePictureCodec";
import { readPictureHeader } from "./imageHeader";
import { imagesToPdf, type ImageEntry } from "./imagesToPdf";
import { readJpegOrientation } from "./jpegOrientation";

const codec = nodePictureCodec;
const file = (bytes: Uint8Array, name: string, type = "") => new File([bytes.slice()], name, { type });

/** A JPEG with an EXIF block that stores the given orientation (big-endian TIFF). */
function withOrientation(jpeg: Uint8Array, orientation: number): Uint8Array {
  const tiff = [0x4d, 0x4d, 0x00, 0x2a, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, orientation, 0, 0, 0, 0, 0, 0];
  const body = [...new TextEncoder().encode("Exif"), 0, 0, ...tiff];
  const length = body.length + 2;
  return new Uint8Array([0xff, 0xd8, 0xff, 0xe1, length >> 8, length & 0xff, ...body, ...jpeg.subarray(2)]);
}

interface PageFacts {
  size: [number, number];
  rotation: number;
  image: { width: number; height: number; filter: string; contents: Uint8Array };
}

async function pagesOf(bytes: Uint8Array): Promise<PageFacts[]> {
  const doc = await PDFDocument.load(bytes);
  return doc.getPages().map((page) => {
    const xobjects = page.node.Resources()!.lookup(PDFName.of("XObject")) as unknown as { entries(): [PDFName, unknown][] };
    const [, ref] = xobjects.entries()[0]!;
    const stream = doc.context.lookup(ref as never) as PDFRawStream;
    const get = (key: string) => stream.dict.get(PDFName.of(key));
    const filter = get("Filter");
    return {
      size: [Math.round(page.getWidth()), Math.round(page.getHeight())],
      rotation: page.getRotation().angle,
      image: {
        width: (get("Width") as PDFNumber).asNumber(),
        height: (get("Height") as PDFNumber).asNumber(),
        filter: String(filter instanceof PDFArray ? filter.get(0) : filter),
        contents: stream.contents,
      },
    };
  });
}

/** Whether the pixel at (x, y) of a JPEG is the test pictures' blue rather than white. */
async function blueAt(jpeg: Uint8Array, x: number, y: number): Promise<boolean> {
  const { createCanvas } = await import("@napi-rs/canvas");
  const image = await loadImage(Buffer.from(jpeg));
  const canvas = createCanvas(image.width, image.height);
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  const [r, , b] = context.getImageData(x, y, 1, 1).data;
  return b! > 150 && r! < 120;
}

describe("Images to PDF", () => {
  test("a PNG and a JPEG give two pages of their own sizes, the JPEG embedded as it is", async () => {
    const jpeg = await makePicture(300, 200, "jpeg");
    const entries: ImageEntry[] = [
      { file: file(await makePicture(120, 80, "png"), "a.png", "image/png"), rotation: 0 },
      { file: file(jpeg, "b.jpg", "image/jpeg"), rotation: 0 },
    ];
    const pages = await pagesOf(await imagesToPdf(entries, codec));
    expect(pages.map((p) => [p.size, p.rotation, p.image.filter])).toEqual([
      [[120, 80], 0, "/FlateDecode"],
      [[300, 200], 0, "/DCTDecode"],
    ]);
    expect(pages[1]!.image.contents).toEqual(jpeg);
  });

  test.each([
    { name: "a tile turned twice", rotation: 180, want: 180 },
    { name: "a tile turned four times", rotation: 360, want: 0 },
    { name: "a tile turned three times", rotation: 270, want: 270 },
  ])("$name gives a page with rotation $want", async ({ rotation, want }) => {
    const pages = await pagesOf(await imagesToPdf([{ file: file(await makePicture(50, 40, "png"), "t.png"), rotation }], codec));
    expect(pages[0]!.rotation).toBe(want);
  });

  test.each([
    { name: "photo.PNG with a JPEG MIME type", bytes: () => makePicture(40, 30, "png"), fileName: "photo.PNG", mime: "image/jpeg", filter: "/FlateDecode" },
    { name: "a JPEG named .png", bytes: () => makePicture(40, 30, "jpeg"), fileName: "photo.png", mime: "image/png", filter: "/DCTDecode" },
    { name: "a WebP picture, made PNG first", bytes: () => makePicture(64, 48, "webp"), fileName: "photo.webp", mime: "image/webp", filter: "/FlateDecode" },
  ])("$name is embedded by what it holds", async ({ bytes, fileName, mime, filter }) => {
    const content = await bytes();
    const header = readPictureHeader(content)!;
    const pages = await pagesOf(await imagesToPdf([{ file: file(content, fileName, mime), rotation: 0 }], codec));
    expect(pages[0]!.image.filter).toBe(filter);
    expect(pages[0]!.size).toEqual([header.width, header.height]);
  });

  test("a phone photo stored turned comes out upright on a page of its upright size", async () => {
    // Stored 300 × 200 with blue at its top left; orientation 6 says: turn it a quarter clockwise.
    const turned = withOrientation(await makePicture(300, 200, "jpeg"), 6);
    expect(readJpegOrientation(turned)?.value).toBe(6);
    const [page] = await pagesOf(await imagesToPdf([{ file: file(turned, "phone.jpg", "image/jpeg"), rotation: 0 }], codec));
    expect(page!.size).toEqual([200, 300]);
    expect([page!.image.width, page!.image.height]).toEqual([200, 300]);
    expect(page!.rotation).toBe(0);
    expect(await blueAt(page!.image.contents, 190, 10)).toBe(true);
    expect(await blueAt(page!.image.contents, 10, 10)).toBe(false);
    expect(readJpegOrientation(page!.image.contents)).toBeNull();
  });

  const hugePng = async () => {
    // A real PNG whose header says 12000 × 9000: refused before anything is decoded.
    const bytes = await makePicture(10, 10, "png");
    new DataView(bytes.buffer).setUint32(16, 12000);
    new DataView(bytes.buffer).setUint32(20, 9000);
    return bytes;
  };
  test.each([
    { name: "a zero-byte file", bytes: async () => new Uint8Array(), fileName: "empty.jpg", message: "“empty.jpg” is not a PNG, JPEG or WebP picture, or it is damaged." },
    { name: "a text file renamed .png", bytes: async () => new TextEncoder().encode("just some notes"), fileName: "notes.png", message: "“notes.png” is not a PNG, JPEG or WebP picture, or it is damaged." },
    { name: "a damaged JPEG", bytes: async () => (await makePicture(100, 100, "jpeg")).subarray(0, 20), fileName: "cut.jpg", message: "“cut.jpg” is not a PNG, JPEG or WebP picture, or it is damaged." },
    { name: "a 12000 × 9000 PNG", bytes: hugePng, fileName: "huge.png", message: "“huge.png” is too large to add (12000 × 9000 pixels)." },
  ])("$name fails with a sentence for the user", async ({ bytes, fileName, message }) => {
    const run = imagesToPdf([{ file: file(await bytes(), fileName), rotation: 0 }], codec);
    const error = await run.then(() => null, (e: unknown) => e);
    expect(errorText(error, "Could not build the PDF.")).toBe(message);
  });
});
