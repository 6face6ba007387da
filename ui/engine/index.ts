export type {
  DocumentText,
  DrawnPage,
  FileThumbnail,
  LayerTask,
  LinkActions,
  OutlineEntry,
  PageReading,
  NormRect,
  PageImage,
  PageMeta,
  PageRect,
  PageRenderer,
  TextPage,
  TextSpan,
} from "./types";
export { PdfPasswordError } from "./password-error";
export { setPdfLibraryLoader, type PdfLibrary, type PdfLibraryLoader, type DrawingSurface } from "./library/pdf-library";
export { openPageRenderer } from "./render/page-renderer";
export { forEachPageImage, renderAllPages, type PageEncoding } from "./render/render-all-pages";
export { renderFileThumbnail } from "./render/file-thumbnail";
export { findPageContentBounds } from "./render/content-bounds";
export { withPageDrawer, type PageDrawer, type PagePixels, type PaintOver } from "./render/page-pixels";
export { extractText } from "./text/extract-text";
export { findText, findInPages, findOnPage } from "./text/find-text";
export { openPageTexts, type PageTextSource } from "./text/page-texts";
// Library access for the one other user of the rendering library, the redaction engine.
export { pdfLibrary } from "./library/pdf-library";
export { startLoading, releaseTask, withDocument } from "./library/load-document";
