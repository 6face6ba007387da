import { decodePDFRawStream, PDFArray, PDFBool, PDFDict, PDFName, PDFNumber, PDFRawStream, PDFRef, type PDFDocument, type PDFObject } from "pdf-lib";
import type { PictureCodec, PictureInput, Raster } from "../pictures/pictureCodec";
import { asPdfOperation } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { KEEP_TEXT_MAX_SIDE, KEEP_TEXT_QUALITY } from "./presets";

const name = (value: string) => PDFName.of(value);
const IMAGE = name("Image");

/** One embedded picture this tool knows how to shrink safely. */
interface Candidate {
  ref: PDFRef;
  stream: PDFRawStream;
  width: number;
  height: number;
  components: 1 | 3;
  encoding: "jpeg" | "pixels";
}

function lookup(doc: PDFDocument, value: PDFObject | undefined): PDFObject | undefined {
  return value instanceof PDFRef ? doc.context.lookup(value) : value;
}

function numberOf(doc: PDFDocument, dict: PDFDict, key: string): number | undefined {
  const value = lookup(doc, dict.get(name(key)));
  return value instanceof PDFNumber ? value.asNumber() : undefined;
}

/** 1 for grey, 3 for RGB; undefined for every other colour space (CMYK, indexed, Lab, separations…). */
function componentsOf(doc: PDFDocument, space: PDFObject | undefined): 1 | 3 | undefined {
  const resolved = lookup(doc, space);
  if (resolved === name("DeviceRGB")) return 3;
  if (resolved === name("DeviceGray")) return 1;
  if (resolved instanceof PDFArray && resolved.size() === 2 && lookup(doc, resolved.get(0)) === name("ICCBased")) {
    const profile = lookup(doc, resolved.get(1));
    const n = profile instanceof PDFRawStream ? numberOf(doc, profile.dict, "N") : undefined;
    return n === 1 || n === 3 ? n : undefined;
  }
  return undefined;
}

/** The single filter of a stream: a name, a one-element array, or none. Undefined for chains. */
function singleFilter(doc: PDFDocument, dict: PDFDict): PDFName | null | undefined {
  const filter = lookup(doc, dict.get(name("Filter")));
  if (filter === undefined) return null;
  if (filter instanceof PDFName) return filter;
  if (filter instanceof PDFArray && filter.size() === 1) {
    const only = lookup(doc, filter.get(0));
    return only instanceof PDFName ? only : undefined;
  }
  if (filter instanceof PDFArray && filter.size() === 0) return null;
  return undefined;
}

/** Parameters beyond the defaults (a predictor, a colour transform) are left to files we do not touch. */
function plainParameters(doc: PDFDocument, dict: PDFDict): boolean {
  const params = lookup(doc, dict.get(name("DecodeParms")));
  if (params === undefined) return true;
  const single = params instanceof PDFArray && params.size() === 1 ? lookup(doc, params.get(0)) : params;
  if (!(single instanceof PDFDict)) return false;
  const predictor = numberOf(doc, single, "Predictor");
  return single.keys().every((key) => key === name("Predictor")) && (predictor === undefined || predictor === 1);
}

/** Streams that act as another picture's mask: never re-encoded, so the shapes they cut stay exact. */
function maskStreams(doc: PDFDocument): Set<PDFRef> {
  const masks = new Set<PDFRef>();
  for (const [, object] of doc.context.enumerateIndirectObjects()) {
    if (!(object instanceof PDFRawStream) || object.dict.get(name("Subtype")) !== IMAGE) continue;
    for (const key of ["SMask", "Mask"]) {
      const value = object.dict.get(name(key));
      if (value instanceof PDFRef) masks.add(value);
    }
  }
  return masks;
}

function candidateOf(doc: PDFDocument, ref: PDFRef, object: PDFObject, masks: Set<PDFRef>, maxSide: number): Candidate | null {
  if (!(object instanceof PDFRawStream) || masks.has(ref)) return null;
  const { dict } = object;
  if (lookup(doc, dict.get(name("Subtype"))) !== IMAGE) return null;
  if (lookup(doc, dict.get(name("ImageMask"))) === PDFBool.True) return null;
  if (dict.has(name("Decode")) || lookup(doc, dict.get(name("Mask"))) instanceof PDFArray) return null;
  // A soft mask with a matte colour must keep the picture's exact size.
  const softMask = lookup(doc, dict.get(name("SMask")));
  if (softMask instanceof PDFRawStream && softMask.dict.has(name("Matte"))) return null;
  const width = numberOf(doc, dict, "Width");
  const height = numberOf(doc, dict, "Height");
  if (!width || !height || !Number.isInteger(width) || !Number.isInteger(height)) return null;
  if (Math.max(width, height) <= maxSide) return null;
  if (numberOf(doc, dict, "BitsPerComponent") !== 8) return null;
  const components = componentsOf(doc, dict.get(name("ColorSpace")));
  if (!components) return null;
  const filter = singleFilter(doc, dict);
  if (filter === name("DCTDecode") && !dict.has(name("DecodeParms"))) return { ref, stream: object, width, height, components, encoding: "jpeg" };
  if ((filter === null || filter === name("FlateDecode")) && plainParameters(doc, dict)) {
    return { ref, stream: object, width, height, components, encoding: "pixels" };
  }
  return null;
}

