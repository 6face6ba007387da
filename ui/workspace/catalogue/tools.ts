/** The fixed table of every tool the app offers, in the order lists show them. */

export type ToolCategory = "Organize" | "Create" | "Read" | "Convert" | "Optimize" | "Edit & sign" | "Secure";

export type ToolEngine = "local" | "server";

/** How a conversion reaches the conversion service, and the extension of what comes back. */
export type ServerRoute =
  | { kind: "sync"; endpoint: string; outExt: string }
  | { kind: "queued"; job: string; outExt: string };

export interface ToolDef {
  id: string;
  name: string;
  category: ToolCategory;
  engine: ToolEngine;
  blurb: string;
  /** Label of the conversion panel's action button; absent means "Run". */
  verb?: string;
  server?: ServerRoute;
}

/** Category order: grouped lists follow it, and the catalogue's order within a category. */
export const CATEGORIES: readonly ToolCategory[] = Object.freeze([
  "Organize",
  "Create",
  "Read",
  "Convert",
  "Optimize",
  "Edit & sign",
  "Secure",
]);

const local = (id: string, name: string, category: ToolCategory, blurb: string): ToolDef => ({
  id,
  name,
  category,
  engine: "local",
  blurb,
});

const server = (
  id: string,
  name: string,
  category: ToolCategory,
  blurb: string,
  verb?: string,
  route?: ServerRoute,
): ToolDef => ({
  id,
  name,
  category,
  engine: "server",
  blurb,
  ...(verb === undefined ? {} : { verb }),
  ...(route === undefined ? {} : { server: route }),
});

const sync = (endpoint: string, outExt: string): ServerRoute => ({ kind: "sync", endpoint, outExt });
const queued = (job: string, outExt: string): ServerRoute => ({ kind: "queued", job, outExt });

const OFFICE_TO_PDF = "/convert/office-to-pdf";

const rows: ToolDef[] = [
  local("merge-pdf", "Merge PDF", "Organize", "Combine several PDFs into one."),
  local("split-pdf", "Split PDF", "Organize", "Split into several PDFs by range, size or page."),
  local("organize-pdf", "Organize pages", "Organize", "Reorder, rotate and delete pages."),
  local("rotate-pdf", "Rotate PDF", "Organize", "Turn every page 90, 180 or 270 degrees."),
  local("extract-pages", "Extract pages", "Organize", "Keep only the pages you choose."),
  local("delete-pages", "Delete pages", "Organize", "Remove the pages you choose."),
  local("reverse-pages", "Reverse pages", "Organize", "Flip the page order back to front."),
  local("batch", "Batch process", "Organize", "Apply one tool to many PDFs at once."),
  local("images-to-pdf", "Images to PDF", "Create", "Turn photos or scans into a PDF."),
  local("scan-to-pdf", "Scan to PDF", "Create", "Clean up photographed pages into a crisp PDF."),
  server("ask-pdf", "Ask this PDF", "Read", "Summarise it, or ask questions and get answers with page citations."),
  local("read-aloud", "Read aloud", "Read", "Have the document read out to you, following the page."),
  local("reflow", "Reading mode", "Read", "Reflow the text into one comfortable reading column."),
  server("word-to-pdf", "Word to PDF", "Convert", "Convert .docx to PDF.", undefined, sync(OFFICE_TO_PDF, "pdf")),
  server("excel-to-pdf", "Excel to PDF", "Convert", "Convert .xlsx to PDF.", undefined, sync(OFFICE_TO_PDF, "pdf")),
  server("powerpoint-to-pdf", "PowerPoint to PDF", "Convert", "Convert .pptx to PDF.", undefined, sync(OFFICE_TO_PDF, "pdf")),
  server("pdf-to-word", "PDF to Word", "Convert", "Convert a PDF to an editable .docx.", "Convert", queued("pdf-to-word", "docx")),
  server("pdf-to-excel", "PDF to Excel", "Convert", "Extract tables into a .xlsx.", "Convert", queued("pdf-to-excel", "xlsx")),
  server("pdf-to-powerpoint", "PDF to PowerPoint", "Convert", "Turn a PDF into editable slides.", "Convert", queued("pdf-to-powerpoint", "pptx")),
  server("pdf-to-text", "PDF to Text", "Convert", "Extract the text of a PDF.", "Extract text", queued("pdf-to-text", "txt")),
  server("pdf-to-jpg", "PDF to JPG", "Convert", "Export each page as a JPG (zip).", "Export as JPG", queued("pdf-to-jpg", "zip")),
  server("pdf-to-png", "PDF to PNG", "Convert", "Export each page as a PNG (zip).", "Export as PNG", queued("pdf-to-png", "zip")),
  server("ocr-pdf", "OCR PDF", "Convert", "Make a scanned PDF searchable.", "Make searchable", queued("ocr-pdf", "pdf")),
  local("compress-pdf", "Compress PDF", "Optimize", "Shrink a PDF on your device."),
  local("crop-pdf", "Crop PDF", "Edit & sign", "Trim margins or keep a region."),
  local("watermark-pdf", "Watermark PDF", "Edit & sign", "Stamp text across every page."),
  local("page-numbers", "Add page numbers", "Edit & sign", "Number the pages of a PDF."),
  local("bates-numbering", "Bates numbering", "Edit & sign", "Add sequential Bates numbers for legal document sets."),
  local("stamp-pdf", "Stamp", "Edit & sign", "Stamp CONFIDENTIAL, DRAFT or your own text."),
  local("flatten-pdf", "Flatten form", "Edit & sign", "Lock form fields into the page so values cannot change."),
  local("edit-pdf", "Edit PDF", "Edit & sign", "Retype the words already there, or add text, notes and highlights."),
  local("sign-pdf", "Fill & sign", "Edit & sign", "Draw or type a signature onto a PDF."),
  local("fill-form", "Fill form", "Edit & sign", "Complete a PDF form’s interactive fields."),
  local("redact-pdf", "Redact PDF", "Secure", "Permanently black out sensitive content."),
  local("remove-metadata", "Metadata", "Secure", "View, edit or strip author, title and hidden info."),
  server("protect-pdf", "Protect PDF", "Secure", "Add an open password (AES-256).", "Protect", sync("/convert/protect", "pdf")),
  server("unlock-pdf", "Unlock PDF", "Secure", "Remove a password or restrictions.", "Unlock", sync("/convert/unlock", "pdf")),
];

for (const row of rows) {
  if (row.server) Object.freeze(row.server);
  Object.freeze(row);
}

/** Every tool, in catalogue order. Rows are frozen: the catalogue is constant. */
export const CATALOGUE: readonly ToolDef[] = Object.freeze(rows);

/** The label of the conversion panel's action button. */
export function verbOf(tool: ToolDef): string {
  return tool.verb ?? "Run";
}
