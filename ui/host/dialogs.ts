// The shell's open and save dialogs, and the pickers built on them.
import { type DialogFilter, imageFilter, pdfFilter, saveFilterFor } from "./filters";
import { readFileAsFile, writeBytes } from "./files";
import { hostTransport } from "./transport";

export interface OpenDialogOptions {
  multiple?: boolean;
  directory?: boolean;
  filters?: DialogFilter[];
  defaultPath?: string;
}

export interface SaveDialogOptions {
  defaultPath?: string;
  filters?: DialogFilter[];
}

export type OpenDialogResult = string | string[] | null;

function asOpenResult(answer: unknown): OpenDialogResult {
  if (typeof answer === "string") return answer;
  if (Array.isArray(answer) && answer.every((item) => typeof item === "string")) return answer as string[];
  return null;
}

/** Path, list of paths, or null when cancelled. The options object is frozen before it is sent. */
export async function openDialog(options: OpenDialogOptions = {}): Promise<OpenDialogResult> {
  Object.freeze(options);
  const request = Object.freeze({
    multiple: Boolean(options.multiple),
    directory: Boolean(options.directory),
    filters: options.filters ?? [],
    ...(typeof options.defaultPath === "string" ? { defaultPath: options.defaultPath } : {}),
  });
  return asOpenResult(await hostTransport().invoke("shell.open_dialog", request));
}

/** The chosen path, or null when cancelled. */
export async function saveDialog(options: SaveDialogOptions = {}): Promise<string | null> {
  const request = {
    filters: options.filters ?? [],
    ...(typeof options.defaultPath === "string" ? { defaultPath: options.defaultPath } : {}),
  };
  const answer = await hostTransport().invoke("shell.save_dialog", request);
  return typeof answer === "string" ? answer : null;
}

/** One PDF path, or null when cancelled or when the answer is not a single path. */
export async function pickPdfPath(): Promise<string | null> {
  const answer = await openDialog({ multiple: false, directory: false, filters: [pdfFilter] });
  return typeof answer === "string" ? answer : null;
}

export type PickFilter = "pdf" | "image" | DialogFilter;

function filtersFor(filter: PickFilter | undefined): DialogFilter[] {
  if (filter === "pdf") return [pdfFilter];
  if (filter === "image") return [imageFilter];
  if (typeof filter === "object" && filter !== null) return [filter];
  return [];
}

/**
 * Asks for files and reads them all at once; the File objects come in the dialog's order.
 * Cancelling gives an empty list; one failed read fails the whole call with its error.
 */
export async function pickFiles(options: { filter?: PickFilter; multiple?: boolean } = {}): Promise<File[]> {
  const answer = await openDialog({ multiple: Boolean(options.multiple), directory: false, filters: filtersFor(options.filter) });
  if (answer === null) return [];
  const paths = typeof answer === "string" ? [answer] : answer;
  return Promise.all(paths.map((path) => readFileAsFile(path)));
}

export async function pickFolder(): Promise<string | null> {
  const answer = await openDialog({ multiple: false, directory: true });
  return typeof answer === "string" ? answer : null;
}

/**
 * Proposes the name as given (no extension is added or checked) with one filter for the
 * extension, writes the bytes to the chosen path and gives it; null when cancelled.
 */
export async function saveBytesAs(bytes: Uint8Array, proposedName: string, extension = "pdf"): Promise<string | null> {
  const path = await saveDialog({ defaultPath: proposedName, filters: [saveFilterFor(extension)] });
  if (path === null) return null;
  await writeBytes(path, bytes);
  return path;
}

export async function saveBlobAs(blob: Blob, proposedName: string, extension = "pdf"): Promise<string | null> {
  const bytes = new Uint8Array(await blob.arrayBuffer());
  return saveBytesAs(bytes, proposedName, extension);
}
