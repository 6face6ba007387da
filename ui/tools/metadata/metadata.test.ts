import "../testing/quietPdfLib";
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFNull, PDFNumber } from "pdf-lib";
import { afterAll, describe, expect, test } from "vitest";
import { CONTENT_ENCRYPTED_FILES, corpusFile, UNUSABLE_FILES } from "../testing/corpus";
import { savedFileMentions } from "../testing/leakSearch";
import { ATTACHED_TEXT, makePrivatePdf, OLD_AUTHOR, SCRIPT_TEXT, XMP_TEXT, type PrivateParts } from "../testing/makePrivatePdf";
import { hasHiddenContent, hasMetadata, readMetadata, saveMetadata, stripMetadata, type MetadataEdits } from "./metadata";

const NO_HIDDEN = { hasXmp: false, hasAttachments: false, hasJavaScript: false, hasAutoActions: false };
const EDITS: MetadataEdits = { title: "", author: "", subject: "", keywords: "" };

/** A document changed at the level of its dictionaries after it was made. */
async function reshaped(parts: PrivateParts, change: (doc: PDFDocument) => void): Promise<Uint8Array> {
  const doc = await PDFDocument.load(await makePrivatePdf(parts), { updateMetadata: false });
  change(doc);
  return doc.save({ useObjectStreams: false });
}

const everything: PrivateParts = {
  info: { Title: "Quarterly plan", Author: OLD_AUTHOR, Creator: "Writer", Producer: "Press", Company: "Acme", CreationDate: "D:20200102030405Z" },
  xmp: true,
  embeddedFile: true,
  documentJavaScript: true,
  openAction: true,
  attachmentAnnotation: true,
  pageAA: true,
};

describe("reading", () => {
  test.each<[string, () => Promise<Uint8Array>, object]>([
    ["a document without information", () => makePrivatePdf({}), NO_HIDDEN],
    [
      "information entries, trimmed and decoded",
      () => makePrivatePdf({ info: { Title: "  Plan  ", Author: "Анна Каренина", Subject: "東京 🙂", Keywords: " ", Creator: "x", ModDate: "D:20240131154502+01'00'" } }),
      { ...NO_HIDDEN, title: "Plan", author: "Анна Каренина", subject: "東京 🙂", creator: "x", modified: new Date("2024-01-31T14:45:02Z") },
    ],
    [
      "title, author, XMP and an embedded file",
      () => makePrivatePdf({ info: { Title: "T", Author: "A" }, xmp: true, embeddedFile: true }),
      { ...NO_HIDDEN, title: "T", author: "A", hasXmp: true, hasAttachments: true },
    ],
    ["document JavaScript", () => makePrivatePdf({ documentJavaScript: true }), { ...NO_HIDDEN, hasJavaScript: true }],
    ["an open action", () => makePrivatePdf({ openAction: true }), { ...NO_HIDDEN, hasAutoActions: true }],
    ["document actions", () => makePrivatePdf({ catalogAA: true }), { ...NO_HIDDEN, hasAutoActions: true }],
    ["associated files on the catalog", () => makePrivatePdf({ catalogAF: true }), { ...NO_HIDDEN, hasAttachments: true }],
    ["associated files on a page", () => makePrivatePdf({ pageAF: true }), { ...NO_HIDDEN, hasAttachments: true }],
    ["page actions", () => makePrivatePdf({ pageAA: true }), { ...NO_HIDDEN, hasAutoActions: true }],
    ["a file attachment annotation", () => makePrivatePdf({ attachmentAnnotation: true }), { ...NO_HIDDEN, hasAttachments: true }],
    ["annotation actions", () => makePrivatePdf({ annotationAA: true }), { ...NO_HIDDEN, hasAutoActions: true }],
    [
      "entries that are not strings and broken dates",
      () =>
        reshaped({ info: { Title: "t", CreationDate: "D:20241399000000Z", ModDate: "soon" } }, (doc) => {
          const info = doc.context.lookup(doc.context.trailerInfo.Info) as PDFDict;
          info.set(PDFName.of("Title"), PDFNumber.of(7));
          info.set(PDFName.of("Author"), PDFName.of("Someone"));
          info.set(PDFName.of("Subject"), doc.context.obj([1, 2]));
        }),
      NO_HIDDEN,
    ],
    [
      "an /Info that is a number",
      () => reshaped({}, (doc) => void (doc.context.trailerInfo.Info = PDFNumber.of(3))),
      NO_HIDDEN,
    ],
    [
      "a /Names that is an array, annotations that are null",
      () =>
        reshaped({ annotationAA: true }, (doc) => {
          doc.catalog.set(PDFName.of("Names"), doc.context.obj([PDFName.of("JavaScript")]));
          (doc.getPage(0).node.lookup(PDFName.of("Annots")) as PDFArray).push(PDFNull);
          (doc.getPage(0).node.lookup(PDFName.of("Annots")) as PDFArray).push(PDFNumber.of(4));
        }),
      { ...NO_HIDDEN, hasAutoActions: true },
    ],
  ])("%s", async (_, make, expected) => {
    expect(await readMetadata(await make())).toEqual(expected);
  });

  test.each([
    ["encrypted", () => corpusFile(CONTENT_ENCRYPTED_FILES[0]!)],
    ["damaged", () => corpusFile(UNUSABLE_FILES[2]!)],
    ["not a PDF", () => new TextEncoder().encode("hello")],
  ])("a document that is %s is refused", async (_, bytes) => {
    await expect(readMetadata(bytes())).rejects.toThrow();
  });
});