/** The picture as the codec takes it: its JPEG bytes, or its decoded samples spread to RGBA. */
function inputOf(candidate: Candidate): PictureInput | null {
  const { stream, width, height, components } = candidate;
  if (candidate.encoding === "jpeg") return { bytes: stream.contents, type: "image/jpeg" };
  const samples = decodePDFRawStream(stream).decode();
  if (samples.length < width * height * components) return null;
  const data = new Uint8ClampedArray(width * height * 4);
  for (let pixel = 0, from = 0; pixel < width * height; pixel++, from += components) {
    const to = pixel * 4;
    data[to] = samples[from]!;
    data[to + 1] = samples[from + (components === 3 ? 1 : 0)]!;
    data[to + 2] = samples[from + (components === 3 ? 2 : 0)]!;
    data[to + 3] = 255;
  }
  return { raster: { width, height, data } };
}

async function deflate(data: Uint8Array): Promise<Uint8Array> {
  const stream = new Blob([data.slice().buffer as ArrayBuffer]).stream().pipeThrough(new CompressionStream("deflate"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

function greySamples(raster: Raster): Uint8Array {
  const grey = new Uint8Array(raster.width * raster.height);
  for (let i = 0; i < grey.length; i++) grey[i] = raster.data[i * 4]!;
  return grey;
}

/** The picture smaller and re-encoded: RGB as JPEG, grey as deflated grey samples (a JPEG from a canvas is always in colour). */
async function shrunk(doc: PDFDocument, candidate: Candidate, codec: PictureCodec, maxSide: number, quality: number): Promise<PDFRawStream | null> {
  const input = inputOf(candidate);
  if (!input) return null;
  const scale = maxSide / Math.max(candidate.width, candidate.height);
  const width = Math.max(1, Math.round(candidate.width * scale));
  const height = Math.max(1, Math.round(candidate.height * scale));
  const drawn = await codec.draw(input, { width, height });
  let contents: Uint8Array;
  let filter: string;
  try {
    if (candidate.components === 3) {
      contents = await drawn.encode("image/jpeg", quality);
      filter = "DCTDecode";
    } else {
      contents = await deflate(greySamples(drawn.pixels()));
      filter = "FlateDecode";
    }
  } finally {
    drawn.release();
  }
  const dict = candidate.stream.dict.clone(doc.context);
  for (const key of ["Filter", "DecodeParms", "Length", "DL"]) dict.delete(name(key));
  dict.set(name("Filter"), name(filter));
  dict.set(name("Width"), PDFNumber.of(width));
  dict.set(name("Height"), PDFNumber.of(height));
  dict.set(name("BitsPerComponent"), PDFNumber.of(8));
  return PDFRawStream.of(dict, contents);
}

/**
 * Shrinks the embedded pictures larger than `maxSide` pixels to that size and re-encodes them,
 * one at a time, and leaves everything else as it is: text, vector drawing, links, forms,
 * bookmarks. Masks keep their masks (and are never re-encoded themselves); pictures in colour
 * spaces or encodings a canvas cannot reproduce exactly (CMYK, indexed, 16-bit, predictors,
 * JPEG 2000, JBIG2…) are left untouched, and a picture that would come out larger is kept.
 */
export function shrinkImages(
  bytes: Uint8Array,
  codec: PictureCodec,
  options: { maxSide?: number; quality?: number } = {},
): Promise<Uint8Array> {
  const maxSide = options.maxSide ?? KEEP_TEXT_MAX_SIDE;
  const quality = options.quality ?? KEEP_TEXT_QUALITY;
  return asPdfOperation("Compress", async () => {
    const doc = await loadPdf(bytes, "default");
    const masks = maskStreams(doc);
    const candidates: Candidate[] = [];
    for (const [ref, object] of doc.context.enumerateIndirectObjects()) {
      const candidate = candidateOf(doc, ref, object, masks, maxSide);
      if (candidate) candidates.push(candidate);
    }
    for (const candidate of candidates) {
      let replacement: PDFRawStream | null;
      try {
        replacement = await shrunk(doc, candidate, codec, maxSide, quality);
      } catch (error) {
        // A picture the web view cannot decode stays as it was; the rest still shrink.
        console.error("[handled error]", error);
        continue;
      }
      if (replacement && replacement.contents.length < candidate.stream.contents.length) doc.context.assign(candidate.ref, replacement);
    }
    return savePdf(doc, "keep");
  });
}
