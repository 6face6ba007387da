// A summary or an answer from the service, with the pages it most likely came from.
import { pdfFile } from "../../host";
import { errorTextAny } from "../../workspace/errors";
import type { AskCalls } from "./ask-calls";
import { ASK_ENCRYPTED, ASK_FALLBACK } from "./ask-texts";
import { matchAnswerToPages } from "./match-answer";

export interface AskResult {
  text: string;
  /** False when the service says the answer is not in the document; always true for a summary. */
  found: boolean;
  /** Zero-based page indices, at most three, ascending. */
  cites: number[];
}

export type AskOutcome = { kind: "result"; result: AskResult } | { kind: "sign-in" } | { kind: "error"; text: string };

export interface AskFlowDeps {
  calls: AskCalls;
  /** The document's page texts, read after the answer arrives; [] when they cannot be read. */
  pageTexts(): Promise<string[]>;
}

export interface AskDocument {
  bytes: Uint8Array;
  name: string;
  encrypted: boolean;
}

function failure(error: unknown): AskOutcome {
  if (error instanceof Error && error.name === "SignInRequiredError") return { kind: "sign-in" };
  return { kind: "error", text: errorTextAny(error, ASK_FALLBACK) };
}

export async function summariseDocument(deps: AskFlowDeps, doc: AskDocument): Promise<AskOutcome> {
  if (doc.encrypted) return { kind: "error", text: ASK_ENCRYPTED };
  try {
    const summary = await deps.calls.summarisePdf(pdfFile(doc.bytes, doc.name));
    const cites = matchAnswerToPages(summary, await deps.pageTexts());
    return { kind: "result", result: { text: summary, found: true, cites } };
  } catch (error) {
    return failure(error);
  }
}

/** Null when the question is blank: nothing is asked. */
export async function askDocument(deps: AskFlowDeps, doc: AskDocument, question: string): Promise<AskOutcome | null> {
  const asked = question.trim();
  if (asked === "") return null;
  if (doc.encrypted) return { kind: "error", text: ASK_ENCRYPTED };
  try {
    const { found, answer } = await deps.calls.askPdf(pdfFile(doc.bytes, doc.name), asked);
    const cites = found ? matchAnswerToPages(answer, await deps.pageTexts()) : [];
    return { kind: "result", result: { text: answer, found, cites } };
  } catch (error) {
    return failure(error);
  }
}
