/** Of a drop on the window, the first path whose name ends in ".pdf" in any letter case; null when none does. */
export function firstPdfPath(paths: readonly string[]): string | null {
  return paths.find((path) => /\.pdf$/i.test(path)) ?? null;
}
