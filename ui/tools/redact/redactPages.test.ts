import "../testing/quietPdfLib";
import { decodePDFRawStream, PDFArray, PDFDict, PDFDocument, PDFName, PDFNumber, PDFRawStream, PDFTextField } from "pdf-lib";
import { beforeAll, describe, expect, test } from "vitest";
import { extractText, openPageTexts } from "../../engine";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import type { PageRect } from "../../engine/types";
import { corpusFile } from "../testing/corpus";
import { savedFileMentions } from "../testing/leakSearch";
import { makePdf, makePages, pageMarks } from "../testing/makePdf";
import { DOCUMENT_PLACES, makeSecretPdf, SECRET_PLACES, secret, spelledPicture } from "../testing/makeSecretPdf";
import { applyRedaction } from "./applyRedaction";
import { PICTURE_NAME, redactPages } from "./redactPages";
import { verifyRedaction } from "./verifyRedaction";
import { pictureOnlyFlaws } from "./pictureOnlyPages";

beforeAll(() => {
  useNodePdfLibrary();
});

/** A box over the top band of page 1 of the secret document, where its text and picture are. */
const TOP_BAND: PageRect = { page: 0, nx: 0.02, ny: 0.05, nw: 0.6, nh: 0.2 };

interface Picture {
  width: number;
  height: number;
  rgb: Uint8Array;
}

async function pictureOfPage(bytes: Uint8Array, index: number): Promise<Picture> {
  const doc = await PDFDocument.load(bytes);
  const resources = doc.getPage(index).node.Resources()!;
  const xobjects = resources.lookup(PDFName.of("XObject"), PDFDict);
  const image = doc.context.lookup(xobjects.get(PDFName.of(PICTURE_NAME)));
  if (!(image instanceof PDFRawStream)) throw new Error("page 1 has no picture");
  const size = (key: string) => image.dict.lookup(PDFName.of(key), PDFNumber).asNumber();
  return { width: size("Width"), height: size("Height"), rgb: decodePDFRawStream(image).decode() };
}

function pixelAt(picture: Picture, nx: number, ny: number): [number, number, number] {
  const at = (Math.floor(ny * picture.height) * picture.width + Math.floor(nx * picture.width)) * 3;
  return [picture.rgb[at]!, picture.rgb[at + 1]!, picture.rgb[at + 2]!];
}

async function pageTexts(bytes: Uint8Array): Promise<string[]> {
  return (await extractText(bytes)).pages.map((page) => page.text);
}

describe("a secret on the boxed page and on a page without boxes", () => {
  let input: Uint8Array;
  let output: Uint8Array;
  beforeAll(async () => {
    input = await makeSecretPdf(2);
    output = await redactPages(input, [TOP_BAND]);
  });

  test.each([...SECRET_PLACES, ...DOCUMENT_PLACES])("the %s of page 1 is nowhere in the saved file", (place) => {
    expect(savedFileMentions(input, secret(place, 1))).toBe(true);
    expect(savedFileMentions(output, secret(place, 1))).toBe(false);
  });

  test.each(SECRET_PLACES)("the %s of page 2 is still in the file", (place) => {
    expect(savedFileMentions(output, secret(place, 2))).toBe(true);
  });

  test("page 1 reads as no text at all; page 2 keeps its text", async () => {
    const [first, second] = (await extractText(output)).pages;
    expect(first!.spans).toEqual([]);
    expect(second!.text).toContain(secret("text", 2));
  });

  test("page 2 keeps its field and its value; the field of page 1 is gone", async () => {
    const form = (await PDFDocument.load(output)).getForm();
    expect(form.getFields().map((field) => field.getName())).toEqual(["field2"]);
    expect((form.getField("field2") as PDFTextField).getText()).toBe(secret("field", 2));
  });

  test("links of page 2 to page 1 land on its picture, the named one by page", async () => {
    const doc = await PDFDocument.load(output);
    const annots = doc.getPage(1).node.lookup(PDFName.of("Annots"), PDFArray);
    const dests = annots
      .asArray()
      .map((ref) => doc.context.lookup(ref, PDFDict))
      .filter((annot) => annot.get(PDFName.of("Subtype")) === PDFName.of("Link"))
      .map((annot) => doc.context.lookup(annot.get(PDFName.of("Dest"))));
    expect(dests).toHaveLength(2);
    for (const dest of dests) {
      expect(dest).toBeInstanceOf(PDFArray);
      expect((dest as PDFArray).get(0)).toBe(doc.getPage(0).ref);
    }
  });

  test("nothing of the document level comes along; the information is blank", async () => {
    const doc = await PDFDocument.load(output, { updateMetadata: false });
    const catalogKeys = doc.catalog.keys().map((key) => key.asString());
    expect(catalogKeys.sort()).toEqual(["/AcroForm", "/Pages", "/Type"]);
    expect([doc.getTitle(), doc.getAuthor(), doc.getSubject(), doc.getKeywords(), doc.getProducer(), doc.getCreator()]).toEqual(["", "", "", "", "", ""]);
  });

  test("the box is black in the picture and the rest of the page is not", async () => {
    const picture = await pictureOfPage(output, 0);
    expect([picture.width, picture.height]).toEqual([600, 800]);
    expect(pixelAt(picture, 0.3, 0.15)).toEqual([0, 0, 0]);
    expect(pixelAt(picture, 0.5, 0.9)).toEqual([255, 255, 255]);
  });

  test("the checks pass on the result and fail on the input", async () => {
    expect(await verifyRedaction(output, [TOP_BAND])).toEqual({ ok: true, leaked: 0 });
    expect(await pictureOnlyFlaws(output, [TOP_BAND])).toEqual([]);
    const unredacted = await verifyRedaction(input, [TOP_BAND]);
    expect(unredacted.ok).toBe(false);
    expect(unredacted.leaked).toBeGreaterThan(0);
    expect(await pictureOnlyFlaws(input, [TOP_BAND])).toEqual(
      expect.arrayContaining(["page 1: it has annotations", "page 1: a form field has a widget on it", "page 1: its content is not one picture over the page"]),
    );
  });
});

