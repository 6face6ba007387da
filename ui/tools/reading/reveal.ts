/**
 * How much new text one frame may put on screen: about this many characters' worth of pages.
 * Laying out text costs in proportion to its length, so a budget of characters keeps each
 * frame short whether the pages arrive one by one or all at once (text read earlier is kept).
 */
export const REVEAL_BUDGET_CHARS = 12000;

/**
 * The number of pages on screen after one more step from `shown`: whole pages while their text
 * fits the budget, and always at least one more page while any is left.
 */
export function revealStep(texts: readonly string[], shown: number, budgetChars = REVEAL_BUDGET_CHARS): number {
  let count = Math.min(shown, texts.length);
  let spent = 0;
  while (count < texts.length) {
    const cost = texts[count]!.length;
    if (spent > 0 && spent + cost > budgetChars) break;
    spent += cost;
    count += 1;
  }
  return count;
}
