import { counted } from "../shared-ui/texts";
import { parsePageSelection, pagesToExtract, pagesToKeepAfterDelete } from "./pageSelection";

export type PageSetMode = "extract" | "delete";

/** The pages text a dock starts with once the count is known: every page to extract, none to delete. */
export function initialPagesText(mode: PageSetMode, pageCount: number): string {
  return mode === "extract" ? `1-${pageCount}` : "";
}

export interface PageSetPlan {
  /** The pages of the new document, ascending, zero-based. */
  result: number[];
  /** The line under the field, when the count is known. */
  preview: string | null;
  button: string;
  /** A document is never left without pages. */
  disabled: boolean;
}

export function planPageSet(mode: PageSetMode, pageCount: number | null, text: string): PageSetPlan {
  const count = pageCount ?? 0;
  const result = mode === "extract" ? pagesToExtract(count, text) : pagesToKeepAfterDelete(count, text);
  const button =
    mode === "extract"
      ? `Extract ${counted(result.length, "page")}`
      : `Delete ${counted(parsePageSelection(count, text).length, "page")}`;
  return {
    result,
    preview: pageCount === null ? null : `${counted(result.length, "page")} in the result.`,
    button,
    disabled: result.length === 0,
  };
}

export function pagesLabel(pageCount: number | null): string {
  return pageCount === null ? "Pages" : `Pages (1-${pageCount})`;
}