describe("saving the edited fields", () => {
  const now = new Date("2026-03-04T05:06:07.890Z");

  test.each<[string, PrivateParts, MetadataEdits, object]>([
    [
      "keywords are split at commas, trimmed and joined with spaces",
      {},
      { ...EDITS, title: " New ", keywords: "alpha, beta,, gamma " },
      { title: "New", keywords: "alpha beta gamma" },
    ],
    [
      "an empty title deletes it; creator, producer and creation date stay",
      everything,
      { ...EDITS, author: "Someone Else" },
      { author: "Someone Else", creator: "Writer", producer: "Press", created: new Date("2020-01-02T03:04:05Z") },
    ],
    [
      "text outside Latin-1 comes back intact",
      { info: { Title: "old" } },
      { title: "Отчёт за год", author: "山田太郎", subject: "👩‍💻 notes", keywords: "ключ, 鍵, 🔑" },
      { title: "Отчёт за год", author: "山田太郎", subject: "👩‍💻 notes", keywords: "ключ 鍵 🔑" },
    ],
  ])("%s", async (_, parts, edits, expected) => {
    const saved = await saveMetadata(await makePrivatePdf(parts), edits, now);
    const report = await readMetadata(saved);
    expect(report).toMatchObject({ ...expected, modified: new Date("2026-03-04T05:06:07Z"), hasXmp: false });
    expect(report.title).toBe((expected as { title?: string }).title);
  });

  test.each<[string, (doc: PDFDocument) => void]>([
    ["no information dictionary", () => undefined],
    ["an /Info that is a number", (doc) => void (doc.context.trailerInfo.Info = PDFNumber.of(3))],
  ])("a document with %s gets one", async (_, change) => {
    const saved = await saveMetadata(await reshaped({}, change), { ...EDITS, title: "Made" }, now);
    expect(await readMetadata(saved)).toEqual({ ...NO_HIDDEN, title: "Made", modified: new Date("2026-03-04T05:06:07Z") });
  });

  test("the old author and the XMP copy are gone from the saved bytes; hidden content is untouched", async () => {
    const before = await makePrivatePdf(everything);
    expect(savedFileMentions(before, OLD_AUTHOR)).toBe(true);
    const saved = await saveMetadata(before, { ...EDITS, author: "New Person" }, now);
    expect(savedFileMentions(saved, OLD_AUTHOR)).toBe(false);
    expect(savedFileMentions(saved, XMP_TEXT)).toBe(false);
    expect(savedFileMentions(saved, "New Person")).toBe(true);
    expect(await readMetadata(saved)).toMatchObject({ hasAttachments: true, hasJavaScript: true, hasAutoActions: true });
  });

  test("the dates and text values are written in the forms every reader takes", async () => {
    const saved = await saveMetadata(await makePrivatePdf({}), { ...EDITS, title: "Ünïcode" }, now);
    const doc = await PDFDocument.load(saved, { updateMetadata: false });
    const info = doc.context.lookup(doc.context.trailerInfo.Info) as PDFDict;
    expect([info.get(PDFName.of("ModDate")), info.get(PDFName.of("Title"))].map(String)).toEqual([
      "(D:20260304050607Z)",
      "<FEFF00DC006E00EF0063006F00640065>",
    ]);
  });
});

