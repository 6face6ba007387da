import type { PDFDocumentProxy } from "pdfjs-dist";
import type { OutlineEntry } from "../types";
import { destinationPage, type Destination } from "./destinations";
import { webAddressOf } from "./web-address";

/** A document's outline is shown whole up to this many entries; a larger one is cut there. */
export const OUTLINE_ENTRY_LIMIT = 5000;
/** And this many levels deep (a cycle in a damaged file cannot go on forever). */
export const OUTLINE_DEPTH_LIMIT = 32;

interface RawItem {
  title: string;
  dest: Destination;
  url: string | null;
  items: RawItem[];
}

/** The outline with every entry's page worked out; empty when there is none or it cannot be read. */
export async function readOutline(doc: PDFDocumentProxy): Promise<OutlineEntry[]> {
  let raw: RawItem[] | null;
  try {
    raw = (await doc.getOutline()) as unknown as RawItem[] | null;
  } catch {
    return [];
  }
  if (!raw) return [];
  let budget = OUTLINE_ENTRY_LIMIT;
  const pending: Promise<void>[] = [];
  const convert = (items: RawItem[], depth: number): OutlineEntry[] => {
    const entries: OutlineEntry[] = [];
    for (const item of items) {
      if (budget <= 0) break;
      budget--;
      const entry: OutlineEntry = {
        title: (item.title ?? "").replace(/\s+/g, " ").trim(),
        page: null,
        url: webAddressOf(item.url),
        children: depth + 1 < OUTLINE_DEPTH_LIMIT && Array.isArray(item.items) ? convert(item.items, depth + 1) : [],
      };
      if (item.dest) pending.push(destinationPage(doc, item.dest).then((page) => void (entry.page = page)));
      entries.push(entry);
    }
    return entries;
  };
  const entries = convert(raw, 0);
  await Promise.all(pending);
  return entries;
}
