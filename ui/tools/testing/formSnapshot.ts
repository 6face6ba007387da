import { inflateSync } from "node:zlib";
import { PDFDict, PDFDocument, PDFName, PDFRawStream, PDFRef, type PDFObject } from "pdf-lib";

/**
 * Each field by name as a text that changes when anything a viewer reads from it
 * changes: the field's dictionary, its widgets' dictionaries and the decoded contents of
 * every appearance stream. Equal texts before and after a save mean the field was not
 * re-encoded.
 */
export async function fieldSnapshots(bytes: Uint8Array): Promise<Map<string, string>> {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false });
  const snapshots = new Map<string, string>();
  for (const field of doc.getForm().getFields()) {
    const parts = [dictText(field.acroField.dict)];
    for (const widget of field.acroField.getWidgets()) {
      parts.push(dictText(widget.dict), ...appearanceTexts(doc, widget.dict.get(PDFName.of("AP"))));
    }
    snapshots.set(field.getName(), parts.join("\n"));
  }
  return snapshots;
}

/** The names of the fields whose snapshots differ between two versions. */
export function changedFields(before: Map<string, string>, after: Map<string, string>): string[] {
  const names = new Set([...before.keys(), ...after.keys()]);
  return [...names].filter((name) => before.get(name) !== after.get(name));
}

function dictText(dict: PDFDict): string {
  return dict
    .entries()
    .map(([key, value]) => `${key.toString()} ${value.toString()}`)
    .sort()
    .join(" ");
}

function appearanceTexts(doc: PDFDocument, entry: PDFObject | undefined): string[] {
  const value = entry instanceof PDFRef ? doc.context.lookup(entry) : entry;
  if (value instanceof PDFRawStream) return [dictText(value.dict), streamText(value)];
  if (value instanceof PDFDict) return value.entries().flatMap(([key, inner]) => [key.toString(), ...appearanceTexts(doc, inner)]);
  return [];
}

/** The decoded contents of an appearance stream, as Latin-1 text. */
export function streamText(stream: PDFRawStream): string {
  const filter = stream.dict.get(PDFName.of("Filter"));
  const bytes = filter === PDFName.of("FlateDecode") ? inflateSync(stream.contents) : stream.contents;
  return Buffer.from(bytes).toString("latin1");
}
