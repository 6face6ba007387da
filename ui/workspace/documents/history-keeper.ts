// Keeps the bytes of every document's history steps within the shared budget: each new step is
// copied to the stash (the host's private files) one at a time in the background, and once
// copied its bytes leave memory unless it is one of the few steps kept for instant undo. Steps
// that leave every history are dropped from the stash.
import type { HistoryStep } from "./history";
import { DEFAULT_HISTORY_LIMITS, planResident, planTrims, type DocumentHistory, type HistoryLimits } from "./history-budget";
import type { HistoryStash } from "./history-stash";

interface StepBytes {
  /** The bytes in memory; null once they are only in the stash. */
  held: Uint8Array | null;
  stashId: string | null;
  spill: "waiting" | "queued" | "done" | "failed";
  /** No history holds the step any more. */
  released: boolean;
}

export const STEP_GONE_MESSAGE = "This earlier version is no longer kept.";

export class HistoryKeeper {
  private readonly bytes = new WeakMap<HistoryStep, StepBytes>();
  private live = new Set<HistoryStep>();
  private resident = new Set<HistoryStep>();
  private docs: readonly DocumentHistory[] = [];
  /** Document ids, least recently used first. */
  private recency: string[] = [];
  private nextSeq = 0;
  private spills: Promise<void> = Promise.resolve();

  constructor(
    private readonly stash: HistoryStash,
    private readonly limits: HistoryLimits = DEFAULT_HISTORY_LIMITS,
  ) {}

  /** A new step for `bytes`. It counts once a document's history holds it (see `settle`). */
  keep(bytes: Uint8Array): HistoryStep {
    const step: HistoryStep = Object.freeze({ size: bytes.length, seq: this.nextSeq++ });
    this.bytes.set(step, { held: bytes, stashId: null, spill: "waiting", released: false });
    return step;
  }

  /** The content of a step; rejects when the step is no longer kept or the stash fails. */
  async read(step: HistoryStep): Promise<Uint8Array> {
    const kept = this.bytes.get(step);
    if (!kept || kept.released) throw new Error(STEP_GONE_MESSAGE);
    if (kept.held) return kept.held;
    if (kept.stashId === null) throw new Error(STEP_GONE_MESSAGE);
    return this.stash.get(kept.stashId);
  }

  /** The document `id` is in use now: its history is the last to lose steps. */
  touch(id: string): void {
    if (this.recency.at(-1) === id) return;
    this.recency = [...this.recency.filter((other) => other !== id), id];
    this.placeBytes();
  }

  /**
   * Takes the documents' new histories: trims them to the budget (giving the documents that lost
   * steps as new records), drops the steps no history holds any more, and starts copying new
   * steps to the stash. Gives `docs` itself when nothing was trimmed.
   */
  settle<D extends DocumentHistory>(docs: readonly D[]): readonly D[] {
    const open = new Set(docs.map((doc) => doc.id));
    this.recency = this.recency.filter((id) => open.has(id));
    const trims = planTrims(docs, this.recency, this.limits.budgetBytes);
    const kept =
      trims.size === 0
        ? docs
        : docs.map((doc) => {
            const trim = trims.get(doc.id);
            return trim ? { ...doc, past: doc.past.slice(trim.past), future: doc.future.slice(trim.future) } : doc;
          });
    const live = new Set<HistoryStep>();
    for (const doc of kept) for (const step of [...doc.past, ...doc.future]) live.add(step);
    for (const step of this.live) if (!live.has(step)) this.release(step);
    this.live = live;
    this.docs = kept;
    this.placeBytes();
    return kept;
  }

  /** Forgets every step (the store is going away). */
  releaseAll(): void {
    for (const step of this.live) this.release(step);
    this.live = new Set();
    this.docs = [];
    this.recency = [];
    this.resident = new Set();
  }

  /** Resolves when every copy to the stash started so far has finished. */
  idle(): Promise<void> {
    return this.spills;
  }

  /** Whether a step's bytes are in memory now (tests and measurements). */
  inMemory(step: HistoryStep): boolean {
    return !!this.bytes.get(step)?.held;
  }

  private placeBytes(): void {
    this.resident = planResident(this.docs, this.recency, this.limits.memoryBytes);
    for (const step of this.live) {
      const kept = this.bytes.get(step);
      if (!kept) continue;
      if (kept.spill === "waiting") this.spill(step, kept);
      else this.leaveMemory(step, kept);
    }
  }

  private spill(step: HistoryStep, kept: StepBytes): void {
    kept.spill = "queued";
    // One copy at a time: each one briefly needs a second buffer of the step's size.
    this.spills = this.spills.then(async () => {
      if (kept.released || !kept.held) return;
      let id: string;
      try {
        id = await this.stash.put(kept.held);
      } catch (error) {
        // The step stays in memory; the budget still bounds it.
        kept.spill = "failed";
        console.error("[handled error]", error);
        return;
      }
      if (kept.released) {
        this.forget(id);
        return;
      }
      kept.stashId = id;
      kept.spill = "done";
      this.leaveMemory(step, kept);
    });
  }

  private leaveMemory(step: HistoryStep, kept: StepBytes): void {
    if (kept.spill === "done" && !this.resident.has(step)) kept.held = null;
  }

  private release(step: HistoryStep): void {
    const kept = this.bytes.get(step);
    if (!kept || kept.released) return;
    kept.released = true;
    kept.held = null;
    if (kept.stashId !== null) this.forget(kept.stashId);
    kept.stashId = null;
  }

  private forget(id: string): void {
    this.stash.drop(id).catch((error: unknown) => console.error("[handled error]", error));
  }
}
