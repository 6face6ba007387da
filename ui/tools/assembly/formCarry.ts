import { PDFArray, PDFBool, PDFDict, PDFHexString, PDFName, PDFNumber, PDFRef, PDFString, type PDFDocument, type PDFObject } from "pdf-lib";

const ACRO_FORM = PDFName.of("AcroForm");
const CO = PDFName.of("CO");
const DA = PDFName.of("DA");
const DR = PDFName.of("DR");
const FIELDS = PDFName.of("Fields");
const NEED_APPEARANCES = PDFName.of("NeedAppearances");
const Q = PDFName.of("Q");
const SIG_FLAGS = PDFName.of("SigFlags");
const T = PDFName.of("T");

/** Copies a source value into the target, under the rules of the batch that copied the pages. */
export type CopyIntoTarget = (value: PDFObject) => PDFObject | undefined;

/**
 * Makes the copied fields part of the target's form, so they stay fillable: their
 * top-level fields join /Fields, and the form-wide settings they rely on come along (the
 * default appearance, the fonts and other resources it names, whether readers must draw
 * appearances, signature flags, the calculation order of the fields that came). XFA is
 * never carried: it describes the whole source form, values of left-out pages included.
 *
 * A top-level field whose name is already taken in the target (a second form, or a page
 * copied twice) is renamed with a "+n" suffix, as qpdf does, so the two stay independent:
 * fields with one name share one value.
 */
export function carryFields(target: PDFDocument, sourceForm: PDFDict | undefined, sourceRoots: readonly PDFRef[], copy: CopyIntoTarget): void {
  if (sourceRoots.length === 0) return;
  const context = target.context;
  const form = targetForm(target);
  const fields = arrayEntry(target, form, FIELDS);
  // Names taken by fields already in the target. Among themselves the source's fields keep
  // their names; a new name avoids every name of both.
  const taken = new Set(fields.asArray().map((ref) => fieldName(context.lookup(ref))).filter((name) => name !== undefined));
  const roots = sourceRoots.map((ref) => copy(ref)).filter((ref): ref is PDFRef => ref instanceof PDFRef);
  const avoided = new Set([...taken, ...roots.map((ref) => fieldName(context.lookup(ref))).filter((name) => name !== undefined)]);
  for (const root of roots) {
    const dict = context.lookup(root);
    const name = fieldName(dict);
    if (dict instanceof PDFDict && name !== undefined && taken.has(name)) {
      const unique = uniqueName(name, avoided);
      dict.set(T, PDFHexString.fromText(unique));
      avoided.add(unique);
    }
    fields.push(root);
  }

  if (!sourceForm) return;
  const sourceContext = sourceForm.context;
  if (!form.has(DA) && sourceForm.has(DA)) copyEntry(form, sourceForm, DA, copy);
  if (!form.has(Q) && sourceForm.has(Q)) copyEntry(form, sourceForm, Q, copy);
  if (sourceContext.lookup(sourceForm.get(NEED_APPEARANCES)) === PDFBool.True) form.set(NEED_APPEARANCES, PDFBool.True);
  const sigFlags = sourceContext.lookup(sourceForm.get(SIG_FLAGS));
  if (sigFlags instanceof PDFNumber) {
    const had = context.lookup(form.get(SIG_FLAGS));
    form.set(SIG_FLAGS, PDFNumber.of((had instanceof PDFNumber ? had.asNumber() : 0) | sigFlags.asNumber()));
  }
  mergeResources(target, form, sourceForm, copy);
  const order = sourceContext.lookup(sourceForm.get(CO));
  if (order instanceof PDFArray) {
    // Only fields that came along: the copier leaves the others out.
    const kept = order.asArray().map((ref) => (ref instanceof PDFRef ? copy(ref) : undefined));
    const calculated = arrayEntry(target, form, CO);
    for (const ref of kept) if (ref instanceof PDFRef && !calculated.asArray().includes(ref)) calculated.push(ref);
    if (calculated.size() === 0) form.delete(CO);
  }
}

function targetForm(target: PDFDocument): PDFDict {
  const existing = target.context.lookup(target.catalog.get(ACRO_FORM));
  if (existing instanceof PDFDict) return existing;
  const form = target.context.obj({ Fields: [] });
  target.catalog.set(ACRO_FORM, target.context.register(form));
  return form;
}

function arrayEntry(target: PDFDocument, dict: PDFDict, key: PDFName): PDFArray {
  const existing = target.context.lookup(dict.get(key));
  if (existing instanceof PDFArray) return existing;
  const array = target.context.obj([]);
  dict.set(key, array);
  return array;
}

function copyEntry(form: PDFDict, sourceForm: PDFDict, key: PDFName, copy: CopyIntoTarget): void {
  const copied = copy(sourceForm.get(key)!);
  if (copied !== undefined) form.set(key, copied);
}

/**
 * The source's default resources laid over the target's: a resource the target already
 * names is kept, so fields that came first keep drawing as before. The merged resources
 * are new dictionaries, so resources shared with a page are never changed under it.
 */
function mergeResources(target: PDFDocument, form: PDFDict, sourceForm: PDFDict, copy: CopyIntoTarget): void {
  const context = target.context;
  const sourceResources = sourceForm.context.lookup(sourceForm.get(DR));
  if (!(sourceResources instanceof PDFDict)) return;
  const existing = context.lookup(form.get(DR));
  if (!(existing instanceof PDFDict)) {
    copyEntry(form, sourceForm, DR, copy);
    return;
  }
  const copied = copy(sourceResources);
  if (!(copied instanceof PDFDict)) return;
  const merged = PDFDict.withContext(context);
  for (const [category, value] of existing.entries()) merged.set(category, value);
  for (const [category, value] of copied.entries()) {
    const ours = context.lookup(merged.get(category));
    const theirs = context.lookup(value);
    if (ours === undefined) {
      merged.set(category, value);
    } else if (ours instanceof PDFDict && theirs instanceof PDFDict) {
      const group = PDFDict.withContext(context);
      for (const [name, resource] of theirs.entries()) group.set(name, resource);
      for (const [name, resource] of ours.entries()) group.set(name, resource);
      merged.set(category, group);
    }
  }
  form.set(DR, merged);
}

function fieldName(value: PDFObject | undefined): string | undefined {
  if (!(value instanceof PDFDict)) return undefined;
  const name = value.context.lookup(value.get(T));
  return name instanceof PDFString || name instanceof PDFHexString ? name.decodeText() : undefined;
}

function uniqueName(name: string, avoided: ReadonlySet<string>): string {
  for (let n = 1; ; n++) {
    const candidate = `${name}+${n}`;
    if (!avoided.has(candidate)) return candidate;
  }
}
