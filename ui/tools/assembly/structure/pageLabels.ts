/** Numbering styles of a page label range: decimal, upper and lower roman, upper and lower letters. */
export type LabelStyle = "D" | "R" | "r" | "A" | "a";

/** One range of a page label number tree: from page `start` on, until the next range. */
export interface LabelRange {
  start: number;
  style?: LabelStyle;
  prefix?: string;
  /** The number of the range's first page (/St); 1 when absent. */
  first: number;
}

/** What one page's label is made of. A page without a style shows only its prefix. */
export interface PageLabel {
  style?: LabelStyle;
  prefix?: string;
  number: number;
}

/**
 * The label parts of each page of a document of `pageCount` pages, from its ranges in any
 * order. Pages before the first range (a malformed tree) read as plain page numbers.
 */
export function labelsOfPages(ranges: readonly LabelRange[], pageCount: number): PageLabel[] {
  const sorted = [...ranges].filter((range) => range.start >= 0 && range.start < pageCount).sort((a, b) => a.start - b.start);
  const labels: PageLabel[] = [];
  let current = 0;
  for (let page = 0; page < pageCount; page++) {
    while (current + 1 < sorted.length && sorted[current + 1].start <= page) current++;
    const range = sorted[current];
    if (!range || range.start > page) {
      labels.push({ style: "D", number: page + 1 });
      continue;
    }
    labels.push({ style: range.style, prefix: range.prefix, number: range.first + (page - range.start) });
  }
  return labels;
}

/**
 * The fewest ranges that give each page exactly its label: a page continues the range
 * before it when style and prefix are the same and its number is the next one (numbers do
 * not matter for a page that shows only its prefix).
 */
export function rangesOfLabels(labels: readonly PageLabel[]): LabelRange[] {
  const ranges: LabelRange[] = [];
  labels.forEach((label, page) => {
    const previous = page > 0 ? labels[page - 1] : undefined;
    const continues =
      previous !== undefined &&
      previous.style === label.style &&
      (previous.prefix ?? "") === (label.prefix ?? "") &&
      (label.style === undefined || label.number === previous.number + 1);
    if (continues) return;
    ranges.push({ start: page, style: label.style, prefix: label.prefix, first: label.style === undefined ? 1 : label.number });
  });
  return ranges;
}

/** The text a reader shows for a label, as PDF readers format the five styles. */
export function labelText(label: PageLabel): string {
  const prefix = label.prefix ?? "";
  switch (label.style) {
    case undefined:
      return prefix;
    case "D":
      return prefix + String(label.number);
    case "R":
      return prefix + roman(label.number);
    case "r":
      return prefix + roman(label.number).toLowerCase();
    case "A":
      return prefix + letters(label.number);
    case "a":
      return prefix + letters(label.number).toLowerCase();
  }
}

function roman(value: number): string {
  const numerals: Array<[number, string]> = [
    [1000, "M"], [900, "CM"], [500, "D"], [400, "CD"], [100, "C"], [90, "XC"],
    [50, "L"], [40, "XL"], [10, "X"], [9, "IX"], [5, "V"], [4, "IV"], [1, "I"],
  ];
  let rest = value;
  let text = "";
  for (const [amount, numeral] of numerals) {
    while (rest >= amount) {
      text += numeral;
      rest -= amount;
    }
  }
  return text;
}

/** A, B, …, Z, AA, BB, …: the letter repeated once more for every round of the alphabet. */
function letters(value: number): string {
  if (value < 1) return "";
  const letter = String.fromCharCode(65 + ((value - 1) % 26));
  return letter.repeat(Math.floor((value - 1) / 26) + 1);
}
