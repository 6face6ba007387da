import { describe, expect, test } from "vitest";
import { SignInRequiredError, UserFacingError } from "../../workspace/errors";
import { readEditLayout } from "./layoutCall";
import { hasNoWords, parseEditLayout } from "./layoutTypes";
import { DEFAULT_SUBSTITUTE, loadFonts } from "./loadedFonts";
import { fittedSize, textEditsFor } from "./saveEdits";
import { standardFaceFor } from "./standardFace";
import { readLayoutState } from "./useEditLayout";

const goodWord = { text: "Hello", x0: 10, x1: 40, top: 20, bottom: 32, size: 12, color: "#112233", font: "F1" };
const goodLayout = () => ({ pages: [{ width: 612, words: [goodWord] }], fonts: { F1: { loadable: false, bold: false, italic: false } } });

describe("the layout answer", () => {
  test("a whole layout is read as it is", () => {
    expect(parseEditLayout(goodLayout())).toEqual(goodLayout());
  });

  test.each([
    ["not an object", "pages"],
    ["pages missing", { fonts: {} }],
    ["fonts missing", { pages: [] }],
    ["a word naming a font not in fonts", { ...goodLayout(), pages: [{ width: 612, words: [{ ...goodWord, font: "F9" }] }] }],
    ["a word without a number", { ...goodLayout(), pages: [{ width: 612, words: [{ ...goodWord, x1: "40" }] }] }],
    ["a word with a colour that is not #rrggbb", { ...goodLayout(), pages: [{ width: 612, words: [{ ...goodWord, color: "red" }] }] }],
    ["a page without a width", { ...goodLayout(), pages: [{ words: [] }] }],
    ["a page of zero width", { ...goodLayout(), pages: [{ width: 0, words: [] }] }],
    ["a font that is not an object", { ...goodLayout(), fonts: { F1: "Helvetica" } }],
    ["a font with non-text data", { ...goodLayout(), fonts: { F1: { loadable: true, data: 7 } } }],
  ])("%s is refused whole", (_name, body) => {
    expect(parseEditLayout(body)).toBeNull();
  });

  test("a font name that only an object's prototype has is not a font", () => {
    const body = { ...goodLayout(), pages: [{ width: 612, words: [{ ...goodWord, font: "toString" }] }] };
    expect(parseEditLayout(body)).toBeNull();
  });

  test("a word without a colour has none; a layout with no words at all is a scan", () => {
    const { color: _dropped, ...plain } = goodWord;
    const layout = parseEditLayout({ ...goodLayout(), pages: [{ width: 612, words: [plain] }] });
    expect(layout?.pages[0].words[0].color).toBeUndefined();
    expect(hasNoWords(layout!)).toBe(false);
    expect(hasNoWords({ pages: [{ width: 612, words: [] }, { width: 612, words: [] }], fonts: {} })).toBe(true);
  });
});

describe("the layout call", () => {
  const answer = (status: number, body: unknown) => async () => new Response(typeof body === "string" ? body : JSON.stringify(body), { status });

  test("posts the document as the multipart field file, named and typed as a PDF", async () => {
    let sent: { path: string; form: FormData } | null = null;
    const client = {
      apiFetch: async (path: string, request?: { body?: string | FormData }) => {
        sent = { path, form: request!.body as FormData };
        return new Response(JSON.stringify(goodLayout()), { status: 200 });
      },
    };
    const layout = await readEditLayout(client, new Uint8Array([37, 80, 68, 70]), "invoice.pdf");
    expect(layout.pages[0].words[0].text).toBe("Hello");
    expect(sent!.path).toBe("/convert/edit-layout");
    const file = sent!.form.get("file") as File;
    expect([file.name, file.type, file.size]).toEqual(["invoice.pdf", "application/pdf", 4]);
  });

  test.each([
    ["401 asks for a sign-in", answer(401, { message: "no" }), SignInRequiredError, undefined],
    ["a failure with a message shows it", answer(422, { message: ["Too big."] }), UserFacingError, "Too big."],
    ["a failure without one shows the default", answer(500, "oops"), UserFacingError, "Could not read this PDF. Please try another file."],
    ["a malformed answer is a failure", answer(200, "{not json"), Error, "Could not read the text in this PDF."],
    ["an answer naming an unknown font is a failure", answer(200, { ...goodLayout(), fonts: {} }), Error, "Could not read the text in this PDF."],
  ])("%s", async (_name, apiFetch, kind, message) => {
    const failure = readEditLayout({ apiFetch }, new Uint8Array(4), "a.pdf");
    await expect(failure).rejects.toBeInstanceOf(kind);
    if (message) await expect(failure).rejects.toThrow(message);
  });
});

