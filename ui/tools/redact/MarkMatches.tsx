import { useId, useState } from "react";
import { errorText } from "../../workspace/errors";
import { Note, Spinner, useBusy, type NoteKind } from "../../workspace/tool-kit";

export const SEARCH_FALLBACK = "Could not search the document.";

/** What marking reported, as shown under the button. */
export function markedText(count: number): string {
  return count === 0 ? "No matches found." : `Marked ${count} match${count === 1 ? "" : "es"}.`;
}

export interface MarkMatchesProps {
  /** Boxes every match of the term; gives how many boxes were added. */
  onMark: (term: string) => Promise<number>;
  disabled?: boolean;
}

/** A search field whose every match becomes a redaction box, for review before applying. */
export function MarkMatches({ onMark, disabled = false }: MarkMatchesProps) {
  const id = useId();
  const [term, setTerm] = useState("");
  const [busy, run] = useBusy();
  const [note, setNote] = useState<{ kind: NoteKind; text: string } | null>(null);
  const blocked = disabled || busy || term.trim() === "";

  const mark = async () => {
    if (blocked) return;
    setNote(null);
    try {
      const count = await run(() => onMark(term));
      setNote({ kind: count === 0 ? "info" : "ok", text: markedText(count) });
    } catch (caught) {
      setNote({ kind: "error", text: errorText(caught, SEARCH_FALLBACK) });
    }
  };

  return (
    <div className="mk-field">
      <label className="mk-field__label" htmlFor={id}>
        Find text to redact
      </label>
      <input
        id={id}
        type="search"
        className="pt-input"
        placeholder="A word, a name or a number"
        value={term}
        disabled={busy}
        onChange={(event) => setTerm(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") void mark();
        }}
      />
      <div className="pt-row">
        <button type="button" className="tk-secondary pt-small" disabled={blocked} aria-busy={busy} onClick={() => void mark()}>
          {busy && <Spinner />}
          <span>Mark all matches</span>
        </button>
      </div>
      {note && <Note kind={note.kind}>{note.text}</Note>}
    </div>
  );
}