describe("removing", () => {
  test.each<[string, PrivateParts, boolean, object]>([
    ["without deep clean, hidden content stays", everything, false, { hasJavaScript: true, hasAttachments: true, hasAutoActions: true }],
    ["deep clean removes it", everything, true, {}],
    ["associated files and actions everywhere", { catalogAF: true, pageAF: true, catalogAA: true, annotationAA: true, pageAA: true }, true, {}],
  ])("%s", async (_, parts, deep, hidden) => {
    const stripped = await stripMetadata(await makePrivatePdf(parts), deep);
    const report = await readMetadata(stripped);
    expect(report).toEqual({ ...NO_HIDDEN, ...hidden });
    expect(hasMetadata(report)).toBe(false);
    expect(hasHiddenContent(report)).toBe(Object.keys(hidden).length > 0);
  });

  test("a custom information key survives", async () => {
    const stripped = await stripMetadata(await makePrivatePdf(everything), true);
    const doc = await PDFDocument.load(stripped, { updateMetadata: false });
    const info = doc.context.lookup(doc.context.trailerInfo.Info) as PDFDict;
    expect(info.keys().map(String)).toEqual(["/Company"]);
  });

  test("a deep clean drops the file attachment and its pop-up, and keeps the link with its action", async () => {
    const stripped = await stripMetadata(await makePrivatePdf({ attachmentAnnotation: true }), true);
    const doc = await PDFDocument.load(stripped);
    const annots = doc.getPage(0).node.lookup(PDFName.of("Annots"), PDFArray);
    const kinds = annots.asArray().map((ref) => String(doc.context.lookup(ref, PDFDict).get(PDFName.of("Subtype"))));
    expect(kinds).toEqual(["/Link"]);
    expect(savedFileMentions(stripped, "https://example.org/kept-link")).toBe(true);
  });

  test.each<[string, boolean, string[], string[]]>([
    ["plain", false, [OLD_AUTHOR, XMP_TEXT], [ATTACHED_TEXT, SCRIPT_TEXT]],
    ["deep", true, [OLD_AUTHOR, XMP_TEXT, ATTACHED_TEXT, SCRIPT_TEXT, "ledger.txt"], []],
  ])("%s removal leaves no copy of what it removed in the saved bytes", async (_, deep, gone, kept) => {
    const stripped = await stripMetadata(await makePrivatePdf(everything), deep);
    expect(gone.filter((text) => savedFileMentions(stripped, text))).toEqual([]);
    expect(kept.filter((text) => !savedFileMentions(stripped, text))).toEqual([]);
  });

  test("text that is not in the file's metadata is kept: pages, fonts, drawn text", async () => {
    const stripped = await stripMetadata(await makePrivatePdf({ ...everything, pages: 3 }), true);
    const doc = await PDFDocument.load(stripped);
    expect(doc.getPageCount()).toBe(3);
    expect(savedFileMentions(stripped, "page 3")).toBe(true);
  });
});

describe("independent readers see the new values", () => {
  const dir = mkdtempSync(path.join(os.tmpdir(), "quillet-meta-"));
  afterAll(() => rmSync(dir, { recursive: true, force: true }));

  function pdfinfo(bytes: Uint8Array): Record<string, string> {
    const file = path.join(dir, "out.pdf");
    writeFileSync(file, bytes);
    const result = spawnSync("pdfinfo", ["-isodates", file], { encoding: "utf8", env: { ...process.env, TZ: "UTC" } });
    expect(result.status, result.stderr).toBe(0);
    const fields = result.stdout.split("\n").flatMap((line) => {
      const match = /^([^:]+):\s*(.*)$/.exec(line);
      return match ? [[match[1]!, match[2]!] as const] : [];
    });
    return Object.fromEntries(fields);
  }

  test("pdfinfo reads the saved title, author, keywords and date, and nothing after removal", async () => {
    const saved = await saveMetadata(await makePrivatePdf(everything), { title: "Новый план", author: "B. Reader", subject: "", keywords: "one, two" }, new Date("2026-03-04T05:06:07Z"));
    expect(pdfinfo(saved)).toMatchObject({ Title: "Новый план", Author: "B. Reader", Keywords: "one two", ModDate: "2026-03-04T05:06:07Z" });
    const removed = pdfinfo(await stripMetadata(saved, true));
    expect([removed.Title, removed.Author, removed.ModDate, removed.Metadata]).toEqual([undefined, undefined, undefined, undefined]);
  });
});

describe("corpus files", () => {
  test.each([
    ["attachment.pdf", { hasAttachments: true }],
    ["annotation-fileattachment.pdf", { hasAttachments: true }],
    ["doc_actions.pdf", { hasXmp: true }],
    ["js-buttons.pdf", { hasXmp: true }],
    ["tracemonkey.pdf", {}],
  ])("%s: read, then a deep clean leaves nothing to report and every page", async (file, expected) => {
    const bytes = corpusFile(file);
    expect(await readMetadata(bytes)).toMatchObject(expected);
    const stripped = await stripMetadata(bytes, true);
    const report = await readMetadata(stripped);
    expect([hasMetadata(report), hasHiddenContent(report)]).toEqual([false, false]);
    const [before, after] = await Promise.all([bytes, stripped].map((b) => PDFDocument.load(b, { ignoreEncryption: true })));
    expect(after!.getPageCount()).toBe(before!.getPageCount());
  });

  test.each([...CONTENT_ENCRYPTED_FILES.slice(0, 2), ...UNUSABLE_FILES.slice(0, 3)])("%s is refused by saving and removing", async (file) => {
    const bytes = corpusFile(file);
    await expect(saveMetadata(bytes, { ...EDITS, title: "x" })).rejects.toThrow();
    await expect(stripMetadata(bytes, true)).rejects.toThrow();
  });
});
