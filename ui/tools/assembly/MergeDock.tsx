import { useState } from "react";
import { BusyButton, FilePicker } from "../../workspace/tool-kit";
import { DockShell } from "../shared-ui/DockShell";
import { counted } from "../shared-ui/texts";
import { toolName } from "../shared-ui/toolName";
import { useDocumentRun } from "../shared-ui/useDocumentRun";
import { mergePdfs } from "./operations";

/** Appends the chosen PDFs, in the order they were added, after the open document's pages. */
export function MergeDock({ onClose }: { onClose: () => void }) {
  const [files, setFiles] = useState<File[]>([]);
  const { busy, error, run } = useDocumentRun();

  return (
    <DockShell title={toolName("merge-pdf")} onClose={onClose} error={error}>
      <FilePicker label="Add PDFs to append" multiple disabled={busy} onFiles={(added) => setFiles((list) => [...list, ...added])} />
      {files.length > 0 && (
        <>
          <p className="pt-line">{counted(files.length, "file")} will be appended.</p>
          <ol className="pt-file-list">
            {files.map((file, index) => (
              <li key={index}>{file.name}</li>
            ))}
          </ol>
        </>
      )}
      <BusyButton
        label="Merge into document"
        busy={busy}
        disabled={files.length === 0}
        onClick={() => void run((file) => mergePdfs([file, ...files]))}
      />
    </DockShell>
  );
}
