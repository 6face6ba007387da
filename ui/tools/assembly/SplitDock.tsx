import { useState } from "react";
import { pathExists, pickFolder, pdfFile, writeBytes } from "../../host";
import { useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { BusyButton, Field, Note, SegmentedControl, useBusy } from "../../workspace/tool-kit";
import { ControlGroup } from "../shared-ui/ControlGroup";
import { toolName } from "../shared-ui/toolName";
import { DockShell } from "../shared-ui/DockShell";
import { folderSink } from "../shared-ui/folderSink";
import { FolderResult } from "../shared-ui/FolderResult";
import { NumberField } from "../shared-ui/NumberField";
import { usePageCount } from "../shared-ui/usePageCount";
import {
  INITIAL_SPLIT_FORM,
  parsePagesPerFile,
  rangesLabel,
  splitButtonLabel,
  splitDoneText,
  splitPartsOf,
  splitPreview,
  SPLIT_MODES,
  type SplitForm,
} from "./splitDockState";
import { NOTHING_TO_SPLIT, runSplit, SPLIT_FALLBACK } from "./splitRun";

const FINE_PRINT = "Saves the parts to a folder you pick, leaving the open document as it is.";

/** Writes parts of the open document into a folder the user picks; the document itself stays as it is. */
export function SplitDock({ onClose }: { onClose: () => void }) {
  const { doc } = useDocument();
  const [form, setForm] = useState<SplitForm>(INITIAL_SPLIT_FORM);
  const pageCount = usePageCount(doc?.bytes ?? null, (count) => setForm((f) => ({ ...f, rangesText: `1-${count}` })));
  const [busy, runBusy] = useBusy();
  const [error, setError] = useState<string | null>(null);
  const [done, setDone] = useState<{ written: number; folder: string } | null>(null);

  const parts = splitPartsOf(pageCount, form);
  const preview = splitPreview(pageCount, parts.length);

  const split = async () => {
    if (!doc) return;
    if (pageCount === null || parts.length === 0) {
      setError(NOTHING_TO_SPLIT);
      return;
    }
    let folder: string | null;
    try {
      folder = await pickFolder();
    } catch (caught) {
      setError(errorText(caught, SPLIT_FALLBACK));
      return;
    }
    if (folder === null) return;
    const chosen = folder;
    setError(null);
    const outcome = await runBusy(() => runSplit(pdfFile(doc.bytes, doc.name), doc.name, parts, folderSink(chosen, { writeBytes, pathExists })));
    if (outcome.ok) setDone({ written: outcome.written.length, folder: chosen });
    else setError(errorText(outcome.error, SPLIT_FALLBACK));
  };

  return (
    <DockShell title={toolName("split-pdf")} onClose={onClose} footer={<p className="pt-fine">{FINE_PRINT}</p>}>
      {done ? (
        <FolderResult text={splitDoneText(done.written)} folder={done.folder} againLabel="Run again" onAgain={() => setDone(null)} />
      ) : (
        <>
          <ControlGroup label="Split by">
            <SegmentedControl value={form.mode} options={SPLIT_MODES} onChange={(mode) => setForm({ ...form, mode })} />
          </ControlGroup>
          {form.mode === "ranges" && (
            <Field label={rangesLabel(pageCount)}>
              <input
                className="pt-input"
                type="text"
                placeholder="e.g. 1-2, 3-5, 6"
                value={form.rangesText}
                disabled={busy}
                onChange={(event) => setForm({ ...form, rangesText: event.target.value })}
              />
            </Field>
          )}
          {form.mode === "every" && (
            <Field label="Pages per file">
              <NumberField
                value={form.pagesPerFile}
                parse={parsePagesPerFile}
                min={1}
                max={pageCount ?? undefined}
                disabled={busy}
                onChange={(pagesPerFile) => setForm({ ...form, pagesPerFile })}
              />
            </Field>
          )}
          {preview && <p className="pt-line">{preview}</p>}
          {error && <Note kind="error">{error}</Note>}
          <BusyButton label={splitButtonLabel(parts.length)} onClick={() => void split()} busy={busy} disabled={parts.length === 0} />
        </>
      )}
    </DockShell>
  );
}

