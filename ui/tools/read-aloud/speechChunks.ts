/** The longest text handed to the synthesiser at once: longer ones may be cut short by it. */
export const MAX_UTTERANCE_CHARS = 1500;

// A sentence ends at ., !, ? or … (with closing quotes or brackets after it) followed by white space.
const SENTENCE_END = /[.!?…]+["'”’)\]]*\s+/g;

function sentencesOf(text: string): string[] {
  const sentences: string[] = [];
  let start = 0;
  for (const match of text.matchAll(SENTENCE_END)) {
    const end = match.index + match[0].length;
    sentences.push(text.slice(start, end));
    start = end;
  }
  if (start < text.length) sentences.push(text.slice(start));
  return sentences;
}

/** A sentence longer than the limit, cut at spaces (or anywhere, for a single endless word). */
function cutLongSentence(sentence: string, max: number): string[] {
  const pieces: string[] = [];
  let rest = sentence;
  while (rest.length > max) {
    const space = rest.lastIndexOf(" ", max);
    const cut = space > 0 ? space + 1 : max;
    pieces.push(rest.slice(0, cut));
    rest = rest.slice(cut);
  }
  if (rest) pieces.push(rest);
  return pieces;
}

/**
 * One page's text as the utterances that speak it: whole sentences gathered up to `max`
 * characters each, white space (line ends included) read as single spaces. Empty for a page
 * without text.
 */
export function speechChunks(text: string, max = MAX_UTTERANCE_CHARS): string[] {
  const flat = text.replace(/\s+/g, " ").trim();
  if (flat === "") return [];
  if (flat.length <= max) return [flat];
  const chunks: string[] = [];
  let current = "";
  for (const sentence of sentencesOf(flat).flatMap((s) => cutLongSentence(s, max))) {
    if (current.length + sentence.length > max && current !== "") {
      chunks.push(current.trim());
      current = "";
    }
    current += sentence;
  }
  if (current.trim() !== "") chunks.push(current.trim());
  return chunks;
}

/**
 * How long an utterance may take before it counts as stuck: far longer than speaking it at
 * even a slow synthesiser's pace (about 3.5 words a second at normal speed), plus a margin
 * for starting up.
 */
export function utteranceDeadlineMs(text: string, rate: number): number {
  const words = text.split(/\s+/).filter(Boolean).length;
  const expectedMs = (words / (3.5 * rate)) * 1000;
  return Math.round(expectedMs * 3 + 15_000);
}