describe("loading the fonts", () => {
  const program = (text: string) => btoa(text);

  test("each program is registered once under a new qlq-font family, names sharing it share the family", async () => {
    const registered: string[] = [];
    const fonts = await loadFonts(
      {
        pages: [],
        fonts: {
          A: { loadable: true, data: program("one"), substitute: "Georgia, serif", bold: false, italic: false },
          B: { loadable: true, data: program("one"), bold: true, italic: false },
          C: { loadable: true, data: program("two"), bold: false, italic: true },
        },
      },
      async (family) => void registered.push(family),
    );
    expect(registered).toHaveLength(2);
    const [first, second] = registered;
    expect(first).toMatch(/^qlq-font-\d+$/);
    expect(fonts.get("A")!.css).toBe(`"${first}", Georgia, serif`);
    expect(fonts.get("B")!.css).toBe(`"${first}", ${DEFAULT_SUBSTITUTE}`);
    expect(fonts.get("C")!.css).toBe(`"${second}", ${DEFAULT_SUBSTITUTE}`);
    expect(fonts.get("B")!.bytes).toBe(fonts.get("A")!.bytes);

    // A later load never reuses a family name.
    const again: string[] = [];
    await loadFonts({ pages: [], fonts: { A: { loadable: true, data: program("one"), bold: false, italic: false } } }, async (family) => void again.push(family));
    expect(again[0]).not.toBe(first);
    expect(again[0]).not.toBe(second);
  });

  test.each([
    ["not loadable", { loadable: false, data: btoa("x"), bold: true, italic: false }],
    ["loadable without data", { loadable: true, bold: false, italic: true }],
    ["data that is not Base64", { loadable: true, data: "%%%", bold: false, italic: false }],
  ])("a font %s falls back to its substitute", async (_name, font) => {
    const fonts = await loadFonts({ pages: [], fonts: { F: { ...font, substitute: "Courier New, monospace" } } }, async () => {});
    expect(fonts.get("F")).toMatchObject({ css: "Courier New, monospace", substituteCss: "Courier New, monospace", loadable: false, bytes: null });
  });

  test("a program the web view refuses falls back to the substitute", async () => {
    const fonts = await loadFonts({ pages: [], fonts: { F: { loadable: true, data: btoa("bad"), bold: false, italic: false } } }, async () => {
      throw new Error("refused");
    });
    expect(fonts.get("F")).toMatchObject({ css: DEFAULT_SUBSTITUTE, loadable: false, bytes: null });
  });
});

describe("the standard font standing in", () => {
  test.each([
    ["ABCDEF+Arial-BoldMT", DEFAULT_SUBSTITUTE, "Helvetica-Bold"],
    ["TimesNewRomanPS-ItalicMT", "Times New Roman, serif", "Times-Italic"],
    ["Georgia", "Georgia, serif", "Times-Roman"],
    ["SourceSansPro-Semibold", "Source Sans Pro, sans-serif", "Helvetica-Bold"],
    ["CourierNewPS-BoldItalicMT", "Courier New, monospace", "Courier-BoldOblique"],
    ["DejaVuSansMono-Oblique", "monospace", "Courier-Oblique"],
    ["Garamond-Black", "serif", "Times-Bold"],
    ["F1", "Arial", "Helvetica"],
  ])("%s (%s) → %s", (name, css, expected) => {
    expect(standardFaceFor(name, css).font).toBe(expected);
  });
});

