// Printing through the system's print dialog. The host runs the print job and asks for one
// page at a time ("print-page"); the interface draws that page at the size asked and hands
// its pixels over (`printPage`), so a long job never holds more than one page's picture.
import { listen, type Unlisten } from "./events";
import { hostTransport } from "./transport";

const startError = "Could not start printing.";

/** A page's size as shown (its rotation applied), in points. */
export interface PrintPageSize {
  width: number;
  height: number;
}

/** The host waits for this page (zero-based), drawn `width` by `height` pixels. */
export interface PrintPageWanted {
  job: string;
  page: number;
  width: number;
  height: number;
  /** Pages printed so far, and how many the user chose to print. */
  done: number;
  total: number;
}

export type PrintOutcome = "printed" | "cancelled" | "failed";

export interface PrintEnded {
  job: string;
  outcome: PrintOutcome;
}

/** `print_start`: opens the print dialog for a document of these pages; gives the job's id. */
export async function printStart(title: string, pages: readonly PrintPageSize[]): Promise<string> {
  const answer = await hostTransport().invoke("print_start", {
    title,
    pages: pages.map((page) => [page.width, page.height]),
  });
  const job = typeof answer === "object" && answer !== null ? (answer as { job?: unknown }).job : undefined;
  if (typeof job !== "string" || job === "") throw startError;
  return job;
}

/** `print_page`: the asked-for page's pixels, RGBA rows as a canvas gives them. */
export async function printPage(wanted: PrintPageWanted, rgba: Uint8Array): Promise<void> {
  const { job, page, width, height } = wanted;
  await hostTransport().invokeWithBytes("print_page", { job, page, width, height }, rgba);
}

/** `print_cancel`: stops the job; "print-ended" follows. */
export async function printCancel(job: string): Promise<void> {
  await hostTransport().invoke("print_cancel", { job });
}

const isCount = (value: unknown): value is number => typeof value === "number" && Number.isInteger(value) && value >= 0;

function asPageWanted(payload: unknown): PrintPageWanted | null {
  if (typeof payload !== "object" || payload === null) return null;
  const { job, page, width, height, done, total } = payload as Record<string, unknown>;
  if (typeof job !== "string" || ![page, width, height, done, total].every(isCount)) return null;
  return { job, page, width, height, done, total } as PrintPageWanted;
}

function asEnded(payload: unknown): PrintEnded | null {
  if (typeof payload !== "object" || payload === null) return null;
  const { job, outcome } = payload as Record<string, unknown>;
  if (typeof job !== "string") return null;
  if (outcome !== "printed" && outcome !== "cancelled" && outcome !== "failed") return null;
  return { job, outcome };
}

/** The host asks for a page ("print-page"). */
export function onPrintPage(handler: (wanted: PrintPageWanted) => void): Promise<Unlisten> {
  return listen("print-page", (payload) => {
    const wanted = asPageWanted(payload);
    if (wanted) handler(wanted);
  });
}

/** A job is over ("print-ended"). */
export function onPrintEnded(handler: (ended: PrintEnded) => void): Promise<Unlisten> {
  return listen("print-ended", (payload) => {
    const ended = asEnded(payload);
    if (ended) handler(ended);
  });
}
