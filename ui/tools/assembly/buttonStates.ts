import { PDFDict, PDFName, type PDFContext, type PDFObject } from "pdf-lib";

const AP = PDFName.of("AP");
const AS = PDFName.of("AS");
const DV = PDFName.of("DV");
const OFF = PDFName.of("Off");
const V = PDFName.of("V");

/**
 * A check box or radio group with export values (/Opt) may name each widget's on state
 * by the widget's position among the field's kids ("/0", "/1"…), and its value by that
 * name. When some kids stay behind with their page, the kept ones move up: their states,
 * and the field's value, are renumbered so each still leads to its own export value. A
 * value that named a button left behind becomes Off: none of the kept buttons is on.
 *
 * `field` and the kids are the copies in the target; `oldPositions[i]` is the position
 * the i-th kept kid had in the source.
 */
export function renumberButtonStates(context: PDFContext, field: PDFDict, kids: readonly PDFObject[], oldPositions: readonly number[]): void {
  const statesArePositions = allKidsUsePositions(context, kids, oldPositions);
  const renamed = new Map<string, PDFName>();
  kids.forEach((kid, position) => {
    const widget = context.lookup(kid);
    const old = String(oldPositions[position]);
    if (!(widget instanceof PDFDict) || old === String(position) || !onStates(context, widget).includes(old)) return;
    const now = PDFName.of(String(position));
    renameState(context, widget, PDFName.of(old), now);
    renamed.set(old, now);
  });
  const positions = new Set(oldPositions.map(String));
  for (const key of [V, DV]) {
    const value = field.get(key);
    if (!(value instanceof PDFName)) continue;
    const name = value.decodeText();
    if (renamed.has(name)) field.set(key, renamed.get(name)!);
    else if (statesArePositions && /^\d+$/.test(name) && !positions.has(name)) field.set(key, OFF);
  }
}

function onStates(context: PDFContext, widget: PDFDict): string[] {
  const appearances = context.lookup(widget.get(AP));
  if (!(appearances instanceof PDFDict)) return [];
  const normal = context.lookup(appearances.get(PDFName.of("N")));
  if (!(normal instanceof PDFDict)) return [];
  return normal.keys().map((key) => key.decodeText()).filter((key) => key !== "Off");
}

function allKidsUsePositions(context: PDFContext, kids: readonly PDFObject[], oldPositions: readonly number[]): boolean {
  return kids.every((kid, i) => {
    const widget = context.lookup(kid);
    return widget instanceof PDFDict && onStates(context, widget).includes(String(oldPositions[i]));
  });
}

/** The widget's appearance dictionaries and state with one state renamed; new dictionaries, never shared ones changed. */
function renameState(context: PDFContext, widget: PDFDict, from: PDFName, to: PDFName): void {
  const appearances = context.lookup(widget.get(AP));
  if (appearances instanceof PDFDict) {
    const renamedAppearances = PDFDict.withContext(context);
    for (const [kind, states] of appearances.entries()) {
      const dict = context.lookup(states);
      if (!(dict instanceof PDFDict)) {
        renamedAppearances.set(kind, states);
        continue;
      }
      const renamedStates = PDFDict.withContext(context);
      for (const [state, stream] of dict.entries()) renamedStates.set(state === from ? to : state, stream);
      renamedAppearances.set(kind, renamedStates);
    }
    widget.set(AP, renamedAppearances);
  }
  if (widget.get(AS) === from) widget.set(AS, to);
}
