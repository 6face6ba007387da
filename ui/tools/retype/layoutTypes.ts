// The service's edit layout and its check: an answer that does not hold together is refused
// whole, so nothing of a broken answer reaches the pages.

export interface LayoutWord {
  text: string;
  x0: number;
  x1: number;
  top: number;
  bottom: number;
  size: number;
  color?: string;
  font: string;
}

export interface LayoutPage {
  width: number;
  words: LayoutWord[];
}

export interface LayoutFont {
  substitute?: string;
  loadable: boolean;
  data?: string;
  bold: boolean;
  italic: boolean;
}

export interface EditLayout {
  pages: LayoutPage[];
  fonts: Record<string, LayoutFont>;
}

const COLOUR = /^#[0-9a-fA-F]{6}$/;

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);
const isNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

function readFont(value: unknown): LayoutFont | null {
  if (!isObject(value)) return null;
  const { substitute, loadable, data, bold, italic } = value;
  if (substitute !== undefined && substitute !== null && typeof substitute !== "string") return null;
  if (data !== undefined && data !== null && typeof data !== "string") return null;
  const font: LayoutFont = { loadable: loadable === true, bold: bold === true, italic: italic === true };
  if (typeof substitute === "string" && substitute.trim() !== "") font.substitute = substitute;
  if (typeof data === "string" && data !== "") font.data = data;
  return font;
}

function readWord(value: unknown, fonts: Record<string, LayoutFont>): LayoutWord | null {
  if (!isObject(value)) return null;
  const { text, x0, x1, top, bottom, size, color, font } = value;
  if (typeof text !== "string" || typeof font !== "string" || !Object.hasOwn(fonts, font)) return null;
  if (![x0, x1, top, bottom, size].every(isNumber)) return null;
  if (color !== undefined && color !== null && !(typeof color === "string" && COLOUR.test(color))) return null;
  const word: LayoutWord = { text, x0: x0 as number, x1: x1 as number, top: top as number, bottom: bottom as number, size: size as number, font };
  if (typeof color === "string") word.color = color.toLowerCase();
  return word;
}

/** The layout in the answer, or null when the answer is not a whole, consistent layout. */
export function parseEditLayout(body: unknown): EditLayout | null {
  if (!isObject(body) || !Array.isArray(body.pages) || !isObject(body.fonts)) return null;
  const fonts: Record<string, LayoutFont> = Object.create(null);
  for (const [name, value] of Object.entries(body.fonts)) {
    const font = readFont(value);
    if (!font) return null;
    fonts[name] = font;
  }
  const pages: LayoutPage[] = [];
  for (const page of body.pages) {
    if (!isObject(page) || !isNumber(page.width) || page.width <= 0 || !Array.isArray(page.words)) return null;
    const words: LayoutWord[] = new Array(page.words.length);
    for (let i = 0; i < page.words.length; i++) {
      const word = readWord(page.words[i], fonts);
      if (!word) return null;
      words[i] = word;
    }
    pages.push({ width: page.width, words });
  }
  return { pages, fonts };
}

/** A layout without a single word: the document is a scan. */
export function hasNoWords(layout: EditLayout): boolean {
  return layout.pages.every((page) => page.words.length === 0);
}