describe("which pages become pictures", () => {
  test("boxes on page 2 of 5: the other pages keep their text, in order", async () => {
    const input = await makePages(5);
    const output = await redactPages(input, [{ page: 1, nx: 0.05, ny: 0.85, nw: 0.4, nh: 0.1 }]);
    expect(await pageTexts(output)).toEqual(["page 1", "", "page 3", "page 4", "page 5"]);
    expect(await pageMarks(output)).toEqual(["page 1", "?", "page 3", "page 4", "page 5"]);
    expect(await verifyRedaction(output, [{ page: 1, nx: 0, ny: 0, nw: 0.1, nh: 0.1 }])).toEqual({ ok: true, leaked: 0 });
  });

  test("no boxes: every page is copied and the information is blanked", async () => {
    const input = await makePdf([{}, {}]);
    const output = await redactPages(input, []);
    expect(await pageTexts(output)).toEqual(["page 1", "page 2"]);
    expect((await PDFDocument.load(output, { updateMetadata: false })).getProducer()).toBe("");
    expect(await verifyRedaction(output, [])).toEqual({ ok: true, leaked: 0 });
  });

  test("boxes for pages the document does not have are ignored", async () => {
    const output = await redactPages(await makePages(2), [{ page: 7, nx: 0, ny: 0, nw: 1, nh: 1 }]);
    expect(await pageTexts(output)).toEqual(["page 1", "page 2"]);
    expect(await verifyRedaction(output, [{ page: 7, nx: 0, ny: 0, nw: 1, nh: 1 }])).toEqual({ ok: true, leaked: 0 });
  });

  test("two boxes on one page give one picture with both areas black", async () => {
    const boxes: PageRect[] = [
      { page: 0, nx: 0.1, ny: 0.1, nw: 0.2, nh: 0.1 },
      { page: 0, nx: 0.6, ny: 0.6, nw: 0.2, nh: 0.1 },
    ];
    const picture = await pictureOfPage(await redactPages(await makePages(1), boxes), 0);
    expect(pixelAt(picture, 0.2, 0.15)).toEqual([0, 0, 0]);
    expect(pixelAt(picture, 0.7, 0.65)).toEqual([0, 0, 0]);
    expect(pixelAt(picture, 0.45, 0.4)).toEqual([255, 255, 255]);
  });

  test("200 boxes on one page", async () => {
    const boxes: PageRect[] = Array.from({ length: 200 }, (_, i) => ({ page: 0, nx: (i % 20) / 20, ny: Math.floor(i / 20) / 10, nw: 0.02, nh: 0.02 }));
    const output = await redactPages(await makePages(2), boxes);
    expect(await pageTexts(output)).toEqual(["", "page 2"]);
    const picture = await pictureOfPage(output, 0);
    expect(pixelAt(picture, 0.51, 0.51)).toEqual([0, 0, 0]);
  });
});

