// The shared byte budget of all undo histories: which steps it keeps, and which of the kept
// steps stay in the interface's memory. Pure decisions over step sizes and document use.
import type { HistoryStep } from "./history";

/** History bytes for the whole app, wherever they are kept. */
export const HISTORY_BUDGET_BYTES = 1024 * 1024 * 1024;
/** Steps kept in memory besides the newest one of the document in use, for instant undo. */
export const HISTORY_MEMORY_BYTES = 64 * 1024 * 1024;

export interface HistoryLimits {
  budgetBytes: number;
  memoryBytes: number;
}

export const DEFAULT_HISTORY_LIMITS: HistoryLimits = {
  budgetBytes: HISTORY_BUDGET_BYTES,
  memoryBytes: HISTORY_MEMORY_BYTES,
};

export interface DocumentHistory {
  readonly id: string;
  readonly past: readonly HistoryStep[];
  readonly future: readonly HistoryStep[];
}

/** How many steps leave the front (the oldest end) of each list. */
export interface Trim {
  past: number;
  future: number;
}

/**
 * The documents from least to most recently used. `recency` lists ids from least to most
 * recent; documents it does not name count as least recent, in their own order.
 */
export function byUsage<D extends DocumentHistory>(docs: readonly D[], recency: readonly string[]): D[] {
  const rank = new Map(recency.map((id, index) => [id, index]));
  return docs
    .map((doc, index) => ({ doc, index, rank: rank.get(doc.id) ?? -1 }))
    .sort((a, b) => a.rank - b.rank || a.index - b.index)
    .map((entry) => entry.doc);
}

function totalSize(docs: readonly DocumentHistory[]): number {
  let total = 0;
  for (const doc of docs) for (const step of [...doc.past, ...doc.future]) total += step.size;
  return total;
}

/**
 * What to drop so that all histories together fit `budgetBytes`: the oldest steps of the least
 * recently used document go first, then the next document's. Only documents that lose steps
 * are named.
 */
export function planTrims(docs: readonly DocumentHistory[], recency: readonly string[], budgetBytes: number): Map<string, Trim> {
  const trims = new Map<string, Trim>();
  let excess = totalSize(docs) - budgetBytes;
  for (const doc of byUsage(docs, recency)) {
    if (excess <= 0) break;
    const trim: Trim = { past: 0, future: 0 };
    while (excess > 0 && (trim.past < doc.past.length || trim.future < doc.future.length)) {
      const past = doc.past[trim.past];
      const future = doc.future[trim.future];
      const fromPast = future === undefined || (past !== undefined && past.seq < future.seq);
      excess -= fromPast ? past.size : future.size;
      if (fromPast) trim.past++;
      else trim.future++;
    }
    if (trim.past > 0 || trim.future > 0) trims.set(doc.id, trim);
  }
  return trims;
}

/**
 * The steps worth keeping in memory: the next undo and redo of the documents used most
 * recently. The first of them (the most recent document's next undo, when it has one) is
 * always kept, whatever its size; the others join while they fit `memoryBytes`.
 */
export function planResident(docs: readonly DocumentHistory[], recency: readonly string[], memoryBytes: number): Set<HistoryStep> {
  const resident = new Set<HistoryStep>();
  let used = 0;
  for (const doc of byUsage(docs, recency).reverse()) {
    for (const step of [doc.past.at(-1), doc.future.at(-1)]) {
      if (step === undefined) continue;
      const first = resident.size === 0;
      if (!first && used + step.size > memoryBytes) continue;
      resident.add(step);
      if (!first) used += step.size;
    }
  }
  return resident;
}