describe("the edits a save draws", () => {
  const words = [
    { text: "Net", x0: 10, x1: 30, top: 10, bottom: 22, size: 12, font: "F1", color: "#000000" },
    { text: "amount", x0: 35, x1: 80, top: 10, bottom: 22, size: 12, font: "F1" },
    { text: "due", x0: 85, x1: 110, top: 10, bottom: 22, size: 12, font: "F1" },
    { text: "1999", x0: 10, x1: 40, top: 30, bottom: 42, size: 10, font: "F2" },
  ];
  const layout = { pages: [{ width: 200, words }, { width: 200, words: [{ ...words[3] }] }], fonts: {} };

  test.each([
    ["fits: keeps the size", 12, 100, 90, 12],
    ["twice too wide: half the size", 12, 100, 200, 6.6],
    ["a bit too wide: scaled to the width", 10, 100, 125, 8],
    ["a phrase of no width counts as 1", 10, 0, 5, 5.5],
  ])("%s", (_name, size, width, measured, expected) => {
    expect(fittedSize(size, width, measured)).toBeCloseTo(expected, 6);
  });

  test("changed words only, in page and word order; a phrase's first word is fitted, a single word keeps its size", () => {
    const edits = new Map([
      ["1:0", { text: "2001", bg: null }],
      ["0:2", { text: "", bg: "#eeeeee" }],
      ["0:3", { text: "1999", bg: "#ffffff" }],
      ["0:1", { text: "", bg: null }],
      ["0:0", { text: "Total payable amount", bg: "#ffffff", x1: 110 }],
    ]);
    const measured: string[] = [];
    const result = textEditsFor(layout, edits, (word, text) => {
      measured.push(`${word.size}:${text}`);
      return 200;
    });
    expect(result.map((edit) => [edit.page, edit.x0, edit.x1, edit.text, Math.round(edit.size * 1000) / 1000, edit.bg])).toEqual([
      [0, 10, 110, "Total payable amount", 6.6, "#ffffff"],
      [0, 35, 80, "", 12, null],
      [0, 85, 110, "", 12, "#eeeeee"],
      [1, 10, 40, "2001", 10, null],
    ]);
    expect(result[0]).toMatchObject({ color: "#000000", font: "F1", top: 10, bottom: 22 });
    expect(measured).toEqual(["12:Total payable amount"]);
  });
});

describe("one reading of the layout", () => {
  const deps = (status: number, body: unknown) => {
    const asked: string[] = [];
    return {
      asked,
      deps: {
        client: { apiFetch: async () => new Response(JSON.stringify(body), { status }) },
        register: async (family: string) => void asked.push(`font ${family}`),
        onSignInRequired: () => asked.push("sign in"),
      },
    };
  };
  const source = { bytes: new Uint8Array(4), name: "a.pdf", rev: 1 };

  test.each([
    ["a layout with words is ready with its fonts", 200, goodLayout(), "ready", []],
    ["a layout without words is a scan, and no font is loaded", 200, { pages: [{ width: 1, words: [] }], fonts: { F: { loadable: true, data: btoa("x") } } }, "scan", []],
    ["401 asks for a sign-in and shows nothing else", 401, {}, null, ["sign in"]],
    ["a server failure shows the dock's failure text", 500, { message: "Broken." }, "error", []],
  ])("%s", async (_name, status, body, expected, asked) => {
    const run = deps(status, body);
    const state = await readLayoutState(run.deps, source);
    expect(state?.status ?? null).toBe(expected);
    if (state?.status === "error") expect(state.text).toBe("Could not read the text in this PDF.");
    expect(run.asked).toEqual(asked);
  });
});
