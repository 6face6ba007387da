import { PDFDict, PDFName, PDFString, type PDFDocument } from "pdf-lib";
import { asPdfOperation } from "../shared/errors";
import { loadPdf } from "../shared/loadPdf";
import { saveFresh } from "./freshSave";
import { detectHiddenContent, stripHiddenContent } from "./hiddenContent";
import { formatPdfDate, parsePdfDate } from "./pdfDate";
import { decodeTextString, encodeTextString } from "./pdfText";

/** The information entries this tool knows, in the order it knows them. */
export const INFO_KEYS = ["Title", "Author", "Subject", "Keywords", "Creator", "Producer", "CreationDate", "ModDate", "Trapped"] as const;

export interface MetadataReport {
  title?: string;
  author?: string;
  subject?: string;
  keywords?: string;
  creator?: string;
  producer?: string;
  created?: Date;
  modified?: Date;
  hasXmp: boolean;
  hasAttachments: boolean;
  hasJavaScript: boolean;
  hasAutoActions: boolean;
}

export interface MetadataEdits {
  title: string;
  author: string;
  subject: string;
  keywords: string;
}

const METADATA = PDFName.of("Metadata");

export function hasMetadata(report: MetadataReport): boolean {
  const { title, author, subject, keywords, creator, producer, created, modified } = report;
  return [title, author, subject, keywords, creator, producer, created, modified].some((value) => value !== undefined) || report.hasXmp;
}

export function hasHiddenContent(report: MetadataReport): boolean {
  return report.hasAttachments || report.hasJavaScript || report.hasAutoActions;
}

/** The document information dictionary the trailer points to; undefined when there is none or it is not a dictionary. */
function infoDict(doc: PDFDocument): PDFDict | undefined {
  const info = doc.context.lookup(doc.context.trailerInfo.Info);
  return info instanceof PDFDict ? info : undefined;
}

/** The information dictionary, made and hooked into the trailer when the file has none. */
function infoDictForWriting(doc: PDFDocument): PDFDict {
  const existing = infoDict(doc);
  if (existing) return existing;
  const created = doc.context.obj({});
  doc.context.trailerInfo.Info = doc.context.register(created);
  return created;
}

function load(bytes: Uint8Array): Promise<PDFDocument> {
  // The information dictionary is the subject here: the library must not stamp it on loading.
  return loadPdf(bytes, "default", "keep");
}

function textEntry(info: PDFDict | undefined, key: string): string | undefined {
  const text = decodeTextString(info?.lookup(PDFName.of(key)))?.trim();
  return text ? text : undefined;
}

function dateEntry(info: PDFDict | undefined, key: string): Date | undefined {
  const text = decodeTextString(info?.lookup(PDFName.of(key)));
  return text === undefined ? undefined : parsePdfDate(text);
}

export function readMetadata(bytes: Uint8Array): Promise<MetadataReport> {
  return asPdfOperation("Could not read the metadata", async () => {
    const doc = await load(bytes);
    const info = infoDict(doc);
    const report: MetadataReport = {
      title: textEntry(info, "Title"),
      author: textEntry(info, "Author"),
      subject: textEntry(info, "Subject"),
      keywords: textEntry(info, "Keywords"),
      creator: textEntry(info, "Creator"),
      producer: textEntry(info, "Producer"),
      created: dateEntry(info, "CreationDate"),
      modified: dateEntry(info, "ModDate"),
      hasXmp: doc.catalog.has(METADATA),
      ...detectHiddenContent(doc),
    };
    // Absent entries are left out rather than written as undefined.
    return Object.fromEntries(Object.entries(report).filter(([, value]) => value !== undefined)) as unknown as MetadataReport;
  });
}

/** Comma-separated keywords as they are stored: trimmed pieces, empty ones dropped, joined with spaces. */
export function keywordsToStore(typed: string): string {
  return typed
    .split(",")
    .map((piece) => piece.trim())
    .filter((piece) => piece !== "")
    .join(" ");
}

/**
 * Writes the four edited fields (an empty one deletes its entry), stamps the modification
 * time and drops the XMP copy, so no second copy contradicts the new values. Every other
 * entry stays; the old values are not left anywhere in the new file.
 */
export function saveMetadata(bytes: Uint8Array, edits: MetadataEdits, now: Date = new Date()): Promise<Uint8Array> {
  return asPdfOperation("Could not save the metadata", async () => {
    const doc = await load(bytes);
    const fields: [string, string][] = [
      ["Title", edits.title.trim()],
      ["Author", edits.author.trim()],
      ["Subject", edits.subject.trim()],
      ["Keywords", keywordsToStore(edits.keywords)],
    ];
    for (const [key, value] of fields) {
      if (value !== "") infoDictForWriting(doc).set(PDFName.of(key), encodeTextString(value));
      else infoDict(doc)?.delete(PDFName.of(key));
    }
    infoDictForWriting(doc).set(PDFName.of("ModDate"), PDFString.of(formatPdfDate(now)));
    doc.catalog.delete(METADATA);
    return saveFresh(doc);
  });
}

/**
 * Removes the known information entries (custom keys stay) and the XMP stream; with `deep`,
 * also attachments, document JavaScript and automatic actions. The file is written anew, so
 * what was removed is gone from its bytes.
 */
export function stripMetadata(bytes: Uint8Array, deep: boolean): Promise<Uint8Array> {
  return asPdfOperation("Could not clean the document", async () => {
    const doc = await load(bytes);
    const info = infoDict(doc);
    for (const key of INFO_KEYS) info?.delete(PDFName.of(key));
    doc.catalog.delete(METADATA);
    if (deep) stripHiddenContent(doc);
    return saveFresh(doc);
  });
}
