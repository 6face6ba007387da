// Chooses the fonts a typed text is drawn in. Text the standard fonts can encode keeps them
// (nothing is embedded); any other text is drawn from subsets of the shipped Unicode fonts,
// character by character in the first font that has it.
import { StandardFonts, type PDFDocument, type PDFFont } from "pdf-lib";
import { fontChain, type FontFileSource } from "./fontFiles";

export interface TextRun {
  text: string;
  font: PDFFont;
}

/** No shipped font can draw a character of a text: the save fails and nothing is written. */
export class MissingGlyphError extends Error {
  constructor(readonly codePoint: number) {
    super(`No shipped font has the character U+${codePoint.toString(16).toUpperCase().padStart(4, "0")}.`);
    this.name = "MissingGlyphError";
  }
}

const STANDARD: Readonly<Record<string, StandardFonts>> = {
  helvetica: StandardFonts.Helvetica,
  times: StandardFonts.TimesRoman,
  courier: StandardFonts.Courier,
};

/** Characters that draw nothing (joiners, variation selectors): dropped when no font has them. */
const INVISIBLE = /^[\u200b-\u200f\u2060\ufe00-\ufe0f\ufeff]$|^[\u{e0020}-\u{e007f}]$/u;

interface GlyphFont {
  hasGlyphForCodePoint(codePoint: number): boolean;
}

export interface TextFonts {
  /** The runs of one line of text, each in one font. */
  runs(line: string, family: string, wholeText: string): Promise<TextRun[]>;
}

/** One burn's fonts: each embedded at most once, the Unicode ones only when a text needs them. */
export function textFontsFor(doc: PDFDocument, source: FontFileSource): TextFonts {
  const standard = new Map<string, Promise<{ font: PDFFont; encodable: Set<number> }>>();
  const parsed = new Map<string, Promise<GlyphFont>>();
  const embedded = new Map<string, Promise<PDFFont>>();
  let fontkit: Promise<{ create(bytes: Uint8Array): GlyphFont }> | null = null;

  const standardFont = (family: string) => {
    const key = Object.hasOwn(STANDARD, family) ? family : "helvetica";
    let entry = standard.get(key);
    if (!entry) {
      entry = doc.embedFont(STANDARD[key]).then((font) => ({ font, encodable: new Set(font.getCharacterSet()) }));
      standard.set(key, entry);
    }
    return entry;
  };

  const loadFontkit = () => {
    if (!fontkit) {
      fontkit = import("@pdf-lib/fontkit").then((module) => {
        const kit = module.default;
        doc.registerFontkit(kit);
        return kit as unknown as { create(bytes: Uint8Array): GlyphFont };
      });
    }
    return fontkit;
  };

  const glyphFont = (name: string) => {
    let font = parsed.get(name);
    if (!font) {
      font = Promise.all([loadFontkit(), source(name)]).then(([kit, bytes]) => kit.create(bytes));
      parsed.set(name, font);
    }
    return font;
  };

  const embeddedFont = (name: string) => {
    let font = embedded.get(name);
    if (!font) {
      font = Promise.all([loadFontkit(), source(name)]).then(([, bytes]) => doc.embedFont(bytes, { subset: true }));
      embedded.set(name, font);
    }
    return font;
  };

  return {
    async runs(line, family, wholeText) {
      const plain = await standardFont(family);
      if ([...wholeText].every((char) => char === "\n" || char === "\r" || plain.encodable.has(char.codePointAt(0)!))) {
        return line === "" ? [] : [{ text: line, font: plain.font }];
      }
      const chain = fontChain(family);
      const runs: { text: string; name: string }[] = [];
      for (const char of line) {
        const codePoint = char.codePointAt(0)!;
        let chosen: string | null = null;
        for (const name of chain) {
          if ((await glyphFont(name)).hasGlyphForCodePoint(codePoint)) {
            chosen = name;
            break;
          }
        }
        if (chosen === null) {
          if (INVISIBLE.test(char)) continue;
          throw new MissingGlyphError(codePoint);
        }
        const last = runs.at(-1);
        if (last && last.name === chosen) last.text += char;
        else runs.push({ text: char, name: chosen });
      }
      return Promise.all(runs.map(async (run) => ({ text: run.text, font: await embeddedFont(run.name) })));
    },
  };
}
