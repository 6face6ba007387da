import { findTool } from "./lookup";

/**
 * How a tool is hosted: "create" tools make new documents from files and open as a page of
 * their own; "convert" tools go through the conversion service; "transform" tools change the
 * open document; "editor" tools take the reader over with a view of their own.
 */
export type ToolMode = "create" | "convert" | "transform" | "editor";

const CREATE_TOOLS: ReadonlySet<string> = new Set([
  "images-to-pdf",
  "scan-to-pdf",
  "word-to-pdf",
  "excel-to-pdf",
  "powerpoint-to-pdf",
  "batch",
]);

const TRANSFORM_TOOLS: ReadonlySet<string> = new Set([
  "rotate-pdf",
  "page-numbers",
  "bates-numbering",
  "stamp-pdf",
  "flatten-pdf",
  "watermark-pdf",
  "remove-metadata",
  "compress-pdf",
  "crop-pdf",
  "split-pdf",
  "merge-pdf",
  "extract-pages",
  "delete-pages",
  "reverse-pages",
]);

const EDITOR_TOOLS: ReadonlySet<string> = new Set(["organize-pdf", "edit-pdf", "sign-pdf", "redact-pdf"]);

/** Tools that run at once on the open document, without options. */
export const ONE_CLICK_TOOLS: ReadonlySet<string> = new Set(["page-numbers", "reverse-pages", "flatten-pdf"]);

/** The id a lookup settles on: the catalogue row's id, or the id itself when it has no row. */
export function canonicalToolId(id: string): string {
  return findTool(id)?.id ?? id;
}

/** The tool's mode. The rules are checked in order; the first that applies wins. */
export function toolMode(id: string): ToolMode {
  const key = canonicalToolId(id);
  if (CREATE_TOOLS.has(key)) return "create";
  if (findTool(key)?.engine === "server") return "convert";
  if (TRANSFORM_TOOLS.has(key)) return "transform";
  if (EDITOR_TOOLS.has(key)) return "editor";
  return "transform";
}

export function isOneClickTool(id: string): boolean {
  return ONE_CLICK_TOOLS.has(canonicalToolId(id));
}
