// Which pages an answer most likely came from: the pages that hold most of the answer's words.

const STOP_WORDS: ReadonlySet<string> = new Set([
  "this", "that", "with", "from", "have", "which", "their", "there", "about", "would", "could",
  "should", "these", "those", "other", "into", "than", "then", "them", "they", "were", "been",
  "being", "also", "such", "when", "what", "where", "your", "yours", "will", "shall", "each",
  "because", "while", "does", "done",
]);

export const MAX_CITES = 3;
const MIN_SCORE = 2;

/** The answer's distinct terms: runs of at least four ASCII letters or digits, stop words left out. */
export function answerTerms(answer: string): string[] {
  const runs = answer.toLowerCase().match(/[a-z0-9]{4,}/g) ?? [];
  return [...new Set(runs.filter((run) => !STOP_WORDS.has(run)))];
}

/** How many of the terms occur anywhere in the page (as substrings, each counted once). */
export function pageScore(terms: readonly string[], pageText: string): number {
  const page = pageText.toLowerCase();
  return terms.filter((term) => page.includes(term)).length;
}

/** Zero-based indices of at most three cited pages, ascending; empty when nothing matches well. */
export function matchAnswerToPages(answer: string, pageTexts: readonly string[]): number[] {
  const terms = answerTerms(answer);
  if (terms.length === 0 || pageTexts.length === 0) return [];
  const scores = pageTexts.map((text) => pageScore(terms, text));
  const best = Math.max(...scores);
  if (best < MIN_SCORE) return [];
  const threshold = Math.max(MIN_SCORE, Math.ceil(best * 0.5));
  return scores
    .map((score, page) => ({ score, page }))
    .filter(({ score }) => score >= threshold)
    // A stable sort: equal scores keep page order.
    .sort((a, b) => b.score - a.score)
    .slice(0, MAX_CITES)
    .map(({ page }) => page)
    .sort((a, b) => a - b);
}
