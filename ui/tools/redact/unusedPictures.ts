import { PDFDict, PDFName, type PDFDocument, type PDFPage } from "pdf-lib";
import { pageContentText } from "./contentText";

const XOBJECT = PDFName.of("XObject");

/**
 * Takes out of the copied pages' resources every picture (or other external object) that
 * none of the pages sharing those resources draws. Many writers give all pages one
 * resources dictionary naming every page's pictures; copied as it is, a kept page would
 * carry the redacted page's pictures into the file, unseen but readable. A name is kept
 * whenever the content mentions it at all, and resources whose pages' content cannot be
 * read are left alone: a kept page never loses what it shows.
 */
export function dropUnusedPictures(doc: PDFDocument, pages: readonly PDFPage[]): number {
  const context = doc.context;
  const users = new Map<PDFDict, { text: string[]; readable: boolean }>();
  for (const page of pages) {
    const resources = page.node.Resources();
    const xobjects = resources ? context.lookup(resources.get(XOBJECT)) : undefined;
    if (!(xobjects instanceof PDFDict)) continue;
    const entry = users.get(xobjects) ?? { text: [], readable: true };
    const text = pageContentText(context, page);
    if (text === null) entry.readable = false;
    else entry.text.push(text);
    users.set(xobjects, entry);
  }
  let dropped = 0;
  for (const [xobjects, { text, readable }] of users) {
    if (!readable) continue;
    const content = text.join("\n");
    for (const name of xobjects.keys()) {
      if (content.includes(name.asString())) continue;
      xobjects.delete(name);
      dropped += 1;
    }
  }
  return dropped;
}
