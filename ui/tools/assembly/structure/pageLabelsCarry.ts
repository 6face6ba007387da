import { PDFArray, PDFDict, PDFHexString, PDFName, PDFNumber, PDFString, type PDFDocument, type PDFObject } from "pdf-lib";
import { textString } from "./destinations";
import { labelsOfPages, rangesOfLabels, type LabelRange, type LabelStyle, type PageLabel } from "./pageLabels";

const MAX_TREE_DEPTH = 32;
const STYLES = new Set<string>(["D", "R", "r", "A", "a"]);
const key = (name: string) => PDFName.of(name);

/** Each page's label parts, or undefined when the document has no page labels. */
export function readPageLabels(doc: PDFDocument): PageLabel[] | undefined {
  const tree = doc.context.lookup(doc.catalog.get(key("PageLabels")));
  if (!(tree instanceof PDFDict)) return undefined;
  const ranges: LabelRange[] = [];
  readNumberTree(doc, tree, ranges, new Set(), 0);
  if (ranges.length === 0) return undefined;
  return labelsOfPages(ranges, doc.getPageCount());
}

function readNumberTree(doc: PDFDocument, node: PDFDict, into: LabelRange[], seen: Set<PDFDict>, depth: number): void {
  if (seen.has(node) || depth > MAX_TREE_DEPTH) return;
  seen.add(node);
  const nums = node.lookup(key("Nums"));
  if (nums instanceof PDFArray) {
    for (let i = 0; i + 1 < nums.size(); i += 2) {
      const start = doc.context.lookup(nums.get(i));
      const label = doc.context.lookup(nums.get(i + 1));
      if (start instanceof PDFNumber && Number.isInteger(start.asNumber()) && label instanceof PDFDict) into.push(readRange(doc, start.asNumber(), label));
    }
  }
  const kids = node.lookup(key("Kids"));
  if (kids instanceof PDFArray) {
    for (let i = 0; i < kids.size(); i++) {
      const kid = doc.context.lookup(kids.get(i));
      if (kid instanceof PDFDict) readNumberTree(doc, kid, into, seen, depth + 1);
    }
  }
}

function readRange(doc: PDFDocument, start: number, label: PDFDict): LabelRange {
  const range: LabelRange = { start, first: 1 };
  const style = doc.context.lookup(label.get(key("S")));
  if (style instanceof PDFName && STYLES.has(style.decodeText())) range.style = style.decodeText() as LabelStyle;
  const prefix: PDFObject | undefined = doc.context.lookup(label.get(key("P")));
  if (prefix instanceof PDFString || prefix instanceof PDFHexString) range.prefix = prefix.decodeText();
  const first = doc.context.lookup(label.get(key("St")));
  if (first instanceof PDFNumber && Number.isInteger(first.asNumber()) && first.asNumber() >= 1) range.first = first.asNumber();
  return range;
}

/** Writes labels for every page of the target as one fresh flat number tree. */
export function writePageLabels(target: PDFDocument, labels: readonly PageLabel[]): void {
  const context = target.context;
  const nums = PDFArray.withContext(context);
  for (const range of rangesOfLabels(labels)) {
    const dict = context.obj({ Type: "PageLabel" });
    if (range.style) dict.set(key("S"), PDFName.of(range.style));
    if (range.prefix) dict.set(key("P"), textString(range.prefix));
    if (range.style && range.first !== 1) dict.set(key("St"), PDFNumber.of(range.first));
    nums.push(PDFNumber.of(range.start));
    nums.push(dict);
  }
  target.catalog.set(key("PageLabels"), context.register(context.obj({ Nums: nums })));
}
