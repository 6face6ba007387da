// Which characters a font program has, read with the font parsing library once per program.
import type { LoadedFont, LoadedFonts } from "./loadedFonts";

export interface GlyphSet {
  hasGlyphForCodePoint(codePoint: number): boolean;
}

interface Fontkit {
  create(bytes: Uint8Array): GlyphSet & { characterSet?: number[] };
}

let fontkit: Promise<Fontkit> | null = null;
function loadFontkit(): Promise<Fontkit> {
  fontkit ??= import("@pdf-lib/fontkit").then((module) => module.default as unknown as Fontkit);
  return fontkit;
}

/** The parsed program, or null when the library cannot read it. */
export async function parseGlyphs(bytes: Uint8Array): Promise<GlyphSet | null> {
  const kit = await loadFontkit();
  try {
    const font = kit.create(bytes);
    // Touching the character map here makes a broken one fail now rather than mid-save.
    font.hasGlyphForCodePoint(0x20);
    return font;
  } catch {
    return null;
  }
}

/** Every font's parsed program by font name; null where there is none or it does not parse. */
export async function parseAll(fonts: LoadedFonts): Promise<Map<string, GlyphSet | null>> {
  const byBytes = new Map<Uint8Array, Promise<GlyphSet | null>>();
  const result = new Map<string, GlyphSet | null>();
  for (const [name, font] of fonts) {
    if (!font.loadable || !font.bytes) {
      result.set(name, null);
      continue;
    }
    let parsed = byBytes.get(font.bytes);
    if (!parsed) {
      parsed = parseGlyphs(font.bytes);
      byBytes.set(font.bytes, parsed);
    }
    result.set(name, await parsed);
  }
  return result;
}

export function coversText(glyphs: GlyphSet | null | undefined, text: string): boolean {
  if (!glyphs) return false;
  for (const char of text) if (!glyphs.hasGlyphForCodePoint(char.codePointAt(0)!)) return false;
  return true;
}

export interface ScreenFont {
  family: string;
  weight: 400 | 700;
  style: "normal" | "italic";
}

const DEFAULT_SCREEN_FONT: ScreenFont = { family: "sans-serif", weight: 400, style: "normal" };

/** The font a word's text is shown in: its own program when that has every character, else its substitute. */
export function screenFont(font: LoadedFont | undefined, glyphs: GlyphSet | null | undefined, text: string): ScreenFont {
  if (!font) return DEFAULT_SCREEN_FONT;
  if (font.loadable && font.bytes && coversText(glyphs, text)) return { family: font.css, weight: 400, style: "normal" };
  return { family: font.substituteCss, weight: font.bold ? 700 : 400, style: font.italic ? "italic" : "normal" };
}
