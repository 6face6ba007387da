// Ask this PDF on the client: which pages an answer cites, the two calls over real HTTP, and
// the page texts read once per revision.
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { SignInRequiredError } from "../../workspace/errors";
import { createApiClient } from "../api-client";
import { memoryTokenHost } from "../testing/memory-token-host";
import { startScriptedService, type ScriptedAnswer, type ScriptedService } from "../testing/scripted-service";
import { createTokenStore } from "../token-store";
import { createAskCalls } from "./ask-calls";
import { ASK_FAILED, cutQuestion, SUMMARISE_FAILED } from "./ask-texts";
import { answerTerms, matchAnswerToPages } from "./match-answer";
import { createPageTextCache } from "./page-text-cache";

describe("answer terms", () => {
  it.each([
    ["The invoice total is due within thirty days", ["invoice", "total", "within", "thirty", "days"]],
    ["These things, THOSE things and that: done.", ["things"]],
    ["Café résumé naïve", []],
    ["Η συνολική αξία του τιμολογίου", []],
    ["Room 2024 and 123 items; item4567", ["room", "2024", "items", "item4567"]],
    ["", []],
  ])("%s", (answer, terms) => {
    expect(answerTerms(answer)).toEqual(terms);
  });
});

/** Pages whose texts hold the first n of the given words each, to reach given scores. */
function pagesScoring(words: string[], scores: number[]): string[] {
  return scores.map((score) => words.slice(0, score).join(" "));
}

describe("matchAnswerToPages", () => {
  const words = ["alpha", "bravo", "charlie", "delta", "echo"];
  const answer = words.join(" ");

  it.each([
    ["scores 5, 3, 2, 1: threshold 3", [5, 3, 2, 1], [0, 1]],
    ["scores 1, 1, 1: best below 2", [1, 1, 1], []],
    ["scores 4, 4, 4, 4, 2: the first three of the ties", [4, 4, 4, 4, 2], [0, 1, 2]],
    ["scores 2, 5, 4, 5, 5: the three best, ascending", [2, 5, 4, 5, 5], [1, 3, 4]],
    ["scores 0, 2: a best of exactly 2 cites", [0, 2], [1]],
    ["scores 3, 0, 2: threshold max(2, ceil(1.5))", [3, 0, 2], [0, 2]],
  ])("%s", (_label, scores, cites) => {
    expect(matchAnswerToPages(answer, pagesScoring(words, scores))).toEqual(cites);
  });

  it("counts each term once, as a substring of the lower-cased page", () => {
    const answer = "The invoice total is due within thirty days";
    expect(matchAnswerToPages(answer, ["INVOICES: invoice invoice", "Invoice TOTAL, 30 days", "nothing here"])).toEqual([1]);
  });

  it.each([
    ["an answer in Greek", "Η απάντηση βρίσκεται στη σελίδα", ["Η απάντηση βρίσκεται στη σελίδα"]],
    ["no pages", "invoice total days", []],
    ["only stop words", "these those would could", ["these those would could"]],
  ])("%s gives no citations", (_label, answer, pages) => {
    expect(matchAnswerToPages(answer, pages)).toEqual([]);
  });
});

describe("questions", () => {
  it.each([
    ["600 characters keep their first 500", "q".repeat(600), 500],
    ["500 stay whole", "q".repeat(500), 500],
    ["short ones stay whole", "why?", 4],
  ])("%s", (_label, typed, length) => {
    expect(cutQuestion(typed).length).toBe(length);
  });
});

describe("the page-text cache", () => {
  it("extracts once per revision, again for a new one, and keeps no failure", async () => {
    const cache = createPageTextCache();
    const extract = vi.fn(async () => ["page one"]);
    expect(await cache.textsFor(3, extract)).toEqual(["page one"]);
    expect(await cache.textsFor(3, extract)).toEqual(["page one"]);
    expect(extract).toHaveBeenCalledTimes(1);
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const failing = vi.fn(async () => Promise.reject(new Error("bad pdf")));
    expect(await cache.textsFor(4, failing)).toEqual([]);
    expect(await cache.textsFor(4, failing)).toEqual([]);
    expect(failing).toHaveBeenCalledTimes(2);
    // One entry only: the old revision is read again.
    expect(await cache.textsFor(3, extract)).toEqual(["page one"]);
    expect(extract).toHaveBeenCalledTimes(1);
  });
});

describe("the Ask calls", () => {
  let service: ScriptedService;
  beforeAll(async () => {
    service = await startScriptedService();
  });
  afterAll(() => service.close());
  beforeEach(() => {
    service.seen.length = 0;
  });

  const calls = () =>
    createAskCalls(
      createApiClient({
        apiBaseUrl: async () => service.apiBaseUrl,
        tokens: createTokenStore(memoryTokenHost("tok"), () => undefined),
        isOnline: () => true,
      }),
    );
  const doc = new File([new TextEncoder().encode("%PDF-1.7")], "Contract.pdf", { type: "application/pdf" });

  it("sends the document and the trimmed question, and reads found and answer", async () => {
    service.answer(() => ({ status: 200, json: { found: true, answer: "Thirty days." } }));
    expect(await calls().askPdf(doc, "  When is it due?  ")).toEqual({ found: true, answer: "Thirty days." });
    expect(service.seen[0]).toMatchObject({ method: "POST", path: "/ai/pdf-ask", fields: { question: "When is it due?" } });
    expect(service.seen[0].fields.file).toMatchObject({ name: "Contract.pdf", type: "application/pdf" });
    expect(service.seen[0].headers.authorization).toBe("Bearer tok");
  });

  it.each([
    ["a summary", { summary: "It is a contract." }, "It is a contract."],
    ["no summary", {}, ""],
  ])("summarises: %s", async (_label, body, summary) => {
    service.answer(() => ({ status: 200, json: body }));
    expect(await calls().summarisePdf(doc)).toBe(summary);
    expect(service.seen[0].path).toBe("/ai/pdf-summarise");
  });

  it.each<[string, ScriptedAnswer, string | null]>([
    ["401", { status: 401, json: { message: "Sign in." } }, null],
    ["a refusal with a message", { status: 422, json: { message: "This PDF has no text to read." } }, "This PDF has no text to read."],
    ["a refusal without one", { status: 502, text: "bad gateway" }, "default"],
    ["a success that is not JSON", { status: 200, text: "oops" }, "default"],
  ])("turns %s into its failure", async (_label, reply, expected) => {
    service.answer(() => reply);
    const cases = [
      [calls().summarisePdf(doc), SUMMARISE_FAILED],
      [calls().askPdf(doc, "why?"), ASK_FAILED],
    ] as const;
    for (const [attempt, fallback] of cases) {
      if (expected === null) await expect(attempt).rejects.toBeInstanceOf(SignInRequiredError);
      else await expect(attempt).rejects.toThrow(expected === "default" ? fallback : expected);
    }
  });
});
