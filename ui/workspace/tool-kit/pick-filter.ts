import { imageFilter, pdfFilter, type DialogFilter, type PickFilter } from "../../host";

/** The extensions a picker accepts; an empty list accepts every file. */
export function filterExtensions(filter: PickFilter): readonly string[] {
  if (filter === "pdf") return pdfFilter.extensions;
  if (filter === "image") return imageFilter.extensions;
  return filter.extensions;
}

/** The text after the last ".", in lower case; empty when the name has no ".". */
export function extensionOf(path: string): string {
  const name = path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1);
  const dot = name.lastIndexOf(".");
  return dot === -1 ? "" : name.slice(dot + 1).toLowerCase();
}

/**
 * The dropped paths a picker keeps: those whose extension the filter accepts (all of them for
 * a filter of its own without extensions), and only the first one unless `multiple`.
 */
export function keptDropPaths(paths: readonly string[], filter: PickFilter, multiple: boolean): string[] {
  const accepted = filterExtensions(filter).map((ext) => ext.toLowerCase());
  const kept = accepted.length === 0 ? [...paths] : paths.filter((path) => accepted.includes(extensionOf(path)));
  return multiple ? kept : kept.slice(0, 1);
}

/** The default hint under the picker's label. */
export function defaultPickerHint(multiple: boolean): string {
  return multiple ? "Click or drop files here" : "Click or drop a file here";
}

export type { DialogFilter, PickFilter };
