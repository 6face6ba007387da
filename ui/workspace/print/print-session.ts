/**
 * One print job from the interface's side: opens the system's print dialog, draws each page
 * the host asks for at the size it asks, hands its pixels over, and follows the job to its
 * end. Pure of React and of the page library: the host and the page drawing come in.
 */
import type { PrintEnded, PrintPageSize, PrintPageWanted } from "../../host/print";
import { PRINT_FAILED, PRINT_PAGE_FAILED, PRINT_START_FAILED } from "./print-texts";

export interface PrintHost {
  start(title: string, pages: readonly PrintPageSize[]): Promise<string>;
  page(wanted: PrintPageWanted, rgba: Uint8Array): Promise<void>;
  cancel(job: string): Promise<void>;
  onPage(handler: (wanted: PrintPageWanted) => void): Promise<() => void>;
  onEnded(handler: (ended: PrintEnded) => void): Promise<() => void>;
}

/** Draws the zero-based page exactly `width` by `height` pixels; gives its RGBA rows. */
export type PagePainter = (page: number, width: number, height: number) => Promise<Uint8Array>;

export type PrintStatus =
  | { phase: "idle" }
  /** The print dialog is open. */
  | { phase: "choosing" }
  | { phase: "printing"; done: number; total: number; cancelling: boolean }
  | { phase: "printed"; pages: number }
  | { phase: "failed"; message: string };

export interface PrintDocument {
  title: string;
  pages: readonly PrintPageSize[];
  paint: PagePainter;
}

function hostText(error: unknown, fallback: string): string {
  return typeof error === "string" && error !== "" ? error : fallback;
}

export class PrintSession {
  private status: PrintStatus = { phase: "idle" };
  private readonly listeners = new Set<() => void>();
  private job: string | null = null;
  private paint: PagePainter | null = null;
  /** A page asked for before the job's id was known. */
  private early: PrintPageWanted[] = [];
  private earlyEnd: PrintEnded | null = null;
  private unlisten: (() => void)[] = [];
  /**
   * Pages the job takes, as the host last said. GTK ends a job as printed only after drawing
   * every one of them, and draws a page only once it has the picture; the reply to the last
   * hand-over can arrive after that end, so a count of replies would come up short.
   */
  private pagesInJob = 0;
  /** Why the interface stopped the job itself, shown once it has ended. */
  private stopReason: string | null = null;

  constructor(private readonly host: PrintHost) {}

  current(): PrintStatus {
    return this.status;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Whether a job is under way (the dialog open, or pages printing). */
  busy(): boolean {
    return this.status.phase === "choosing" || this.status.phase === "printing";
  }

  /** Opens the print dialog for the document. Does nothing while a job is under way. */
  async print(doc: PrintDocument): Promise<void> {
    if (this.busy() || doc.pages.length === 0) return;
    this.paint = doc.paint;
    this.pagesInJob = 0;
    this.stopReason = null;
    this.early = [];
    this.earlyEnd = null;
    this.set({ phase: "choosing" });
    try {
      this.unlisten = await Promise.all([
        this.host.onPage((wanted) => this.pageWanted(wanted)),
        this.host.onEnded((ended) => this.ended(ended)),
      ]);
      this.job = await this.host.start(doc.title, doc.pages);
    } catch (error) {
      this.release();
      this.set({ phase: "failed", message: hostText(error, PRINT_START_FAILED) });
      return;
    }
    const early = this.early;
    this.early = [];
    for (const wanted of early) this.pageWanted(wanted);
    if (this.earlyEnd) this.ended(this.earlyEnd);
  }

  /** Stops the job under way; the host's end of it follows. */
  cancel(): void {
    if (this.status.phase === "printing") this.set({ ...this.status, cancelling: true });
    if (this.job !== null) void this.host.cancel(this.job).catch(() => undefined);
  }

  /** Back to idle after a finished job's message has been seen. */
  dismiss(): void {
    if (!this.busy()) this.set({ phase: "idle" });
  }

  private pageWanted(wanted: PrintPageWanted): void {
    if (this.job === null) {
      if (this.status.phase === "choosing") this.early.push(wanted);
      return;
    }
    if (wanted.job !== this.job) return;
    const cancelling = this.status.phase === "printing" && this.status.cancelling;
    this.set({ phase: "printing", done: wanted.done, total: wanted.total, cancelling });
    this.pagesInJob = wanted.total;
    if (cancelling) return;
    void this.handOver(wanted);
  }

  private async handOver(wanted: PrintPageWanted): Promise<void> {
    try {
      const rgba = await this.paint!(wanted.page, wanted.width, wanted.height);
      if (this.job !== wanted.job) return;
      await this.host.page(wanted, rgba);
    } catch (error) {
      if (this.job !== wanted.job) return;
      // A page that cannot be drawn or handed over ends the job: a printout with a page
      // missing is worse than none.
      this.stopReason = hostText(error, PRINT_PAGE_FAILED);
      this.cancel();
    }
  }

  private ended(ended: PrintEnded): void {
    if (this.job === null) {
      if (this.status.phase === "choosing") this.earlyEnd = ended;
      return;
    }
    if (ended.job !== this.job) return;
    const reason = this.stopReason;
    this.release();
    if (reason !== null) this.set({ phase: "failed", message: reason });
    else if (ended.outcome === "printed") this.set({ phase: "printed", pages: this.pagesInJob });
    else if (ended.outcome === "failed") this.set({ phase: "failed", message: PRINT_FAILED });
    else this.set({ phase: "idle" });
  }

  private release(): void {
    for (const unlisten of this.unlisten) unlisten();
    this.unlisten = [];
    this.job = null;
    this.paint = null;
  }

  private set(next: PrintStatus): void {
    this.status = next;
    for (const listener of [...this.listeners]) listener();
  }
}
