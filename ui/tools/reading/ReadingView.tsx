import { memo } from "react";
import { useDocument } from "../../workspace/documents";
import { Note } from "../../workspace/tool-kit";
import { noTextLine, paragraphsOf } from "./paragraphs";
import { usePageTexts } from "./usePageTexts";
import { useRevealedCount } from "./useRevealedCount";
import "../shared-ui/page-tools.css";
import "./reading.css";

export const EXTRACT_FALLBACK = "Could not extract the text.";

/** One page as paragraphs; drawn again only when its own text changes. */
const PageSection = memo(function PageSection({ index, text }: { index: number; text: string }) {
  const paragraphs = paragraphsOf(text);
  return (
    <section className="rd-page">
      {paragraphs ? paragraphs.map((paragraph, i) => <p key={i}>{paragraph}</p>) : <p className="rd-empty">{noTextLine(index)}</p>}
    </section>
  );
});

/**
 * Reading mode: the document's text in one narrow column instead of the page images. Pages are
 * put on screen a frame's worth at a time as their text arrives, so the pane stays responsive
 * while a long document fills.
 */
export function ReadingView({ onExit }: { onExit: () => void }) {
  const { doc } = useDocument();
  const texts = usePageTexts(doc!.bytes, doc!.password, EXTRACT_FALLBACK);
  const read = texts.status === "failed" ? [] : texts.texts;
  const revealed = useRevealedCount(read, doc!.bytes);
  const shown = read.slice(0, revealed);
  return (
    <section className="rd-pane" aria-label="Reading mode">
      <header className="rd-bar">
        <h2 className="rd-title">Reading mode</h2>
        <button type="button" className="tk-secondary pt-small" onClick={onExit}>
          Done
        </button>
      </header>
      <div className="rd-scroll">
        {texts.status === "failed" ? (
          <Note kind="error">{texts.error}</Note>
        ) : read.length === 0 && texts.status === "preparing" ? (
          <p className="rd-preparing">Preparing…</p>
        ) : (
          <article className="rd-article" aria-busy={texts.status === "preparing" || revealed < read.length}>
            {shown.map((text, index) => (
              <PageSection key={index} index={index} text={text} />
            ))}
          </article>
        )}
      </div>
    </section>
  );
}
