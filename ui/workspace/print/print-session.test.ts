import { describe, expect, it } from "vitest";
import type { PrintEnded, PrintPageSize, PrintPageWanted } from "../../host/print";
import { PrintSession, type PrintHost, type PrintStatus } from "./print-session";

/** A host that records calls and lets the test play the printer's side. */
function fakeHost(options: { startFails?: unknown; pageFails?: unknown } = {}) {
  let pageHandler: ((wanted: PrintPageWanted) => void) | null = null;
  let endHandler: ((ended: PrintEnded) => void) | null = null;
  const calls = {
    starts: [] as { title: string; pages: readonly PrintPageSize[] }[],
    pages: [] as { wanted: PrintPageWanted; bytes: number }[],
    cancels: [] as string[],
  };
  const host: PrintHost = {
    async start(title, pages) {
      calls.starts.push({ title, pages });
      if (options.startFails !== undefined) throw options.startFails;
      return "job-1";
    },
    async page(wanted, rgba) {
      if (options.pageFails !== undefined) throw options.pageFails;
      calls.pages.push({ wanted, bytes: rgba.byteLength });
    },
    async cancel(job) {
      calls.cancels.push(job);
    },
    async onPage(handler) {
      pageHandler = handler;
      return () => (pageHandler = null);
    },
    async onEnded(handler) {
      endHandler = handler;
      return () => (endHandler = null);
    },
  };
  const want = (page: number, done: number, total: number, job = "job-1") =>
    pageHandler?.({ job, page, width: 2, height: 3, done, total });
  const end = (outcome: PrintEnded["outcome"], job = "job-1") => endHandler?.({ job, outcome });
  return { host, calls, want, end, listening: () => pageHandler !== null || endHandler !== null };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

const paintWhite = async (_page: number, width: number, height: number) => new Uint8Array(width * height * 4).fill(255);

const doc = (paint = paintWhite) => ({
  title: "paper.pdf",
  pages: [
    { width: 612, height: 792 },
    { width: 792, height: 612 },
    { width: 612, height: 792 },
  ],
  paint,
});

describe("PrintSession", () => {
  it("draws each page the printer asks for at its size and reports progress, then the count", async () => {
    const printer = fakeHost();
    const session = new PrintSession(printer.host);
    const seen: PrintStatus[] = [];
    session.subscribe(() => seen.push(session.current()));

    await session.print(doc());
    expect(printer.calls.starts).toEqual([{ title: "paper.pdf", pages: doc().pages }]);
    expect(session.current()).toEqual({ phase: "choosing" });

    for (const [page, done] of [[0, 0], [2, 1]] as const) {
      printer.want(page, done, 2);
      expect(session.current()).toEqual({ phase: "printing", done, total: 2, cancelling: false });
      await settle();
    }
    expect(printer.calls.pages.map((sent) => [sent.wanted.page, sent.bytes])).toEqual([
      [0, 24],
      [2, 24],
    ]);
    printer.end("printed");
    expect(session.current()).toEqual({ phase: "printed", pages: 2 });
    expect(printer.listening()).toBe(false);
    expect(seen.map((status) => status.phase)).toEqual(["choosing", "printing", "printing", "printed"]);
  });

  it("counts every page of a printed job even when the end comes before the last hand-over's reply", async () => {
    const printer = fakeHost();
    let replyToLast: (() => void) | null = null;
    const page = printer.host.page;
    printer.host.page = (wanted, rgba) =>
      wanted.done === 2 ? new Promise<void>((resolve) => (replyToLast = resolve)).then(() => page(wanted, rgba)) : page(wanted, rgba);
    const session = new PrintSession(printer.host);
    await session.print(doc());
    for (const [index, done] of [[0, 0], [1, 1], [2, 2]] as const) {
      printer.want(index, done, 3);
      await settle();
    }
    printer.end("printed");
    expect(session.current()).toEqual({ phase: "printed", pages: 3 });
    replyToLast!();
  });

  it.each([
    ["the user closes the dialog", "cancelled", { phase: "idle" }],
    ["the printer fails", "failed", { phase: "failed", message: "Could not print the document." }],
  ] as const)("ends when %s", async (_what, outcome, status) => {
    const printer = fakeHost();
    const session = new PrintSession(printer.host);
    await session.print(doc());
    printer.end(outcome);
    expect(session.current()).toEqual(status);
    expect(session.busy()).toBe(false);
  });

  it("ignores another job's pages and a second print while one is under way", async () => {
    const printer = fakeHost();
    const session = new PrintSession(printer.host);
    await session.print(doc());
    await session.print(doc());
    expect(printer.calls.starts).toHaveLength(1);
    printer.want(0, 0, 3, "job-other");
    printer.end("printed", "job-other");
    await settle();
    expect(printer.calls.pages).toHaveLength(0);
    expect(session.current()).toEqual({ phase: "choosing" });
  });

  it("cancel asks the host to stop, draws no more pages, and ends idle", async () => {
    const printer = fakeHost();
    const session = new PrintSession(printer.host);
    await session.print(doc());
    printer.want(0, 0, 3);
    await settle();
    session.cancel();
    expect(printer.calls.cancels).toEqual(["job-1"]);
    expect(session.current()).toMatchObject({ phase: "printing", cancelling: true });
    printer.want(1, 1, 3);
    await settle();
    expect(printer.calls.pages).toHaveLength(1);
    printer.end("cancelled");
    expect(session.current()).toEqual({ phase: "idle" });
  });

  it.each([
    ["the page cannot be drawn", { paint: async () => Promise.reject(new Error("boom")) }, "Could not print the page."],
    ["the host refuses the page", { pageFails: "Could not print the page." }, "Could not print the page."],
  ] as const)("when %s, stops the job and says so once it has ended", async (_what, fault, message) => {
    const printer = fakeHost("pageFails" in fault ? { pageFails: fault.pageFails } : {});
    const session = new PrintSession(printer.host);
    await session.print("paint" in fault ? doc(fault.paint) : doc());
    printer.want(0, 0, 3);
    await settle();
    expect(printer.calls.cancels).toEqual(["job-1"]);
    printer.end("cancelled");
    expect(session.current()).toEqual({ phase: "failed", message });
  });

  it("a dialog that cannot open shows the host's sentence and leaves nothing listening", async () => {
    const printer = fakeHost({ startFails: "Another document is being printed." });
    const session = new PrintSession(printer.host);
    await session.print(doc());
    expect(session.current()).toEqual({ phase: "failed", message: "Another document is being printed." });
    expect(printer.listening()).toBe(false);
    session.dismiss();
    expect(session.current()).toEqual({ phase: "idle" });
  });
});
