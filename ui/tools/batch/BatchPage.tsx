import { useReducer, useRef } from "react";
import { pathExists, pickFolder, writeBytes } from "../../host";
import { errorText } from "../../workspace/errors";
import { BusyButton, FilePicker, Note } from "../../workspace/tool-kit";
import { pageCountOf } from "../assembly/operations";
import { folderSink } from "../shared-ui/folderSink";
import { FolderResult } from "../shared-ui/FolderResult";
import { BatchOptions } from "./BatchOptions";
import {
  batchPageReducer,
  INITIAL_BATCH_PAGE,
  listedCounts,
  processedText,
  progressText,
  runButtonLabel,
  selectedText,
  type BatchEntry,
} from "./batchPageState";
import { BATCH_FALLBACK, NO_FILES, runBatch } from "./runBatch";
import "./batch-page.css";

/** Applies one operation to many PDFs and writes one new file per input into a folder the user picks. */
export function BatchPage() {
  const [state, dispatch] = useReducer(batchPageReducer, INITIAL_BATCH_PAGE);
  const nextKey = useRef(0);
  const { entries, settings, busy, progress, error, result } = state;

  const add = (files: File[]) => {
    const added: BatchEntry[] = files.map((file) => ({ key: nextKey.current++, file }));
    dispatch({ type: "add", entries: added });
    // Read concurrently; each count fills in as it arrives.
    for (const entry of added) {
      pageCountOf(entry.file).then(
        (count) => dispatch({ type: "counted", key: entry.key, count }),
        () => undefined,
      );
    }
  };

  const run = async () => {
    if (entries.length === 0) {
      dispatch({ type: "error", message: NO_FILES });
      return;
    }
    dispatch({ type: "error", message: null });
    let folder: string | null;
    try {
      folder = await pickFolder();
    } catch (caught) {
      dispatch({ type: "error", message: errorText(caught, BATCH_FALLBACK) });
      return;
    }
    if (folder === null) return;
    const chosen = folder;
    const files = entries.map((entry) => ({ name: entry.file.name, bytes: entry.file }));
    dispatch({ type: "run-started", total: files.length });
    const outcome = await runBatch(files, settings, {
      ...folderSink(chosen, { writeBytes, pathExists }),
      onProgress: (done, total) => dispatch({ type: "progress", done, total }),
    });
    if (outcome.ok) dispatch({ type: "run-finished", processed: outcome.written.length, folder: chosen });
    else dispatch({ type: "run-failed", message: errorText(outcome.error, BATCH_FALLBACK) });
  };

  if (result) {
    return (
      <div className="pt-batch">
        <FolderResult text={processedText(result.processed)} folder={result.folder} againLabel="Start over" onAgain={() => dispatch({ type: "start-over" })} />
      </div>
    );
  }

  return (
    <div className="pt-batch">
      <FilePicker label="Add PDFs" multiple disabled={busy} onFiles={add} />
      {entries.length > 0 && (
        <div className="pt-batch__files">
          <div className="pt-row">
            <span className="pt-line">{selectedText(entries.length)}</span>
            <button type="button" className="tk-secondary pt-small" disabled={busy} onClick={() => dispatch({ type: "clear" })}>
              Clear
            </button>
          </div>
          <ol className="pt-file-list">
            {entries.map((entry) => (
              <li key={entry.key}>{entry.file.name}</li>
            ))}
          </ol>
        </div>
      )}
      <BatchOptions
        settings={settings}
        onChange={(changed) => dispatch({ type: "settings", settings: changed })}
        pageCounts={listedCounts(state)}
        disabled={busy}
      />
      {error && <Note kind="error">{error}</Note>}
      {progress && <p className="pt-line" role="status">{progressText(progress.done, progress.total)}</p>}
      <BusyButton label={runButtonLabel(entries.length, busy)} busy={busy} disabled={entries.length === 0} onClick={() => void run()} />
    </div>
  );
}
