import { getDocument } from "pdfjs-dist/legacy/build/pdf.mjs";

export interface ReadBookmark {
  title: string;
  /** Zero-based page the bookmark leads to, or null. */
  page: number | null;
  /** pdf.js's /Count: positive when open, negative when closed, undefined without children. */
  count?: number;
  url?: string;
  items: ReadBookmark[];
}

export interface ReadStructure {
  outline: ReadBookmark[];
  labels: string[] | null;
  /** Each named destination's zero-based page. */
  dests: Record<string, number | null>;
  title?: string;
  author?: string;
}

type PdfjsDoc = Awaited<ReturnType<typeof getDocument>["promise"]>;

/** Bookmarks, page labels and named destinations as an independent reader (PDF.js) sees them. */
export async function readStructure(bytes: Uint8Array): Promise<ReadStructure> {
  const task = getDocument({ data: bytes.slice(), verbosity: 0 });
  try {
    const doc = await task.promise;
    const pageOf = async (dest: unknown): Promise<number | null> => {
      const explicit = typeof dest === "string" ? await doc.getDestination(dest) : dest;
      if (!Array.isArray(explicit) || explicit.length === 0) return null;
      const [ref] = explicit;
      if (typeof ref === "number") return ref;
      try {
        return await doc.getPageIndex(ref);
      } catch {
        return null;
      }
    };
    const outline = await readItems(doc, (await doc.getOutline()) ?? [], pageOf);
    const named: unknown = await doc.getDestinations();
    const entries = named instanceof Map ? [...named.entries()] : Object.entries(named as object);
    const dests: Record<string, number | null> = {};
    for (const [name, dest] of entries) dests[name] = await pageOf(dest);
    const { info } = (await doc.getMetadata()) as { info: Record<string, unknown> };
    return {
      outline,
      labels: await doc.getPageLabels(),
      dests,
      title: info.Title as string | undefined,
      author: info.Author as string | undefined,
    };
  } finally {
    await task.destroy();
  }
}

async function readItems(doc: PdfjsDoc, items: ReadonlyArray<Record<string, unknown>>, pageOf: (dest: unknown) => Promise<number | null>): Promise<ReadBookmark[]> {
  const read: ReadBookmark[] = [];
  for (const item of items) {
    const bookmark: ReadBookmark = {
      title: item.title as string,
      page: await pageOf(item.dest),
      items: await readItems(doc, (item.items as Array<Record<string, unknown>>) ?? [], pageOf),
    };
    if (typeof item.count === "number") bookmark.count = item.count;
    if (typeof item.url === "string") bookmark.url = item.url;
    read.push(bookmark);
  }
  return read;
}

/** A bookmark tree as "title→page" lines indented by depth, for compact comparisons. */
export function outlineLines(items: readonly ReadBookmark[], depth = 0): string[] {
  return items.flatMap((item) => [`${"  ".repeat(depth)}${item.title}→${item.page === null ? "-" : item.page + 1}`, ...outlineLines(item.items, depth + 1)]);
}
