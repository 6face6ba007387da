// A summary or an answer from the calls to what the dock shows, citations included.
import { describe, expect, it, vi } from "vitest";
import { SignInRequiredError, UserFacingError } from "../../workspace/errors";
import type { AskCalls } from "./ask-calls";
import { askDocument, summariseDocument, type AskFlowDeps } from "./ask-flow";
import { ASK_ENCRYPTED } from "./ask-texts";

const PAGES = ["Cover page", "Invoices are paid within thirty days", "Deliveries arrive by ship"];
const DOC = { bytes: new TextEncoder().encode("%PDF-1.7"), name: "terms.pdf", encrypted: false };

function deps(calls: Partial<AskCalls>) {
  const pageTexts = vi.fn(async () => PAGES);
  const all: AskCalls = {
    summarisePdf: vi.fn(async () => "Invoices are paid within thirty days."),
    askPdf: vi.fn(async () => ({ found: true, answer: "Within thirty days: invoices are paid then." })),
    ...calls,
  };
  const flow: AskFlowDeps = { calls: all, pageTexts };
  return { flow, pageTexts, calls: all };
}

describe("summarise and ask", () => {
  it("a summary is found and cites the pages it came from", async () => {
    const { flow } = deps({});
    expect(await summariseDocument(flow, DOC)).toEqual({
      kind: "result",
      result: { text: "Invoices are paid within thirty days.", found: true, cites: [1] },
    });
  });

  it("an answer cites pages, with the question sent trimmed", async () => {
    const { flow, calls } = deps({});
    expect(await askDocument(flow, DOC, "  when?  ")).toEqual({
      kind: "result",
      result: { text: "Within thirty days: invoices are paid then.", found: true, cites: [1] },
    });
    expect(calls.askPdf).toHaveBeenCalledWith(expect.objectContaining({ name: "terms.pdf", type: "application/pdf" }), "when?");
  });

  it("an answer not found cites nothing and reads no page text", async () => {
    const { flow, pageTexts } = deps({ askPdf: async () => ({ found: false, answer: "Invoices are paid within thirty days" }) });
    expect(await askDocument(flow, DOC, "colour?")).toEqual({ kind: "result", result: { text: "Invoices are paid within thirty days", found: false, cites: [] } });
    expect(pageTexts).not.toHaveBeenCalled();
  });

  it("a blank question asks nothing", async () => {
    const { flow, calls } = deps({});
    expect(await askDocument(flow, DOC, "   \n ")).toBeNull();
    expect(calls.askPdf).not.toHaveBeenCalled();
  });

  it("a password-protected document is sent nowhere", async () => {
    const { flow, calls } = deps({});
    const locked = { ...DOC, encrypted: true };
    expect(await summariseDocument(flow, locked)).toEqual({ kind: "error", text: ASK_ENCRYPTED });
    expect(await askDocument(flow, locked, "why?")).toEqual({ kind: "error", text: ASK_ENCRYPTED });
    expect([calls.summarisePdf, calls.askPdf].map((call) => vi.mocked(call).mock.calls.length)).toEqual([0, 0]);
  });

  it("page texts that cannot be read leave the answer without citations", async () => {
    const { flow } = deps({});
    flow.pageTexts = async () => [];
    expect(await summariseDocument(flow, DOC)).toMatchObject({ kind: "result", result: { found: true, cites: [] } });
  });

  it.each([
    ["a refused sign-in", new SignInRequiredError(), { kind: "sign-in" }],
    ["the service's sentence", new UserFacingError("This PDF has no text to read."), { kind: "error", text: "This PDF has no text to read." }],
    ["a failure without words", new Error(""), { kind: "error", text: "Something went wrong." }],
  ])("%s", async (_label, failure, outcome) => {
    const { flow } = deps({ summarisePdf: async () => Promise.reject(failure), askPdf: async () => Promise.reject(failure) });
    expect(await summariseDocument(flow, DOC)).toEqual(outcome);
    expect(await askDocument(flow, DOC, "why?")).toEqual(outcome);
  });
});
