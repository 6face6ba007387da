import { PDFDict, PDFDocument, PDFHexString, PDFName, PDFString, StandardFonts, type PDFRef } from "pdf-lib";

/** The author of the documents made here: the value a clean-up must leave nowhere in the saved file. */
export const OLD_AUTHOR = "Wilhelmina Quarterbridge";
/** Text that only the hidden items carry: the attached file, the XMP packet, the script. */
export const ATTACHED_TEXT = "attached-ledger-secret";
export const XMP_TEXT = "xmp-only-value";
export const SCRIPT_TEXT = "app.alert('hidden-script-text')";

export interface PrivateParts {
  info?: Record<string, string>;
  xmp?: boolean;
  embeddedFile?: boolean;
  documentJavaScript?: boolean;
  openAction?: boolean;
  catalogAA?: boolean;
  catalogAF?: boolean;
  pageAF?: boolean;
  pageAA?: boolean;
  /** A file attachment annotation with its pop-up, beside a link with an action of its own. */
  attachmentAnnotation?: boolean;
  /** A link annotation carrying an /AA. */
  annotationAA?: boolean;
  pages?: number;
}

function xmpPacket(author: string): string {
  return (
    `<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/">` +
    `<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description xmlns:dc="http://purl.org/dc/elements/1.1/">` +
    `<dc:creator><rdf:Seq><rdf:li>${author}</rdf:li></rdf:Seq></dc:creator><dc:source>${XMP_TEXT}</dc:source>` +
    `</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>`
  );
}

function jsAction(doc: PDFDocument): PDFRef {
  return doc.context.register(doc.context.obj({ S: "JavaScript", JS: PDFString.of(SCRIPT_TEXT) }));
}

function fileSpec(doc: PDFDocument): PDFRef {
  const stream = doc.context.flateStream(new TextEncoder().encode(ATTACHED_TEXT), { Type: "EmbeddedFile" });
  const file = doc.context.register(stream);
  return doc.context.register(doc.context.obj({ Type: "Filespec", F: PDFString.of("ledger.txt"), EF: { F: file } }));
}

/**
 * A document carrying the metadata and hidden items asked for, built at the level of its
 * dictionaries so each item sits exactly where files in the wild keep it. Information values
 * are written as UTF-16 in hexadecimal, the way most writers store non-ASCII text.
 */
export async function makePrivatePdf(parts: PrivateParts): Promise<Uint8Array> {
  const doc = await PDFDocument.create({ updateMetadata: false });
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (let i = 0; i < (parts.pages ?? 1); i++) {
    doc.addPage([300, 400]).drawText(`page ${i + 1}`, { x: 20, y: 40, size: 12, font });
  }
  const { context, catalog } = doc;
  if (parts.info) {
    const info = context.obj({});
    for (const [key, value] of Object.entries(parts.info)) {
      info.set(PDFName.of(key), key.endsWith("Date") ? PDFString.of(value) : PDFHexString.fromText(value));
    }
    context.trailerInfo.Info = context.register(info);
  }
  if (parts.xmp) {
    const stream = context.stream(new TextEncoder().encode(xmpPacket(parts.info?.Author ?? OLD_AUTHOR)), { Type: "Metadata", Subtype: "XML" });
    catalog.set(PDFName.of("Metadata"), context.register(stream));
  }
  const names = context.obj({});
  if (parts.embeddedFile) names.set(PDFName.of("EmbeddedFiles"), context.obj({ Names: [PDFString.of("ledger.txt"), fileSpec(doc)] }));
  if (parts.documentJavaScript) names.set(PDFName.of("JavaScript"), context.obj({ Names: [PDFString.of("start"), jsAction(doc)] }));
  if (names.keys().length > 0) catalog.set(PDFName.of("Names"), context.register(names));
  if (parts.openAction) catalog.set(PDFName.of("OpenAction"), jsAction(doc));
  if (parts.catalogAA) catalog.set(PDFName.of("AA"), context.obj({ WC: jsAction(doc) }));
  if (parts.catalogAF) catalog.set(PDFName.of("AF"), context.obj([fileSpec(doc)]));

  const page = doc.getPage(0).node;
  if (parts.pageAF) page.set(PDFName.of("AF"), context.obj([fileSpec(doc)]));
  if (parts.pageAA) page.set(PDFName.of("AA"), context.obj({ O: jsAction(doc) }));
  const annots: PDFRef[] = [];
  const link = context.obj({
    Type: "Annot",
    Subtype: "Link",
    Rect: [10, 10, 100, 30],
    A: { S: "URI", URI: PDFString.of("https://example.org/kept-link") },
  }) as PDFDict;
  if (parts.annotationAA) link.set(PDFName.of("AA"), context.obj({ E: jsAction(doc) }));
  if (parts.attachmentAnnotation || parts.annotationAA) annots.push(context.register(link));
  if (parts.attachmentAnnotation) {
    const attachment = context.register(
      context.obj({ Type: "Annot", Subtype: "FileAttachment", Rect: [120, 10, 140, 30], FS: fileSpec(doc), Contents: PDFString.of("see ledger") }),
    );
    const popup = context.register(context.obj({ Type: "Annot", Subtype: "Popup", Rect: [150, 10, 250, 80], Parent: attachment }));
    annots.push(attachment, popup);
  }
  if (annots.length > 0) page.set(PDFName.of("Annots"), context.obj(annots));
  return doc.save({ useObjectStreams: false });
}
