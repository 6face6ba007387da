import { PDFArray, PDFDict, PDFHexString, PDFName, PDFNumber, PDFString, type PDFDocument, type PDFObject, type PDFRef } from "pdf-lib";
import { byteString, bytesKey, textString, writeDest, type SourceDestinations } from "./destinations";
import { outlineCount, rootCount, type OutlineItem } from "./outlineTree";

// Damaged or hostile outlines can loop or nest without end; real ones stay far below these.
const MAX_DEPTH = 64;
const MAX_ITEMS = 100_000;

const key = (name: string) => PDFName.of(name);

/** A document's bookmarks as plain data, with targets as page indices of that document. */
export function readOutline(doc: PDFDocument, dests: SourceDestinations): OutlineItem[] {
  const root = dests.lookup(doc.catalog.get(key("Outlines")));
  if (!(root instanceof PDFDict)) return [];
  const budget = { seen: new Set<PDFObject>(), left: MAX_ITEMS };
  return readSiblings(dests, root.get(key("First")), budget, 0);
}

function readSiblings(dests: SourceDestinations, first: PDFObject | undefined, budget: { seen: Set<PDFObject>; left: number }, depth: number): OutlineItem[] {
  const items: OutlineItem[] = [];
  if (depth > MAX_DEPTH) return items;
  let node = dests.lookup(first);
  while (node instanceof PDFDict && !budget.seen.has(node) && budget.left > 0) {
    budget.seen.add(node);
    budget.left--;
    items.push(readItem(dests, node, budget, depth));
    node = dests.lookup(node.get(key("Next")));
  }
  return items;
}

function readItem(dests: SourceDestinations, node: PDFDict, budget: { seen: Set<PDFObject>; left: number }, depth: number): OutlineItem {
  const title = dests.lookup(node.get(key("Title")));
  const count = dests.lookup(node.get(key("Count")));
  const item: OutlineItem = {
    title: title instanceof PDFString || title instanceof PDFHexString ? title.decodeText() : "",
    open: count instanceof PDFNumber && count.asNumber() > 0,
    children: readSiblings(dests, node.get(key("First")), budget, depth + 1),
  };
  const target = dests.destination(node.get(key("Dest"))) ?? dests.actionDestination(node.get(key("A")));
  if (target) item.target = target;
  else {
    const action = pageFreeAction(dests, node.get(key("A")));
    if (action) item.action = action;
  }
  const color = dests.lookup(node.get(key("C")));
  if (color instanceof PDFArray && color.size() === 3) {
    const parts = color.asArray().map((part) => dests.lookup(part));
    if (parts.every((part) => part instanceof PDFNumber)) item.color = parts.map((part) => (part as PDFNumber).asNumber()) as [number, number, number];
  }
  const flags = dests.lookup(node.get(key("F")));
  if (flags instanceof PDFNumber && (flags.asNumber() & 3) !== 0) item.flags = flags.asNumber() & 3;
  return item;
}

/** Actions that lead nowhere in the document: a web address, or a viewer command such as NextPage. */
function pageFreeAction(dests: SourceDestinations, value: PDFObject | undefined): OutlineItem["action"] {
  const action = dests.lookup(value);
  if (!(action instanceof PDFDict)) return undefined;
  const kind = dests.lookup(action.get(key("S")));
  if (kind === key("URI")) {
    const uri = dests.lookup(action.get(key("URI")));
    if (uri instanceof PDFString || uri instanceof PDFHexString) return { uri: bytesKey(uri.asBytes()) };
  }
  if (kind === key("Named")) {
    const name = dests.lookup(action.get(key("N")));
    if (name instanceof PDFName) return { named: name.decodeText() };
  }
  return undefined;
}

/**
 * Writes the bookmarks into the target as fresh objects, replacing any it had. `pageRef`
 * gives the target page of a result page index.
 */
export function writeOutline(target: PDFDocument, items: readonly OutlineItem[], pageRef: (page: number) => PDFRef): void {
  if (items.length === 0) return;
  const context = target.context;
  const rootRef = context.nextRef();
  const root = context.obj({ Type: "Outlines", Count: rootCount(items) });
  const [first, last] = writeSiblings(target, items, rootRef, pageRef);
  root.set(key("First"), first);
  root.set(key("Last"), last);
  context.assign(rootRef, root);
  target.catalog.set(key("Outlines"), rootRef);
}

function writeSiblings(target: PDFDocument, items: readonly OutlineItem[], parent: PDFRef, pageRef: (page: number) => PDFRef): [PDFRef, PDFRef] {
  const context = target.context;
  const refs = items.map(() => context.nextRef());
  items.forEach((item, index) => {
    const dict = PDFDict.withContext(context);
    dict.set(key("Title"), textString(item.title));
    dict.set(key("Parent"), parent);
    if (index > 0) dict.set(key("Prev"), refs[index - 1]);
    if (index + 1 < refs.length) dict.set(key("Next"), refs[index + 1]);
    if (item.children.length > 0) {
      const [first, last] = writeSiblings(target, item.children, refs[index], pageRef);
      dict.set(key("First"), first);
      dict.set(key("Last"), last);
      dict.set(key("Count"), PDFNumber.of(outlineCount(item)!));
    }
    if (item.target) dict.set(key("Dest"), writeDest(context, pageRef(item.target.page), item.target.view));
    else if (item.action && "uri" in item.action) dict.set(key("A"), context.obj({ S: "URI", URI: byteString(item.action.uri) }));
    else if (item.action) dict.set(key("A"), context.obj({ S: "Named", N: PDFName.of(item.action.named) }));
    if (item.color) dict.set(key("C"), context.obj(item.color));
    if (item.flags) dict.set(key("F"), PDFNumber.of(item.flags));
    context.assign(refs[index], dict);
  });
  return [refs[0], refs[refs.length - 1]];
}
