import { inflateSync } from "node:zlib";
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFNumber, PDFRawStream, PDFRef, type PDFPage } from "pdf-lib";

export interface ContentOp {
  op: string;
  operands: string[];
}

/** The page's content streams, decoded and joined, as a list of operators with their operands. */
export function pageContentOps(page: PDFPage): ContentOp[] {
  const contents = page.node.get(PDFName.of("Contents"));
  const refs = contents instanceof PDFArray ? contents.asArray() : contents ? [contents] : [];
  const text = refs.map((ref) => decodeStream(page.doc, ref)).join("\n");
  return tokenize(text);
}

function decodeStream(doc: PDFDocument, ref: unknown): string {
  const stream = ref instanceof PDFRef ? doc.context.lookup(ref) : ref;
  if (!(stream instanceof PDFRawStream)) throw new Error("expected a raw content stream");
  const filter = stream.dict.get(PDFName.of("Filter"));
  const bytes = filter === PDFName.of("FlateDecode") ? inflateSync(stream.contents) : stream.contents;
  return Buffer.from(bytes).toString("latin1");
}

const TOKEN = /<[0-9A-Fa-f\s]*>|\((?:\\.|[^\\)])*\)|\/[^\s/<>[\]()]+|-?\d*\.?\d+(?:e-?\d+)?|\[|\]|[A-Za-z'"*]+\d?\*?/g;

function tokenize(text: string): ContentOp[] {
  const ops: ContentOp[] = [];
  let operands: string[] = [];
  for (const token of text.match(TOKEN) ?? []) {
    if (/^[A-Za-z'"]/.test(token)) {
      ops.push({ op: token, operands });
      operands = [];
    } else {
      operands.push(token);
    }
  }
  return ops;
}

/** Fill (ca) and stroke (CA) opacity of a named graphics state in the page's resources. */
export function graphicsStateOpacity(page: PDFPage, name: string): { ca?: number; CA?: number } {
  const resources = page.node.Resources();
  const states = resources?.lookupMaybe(PDFName.of("ExtGState"), PDFDict);
  const state = states?.lookupMaybe(PDFName.of(name.replace(/^\//, "")), PDFDict);
  const read = (key: string) => state?.lookupMaybe(PDFName.of(key), PDFNumber)?.asNumber();
  return { ca: read("ca"), CA: read("CA") };
}
