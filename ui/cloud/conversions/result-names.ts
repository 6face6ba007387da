// The names of what a cloud conversion makes, and the Office files the page accepts.
import type { DialogFilter } from "../../host";

/** The save dialog's proposal: the document's name without a final ".pdf" (any case), then the result's extension. */
export function resultFileName(documentName: string, outExt: string): string {
  const base = documentName.replace(/\.pdf$/i, "");
  return `${base}.${outExt}`;
}

/** The new document's name: the picked file's last extension replaced by ".pdf" (a.b.docx gives a.b.pdf). */
export function officePdfName(fileName: string): string {
  const dot = fileName.lastIndexOf(".");
  const base = dot > 0 ? fileName.slice(0, dot) : fileName;
  return `${base}.pdf`;
}

const OFFICE_FILTERS: Readonly<Record<string, DialogFilter>> = {
  "word-to-pdf": { name: "Word", extensions: ["docx"] },
  "excel-to-pdf": { name: "Excel", extensions: ["xlsx"] },
  "powerpoint-to-pdf": { name: "PowerPoint", extensions: ["pptx"] },
};

/** The picker filter of an Office conversion; null for any other tool. */
export function officeFilterOf(toolId: string): DialogFilter | null {
  return Object.hasOwn(OFFICE_FILTERS, toolId) ? OFFICE_FILTERS[toolId] : null;
}

export function officePickerLabel(filter: DialogFilter): string {
  return `Choose a ${filter.name} file`;
}
