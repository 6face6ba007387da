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

/**
 * Checks one word where it lies: a page can carry a million of them, so the answer's own
 * objects are kept rather than copied (only a colour is normalised, and a null one dropped).
 */
function checkWord(value: unknown, fonts: Record<string, LayoutFont>): value is LayoutWord {
  if (!isObject(value)) return false;
  if (typeof value.text !== "string" || typeof value.font !== "string" || !Object.hasOwn(fonts, value.font)) return false;
  if (!isNumber(value.x0) || !isNumber(value.x1) || !isNumber(value.top) || !isNumber(value.bottom) || !isNumber(value.size)) return false;
  const color = value.color;
  if (color === undefined) return true;
  if (color === null) {
    delete value.color;
    return true;
  }
  if (typeof color !== "string" || !COLOUR.test(color)) return false;
  value.color = color.toLowerCase();
  return true;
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
    const words: unknown[] = page.words;
    for (let i = 0; i < words.length; i++) if (!checkWord(words[i], fonts)) return null;
    pages.push({ width: page.width, words: words as LayoutWord[] });
  }
  return { pages, fonts };
}

/** A layout without a single word: the document is a scan. */
export function hasNoWords(layout: EditLayout): boolean {
  return layout.pages.every((page) => page.words.length === 0);
}
