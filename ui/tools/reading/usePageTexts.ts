import { useEffect, useState } from "react";
import { openPageTexts } from "../../engine";
import { errorText } from "../../workspace/errors";
import { textsOfRevision } from "../../workspace/find/revision-texts";
import { feedPageTexts } from "./pageTextFeed";

export type PageTexts =
  /** `texts`: the pages read so far, in order. */
  | { status: "preparing"; texts: string[] }
  | { status: "ready"; texts: string[] }
  | { status: "failed"; error: string };

const PREPARING: PageTexts = { status: "preparing", texts: [] };
// Often enough to look continuous, seldom enough that redrawing never crowds out input.
const REPORT_INTERVAL_MS = 120;

/**
 * The plain text of every page of these bytes, read again whenever they change; pages show up
 * as they are read. Shares the text find has read for the same revision. A failure becomes
 * the caller's fallback sentence; results for bytes that changed meanwhile are dropped.
 */
export function usePageTexts(bytes: Uint8Array, password: string | null, fallback: string): PageTexts {
  const [state, setState] = useState<{ bytes: Uint8Array; texts: PageTexts }>({ bytes, texts: PREPARING });
  useEffect(() => {
    let live = true;
    setState({ bytes, texts: PREPARING });
    const source = textsOfRevision(bytes, () => openPageTexts(bytes, password ?? undefined));
    feedPageTexts(
      source,
      (feed) => setState({ bytes, texts: { status: feed.done ? "ready" : "preparing", texts: feed.texts } }),
      { intervalMs: REPORT_INTERVAL_MS, now: () => performance.now(), stopped: () => !live },
    ).catch((caught: unknown) => {
      if (live) setState({ bytes, texts: { status: "failed", error: errorText(caught, fallback) } });
    });
    return () => {
      live = false;
    };
    // The password belongs to the document, whose bytes name the revision.
  }, [bytes, fallback]);
  return state.bytes === bytes ? state.texts : PREPARING;
}