describe("resources shared by every page", () => {
  /** Two pages that inherit one resources dictionary naming both pages' pictures. */
  async function sharedPictures(): Promise<Uint8Array> {
    const doc = await PDFDocument.create({ updateMetadata: false });
    const { context } = doc;
    const xobjects = context.obj({ Picture1: spelledPicture(doc, secret("image", 1)), Picture2: spelledPicture(doc, secret("image", 2)) });
    for (const n of [1, 2]) {
      const page = doc.addPage([300, 400]);
      page.node.delete(PDFName.of("Resources"));
      page.node.set(PDFName.of("Contents"), context.register(context.stream(`q 120 0 0 20 20 320 cm /Picture${n} Do Q`)));
    }
    doc.catalog.Pages().set(PDFName.of("Resources"), context.register(context.obj({ XObject: xobjects })));
    return doc.save({ useObjectStreams: false });
  }

  test("the redacted page's picture does not come along with the kept page's resources", async () => {
    const input = await sharedPictures();
    expect(savedFileMentions(input, secret("image", 1))).toBe(true);
    const output = await redactPages(input, [{ page: 0, nx: 0, ny: 0, nw: 0.5, nh: 0.5 }]);
    expect(savedFileMentions(output, secret("image", 1))).toBe(false);
    expect(savedFileMentions(output, secret("image", 2))).toBe(true);
    const kept = (await PDFDocument.load(output)).getPage(1).node.Resources()!.lookup(PDFName.of("XObject"), PDFDict);
    expect(kept.keys().map((key) => key.asString())).toEqual(["/Picture2"]);
  });
});

describe("the new page takes the page as displayed", () => {
  async function newPageOf(input: Uint8Array) {
    const output = await redactPages(input, [{ page: 0, nx: 0.1, ny: 0.1, nw: 0.1, nh: 0.1 }]);
    const page = (await PDFDocument.load(output)).getPage(0);
    return { size: [page.getWidth(), page.getHeight()], rotation: page.getRotation().angle, picture: await pictureOfPage(output, 0) };
  }

  test.each([
    ["an upright page", { size: [300, 400] as [number, number] }, [300, 400], [600, 800]],
    ["a page turned by 90 degrees", { size: [300, 400] as [number, number], rotate: 90 }, [400, 300], [800, 600]],
    ["an A0 page, pictured under the pixel cap", { size: [2384, 3370] as [number, number] }, [2384, 3370], [1683, 2378]],
  ])("%s", async (_, page, size, pixels) => {
    const result = await newPageOf(await makePdf([page]));
    expect(result.size).toEqual(size);
    expect(result.rotation).toBe(0);
    expect([result.picture.width, result.picture.height]).toEqual(pixels);
  });

  test("a crop box: the new page is the visible area", async () => {
    const doc = await PDFDocument.load(await makePages(1));
    doc.getPage(0).setCropBox(0, 0, 200, 100);
    const result = await newPageOf(await doc.save());
    expect(result.size).toEqual([200, 100]);
    expect([result.picture.width, result.picture.height]).toEqual([400, 200]);
  });
});

describe("input that cannot be redacted", () => {
  test.each([
    ["not a PDF", async () => new TextEncoder().encode("hello, not a pdf")],
    ["a damaged PDF", async () => (await makePages(2)).slice(0, 300)],
    ["an encrypted PDF", async () => (await import("../../engine/testing/encrypted-pdf")).makeEncryptedPdf("pw", "secret")],
  ])("%s fails and returns nothing", async (_, make) => {
    await expect(redactPages(await make(), [{ page: 0, nx: 0, ny: 0, nw: 1, nh: 1 }])).rejects.toThrow();
  });
});




describe("a long real document", () => {
  test("a box on the last page of 2000", async () => {
    const input = corpusFile("tracemonkey_2000pages.pdf");
    const box: PageRect = { page: 1999, nx: 0.1, ny: 0.1, nw: 0.8, nh: 0.3 };
    const output = await applyRedaction(input, [box]);
    const doc = await PDFDocument.load(output);
    expect(doc.getPageCount()).toBe(2000);
    const texts = await openPageTexts(output);
    try {
      expect((await texts.page(1999)).spans).toEqual([]);
      expect((await texts.page(1998)).text.length).toBeGreaterThan(100);
    } finally {
      texts.close();
    }
  }, 120_000);
});
