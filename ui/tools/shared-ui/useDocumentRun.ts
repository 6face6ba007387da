import { useCallback, useEffect, useRef, useState } from "react";
import { pdfFile } from "../../host";
import { unchangedNotice, useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { APPLY_FALLBACK } from "./texts";

/** A tool's work on the open document: the document as a file object and as bytes in, new bytes out. */
export type DocumentWork = (file: File, bytes: Uint8Array) => Promise<Uint8Array>;

export interface DocumentRun {
  busy: boolean;
  /** The sentence of the last failed run, or null. */
  error: string | null;
  run(work: DocumentWork): Promise<void>;
}

/**
 * Runs work on the document that is active when the run starts and hands the result to
 * `replace`, which keeps the old bytes for undo. A failure leaves the document as it was
 * and becomes the error sentence: the tool's fallback unless the error speaks for itself.
 * The result still lands in its own document when the dock was closed meanwhile; a failure
 * is then told over the workspace, as long as that document is still open. `replace` raises
 * when the result cannot be loaded, so such a run fails like any other.
 */
export function useDocumentRun(): DocumentRun {
  const { doc, replace, report } = useDocument();
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const latest = useRef({ doc, replace, report });
  latest.current = { doc, replace, report };
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const run = useCallback(async (work: DocumentWork) => {
    const { doc: target, replace: install } = latest.current;
    if (!target) return;
    setBusy(true);
    setError(null);
    let message: string | null = null;
    try {
      const bytes = await work(pdfFile(target.bytes, target.name), target.bytes);
      await install(bytes);
    } catch (caught) {
      message = errorText(caught, APPLY_FALLBACK);
    }
    if (!mounted.current) {
      if (message !== null) latest.current.report(unchangedNotice(message, target.name), target.id);
      return;
    }
    setBusy(false);
    setError(message);
  }, []);

  return { busy, error, run };
}
