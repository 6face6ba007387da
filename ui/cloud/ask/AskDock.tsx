import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { extractText } from "../../engine";
import type { DockProps } from "../../tools/registry";
import { DockShell } from "../../tools/shared-ui/DockShell";
import { useDocument } from "../../workspace/documents";
import { Note, Spinner } from "../../workspace/tool-kit";
import { useAuth } from "../auth-context";
import { cloudServices } from "../cloud-services";
import { useSignInPrompt } from "../sign-in/sign-in-prompt";
import { useOnline } from "../use-online";
import { createAskCalls } from "./ask-calls";
import { askDocument, summariseDocument, type AskOutcome, type AskResult } from "./ask-flow";
import { ASK_INTRO, ASK_OFFLINE, ASK_PLACEHOLDER, ASK_SIGNED_OUT, cutQuestion, NOT_FOUND } from "./ask-texts";
import { createPageTextCache } from "./page-text-cache";
import "./ask.css";

type Running = "summary" | "ask" | null;

/** Summaries of and answers about the open document, with page citations that scroll the viewer. */
export function AskDock({ onClose, showPage }: DockProps) {
  const { doc } = useDocument();
  const { user, ready } = useAuth();
  const online = useOnline();
  const { askToSignIn } = useSignInPrompt();
  const calls = useMemo(() => createAskCalls(cloudServices().client), []);
  // Lives as long as the dock: a second question about the same revision reads no text again.
  const cache = useMemo(() => createPageTextCache(), []);
  const [question, setQuestion] = useState("");
  const [running, setRunning] = useState<Running>(null);
  const [error, setError] = useState<string | null>(null);
  const [result, setResult] = useState<AskResult | null>(null);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  if (!doc) return null;
  const target = doc;
  const deps = {
    calls,
    pageTexts: () =>
      cache.textsFor(target.rev, async () => (await extractText(target.bytes, target.password ?? undefined)).pages.map((page) => page.text)),
  };

  const start = async (kind: "summary" | "ask", work: () => Promise<AskOutcome | null>) => {
    if (running !== null) return;
    setRunning(kind);
    setError(null);
    setResult(null);
    const outcome = await work();
    if (!mounted.current) return;
    if (outcome?.kind === "result") setResult(outcome.result);
    if (outcome?.kind === "error") setError(outcome.text);
    if (outcome?.kind === "sign-in") askToSignIn();
    setRunning(null);
  };

  const summarise = () => void start("summary", () => summariseDocument(deps, target));
  const blank = question.trim() === "";
  const ask = () => {
    if (blank || running !== null || !online) return;
    void start("ask", () => askDocument(deps, target, question));
  };
  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === "Enter" && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      ask();
    }
  };

  let body;
  if (ready && !user) {
    body = (
      <>
        <p className="pt-line">{ASK_SIGNED_OUT}</p>
        <div>
          <button type="button" className="tk-primary" onClick={askToSignIn}>
            Sign in
          </button>
        </div>
      </>
    );
  } else {
    const busy = running !== null;
    body = (
      <>
        <p className="pt-line">{ASK_INTRO}</p>
        <button type="button" className="tk-primary" disabled={busy || !online} aria-busy={running === "summary"} onClick={summarise}>
          {running === "summary" && <Spinner />}
          <span>{running === "summary" ? "Summarising…" : "Summarise"}</span>
        </button>
        <textarea
          className="pt-input ask-question"
          rows={2}
          aria-label="Question"
          placeholder={ASK_PLACEHOLDER}
          value={question}
          onChange={(event) => setQuestion(cutQuestion(event.target.value))}
          onKeyDown={onKeyDown}
        />
        <button type="button" className="tk-primary" disabled={busy || !online || blank} aria-busy={running === "ask"} onClick={ask}>
          {running === "ask" && <Spinner />}
          <span>{running === "ask" ? "Thinking…" : "Ask"}</span>
        </button>
        {!online && <Note kind="warn">{ASK_OFFLINE}</Note>}
        {error && <Note kind="error">{error}</Note>}
        {result && <AskAnswer result={result} showPage={showPage} />}
      </>
    );
  }

  return (
    <DockShell title="Ask this PDF" onClose={onClose}>
      {body}
    </DockShell>
  );
}

function AskAnswer({ result, showPage }: { result: AskResult; showPage: (page: number) => void }) {
  return (
    <section className="ask-result" aria-label="Answer">
      {result.found ? <p className="ask-result__text">{result.text}</p> : <Note kind="warn">{NOT_FOUND}</Note>}
      {result.cites.length > 0 && (
        <>
          <p className="ask-result__sources">Sources</p>
          <div className="pt-row ask-result__cites">
            {result.cites.map((page) => (
              <button key={page} type="button" className="tk-secondary" title={`Go to page ${page + 1}`} onClick={() => showPage(page)}>
                Page {page + 1}
              </button>
            ))}
          </div>
        </>
      )}
    </section>
  );
}
