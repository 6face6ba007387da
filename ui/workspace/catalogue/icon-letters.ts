/** The letters a conversion's icon writes on its page outline, and the font size that fits them. */
export interface IconLetters {
  text: string;
  fontSize: number;
}

const LETTERS: ReadonlyMap<string, string> = new Map([
  ["word-to-pdf", "W"],
  ["pdf-to-word", "W"],
  ["excel-to-pdf", "X"],
  ["pdf-to-excel", "X"],
  ["powerpoint-to-pdf", "P"],
  ["pdf-to-powerpoint", "P"],
  ["pdf-to-text", "T"],
  ["pdf-to-jpg", "JPG"],
  ["pdf-to-png", "PNG"],
]);

const FONT_SIZE_BY_LENGTH: readonly number[] = [0, 9.5, 7.5, 6];

/** The lettered icon of a conversion, or null for tools drawn with a glyph of their own. */
export function iconLetters(toolId: string): IconLetters | null {
  const text = LETTERS.get(toolId);
  if (text === undefined) return null;
  return { text, fontSize: FONT_SIZE_BY_LENGTH[text.length] ?? 6 };
}
