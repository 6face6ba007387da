import { useEffect, useState } from "react";
import { pdfFile } from "../../host";
import { useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { BusyButton, Note, useBusy } from "../../workspace/tool-kit";
import { applyFormEntries, FILL_FORM_FALLBACK } from "./applyForm";
import { readFormEntries, READ_FORM_FALLBACK, type FormFieldEntry } from "./formEntries";
import { FormFieldControl } from "./FormFieldControl";
import { fieldLabel, NO_FIELDS_NOTICE, withChecked, withValue } from "./formPaneState";
import "../shared-ui/page-tools.css";
import "./form-view.css";

type Reading = { status: "reading" } | { status: "read"; entries: FormFieldEntry[] } | { status: "failed" };

/** The fill form pane: the form's fields as ordinary inputs, written back into the document in one step. */
export function FormView({ onExit }: { onExit: () => void }) {
  const { doc, replace } = useDocument();
  const [reading, setReading] = useState<Reading>({ status: "reading" });
  const [error, setError] = useState<string | null>(null);
  const [applying, runApplying] = useBusy();
  const bytes = doc?.bytes ?? null;

  // The fields are read again whenever the bytes change, also by undo or another tool.
  useEffect(() => {
    if (!bytes) return;
    let live = true;
    setReading({ status: "reading" });
    setError(null);
    readFormEntries(bytes).then(
      (entries) => {
        if (live) setReading({ status: "read", entries });
      },
      (caught: unknown) => {
        if (!live) return;
        setReading({ status: "failed" });
        setError(errorText(caught, READ_FORM_FALLBACK));
      },
    );
    return () => {
      live = false;
    };
  }, [bytes]);

  if (!doc) return null;
  const entries = reading.status === "read" ? reading.entries : null;
  const edit = (next: FormFieldEntry[]) => setReading({ status: "read", entries: next });

  const apply = async () => {
    if (!entries) return;
    setError(null);
    try {
      await runApplying(async () => {
        const filled = await applyFormEntries(pdfFile(doc.bytes, doc.name), entries);
        await replace(filled);
      });
      onExit();
    } catch (caught) {
      setError(errorText(caught, FILL_FORM_FALLBACK));
    }
  };

  return (
    <section className="pt-form" aria-label="Fill form">
      <header className="pt-form__bar">
        <h2 className="pt-form__title">Fill form</h2>
        <button type="button" className="tk-secondary pt-small" onClick={onExit}>
          Cancel
        </button>
      </header>
      <div className="pt-form__scroll">
        {error && <Note kind="error">{error}</Note>}
        {reading.status === "reading" && <p className="pt-form__faint">Reading form…</p>}
        {entries && entries.length === 0 && <p className="pt-form__notice">{NO_FIELDS_NOTICE}</p>}
        {entries && entries.length > 0 && (
          <div className="pt-form__column">
            {entries.map((entry, index) => (
              <FormFieldControl
                key={index}
                entry={entry}
                label={fieldLabel(entry, index)}
                disabled={applying}
                onValue={(value) => edit(withValue(entries, index, value))}
                onChecked={(checked) => edit(withChecked(entries, index, checked))}
              />
            ))}
            <BusyButton label={applying ? "Applying…" : "Fill & save to document"} busy={applying} onClick={() => void apply()} />
          </div>
        )}
      </div>
    </section>
  );
}
