import { useState } from "react";
import { useDocument } from "../../workspace/documents";
import { BusyButton } from "../../workspace/tool-kit";
import { DockShell } from "../shared-ui/DockShell";
import { toolName } from "../shared-ui/toolName";
import { useDocumentRun } from "../shared-ui/useDocumentRun";
import type { BatesOptions } from "./bates";
import { BatesFields, BatesNoteView } from "./BatesFields";
import { batesDockNotes } from "./batesNotes";
import { drawBatesNumbers } from "./draw";

const INITIAL: BatesOptions = { prefix: "", digits: 6, start: 1 };

/** Numbers every page of the open document; the preview counts the pages the viewer measured. */
export function BatesDock({ onClose }: { onClose: () => void }) {
  const { doc } = useDocument();
  const [options, setOptions] = useState<BatesOptions>(INITIAL);
  const { busy, error, run } = useDocumentRun();
  const pageCount = doc?.renderer.meta.length ?? 0;

  const apply = () =>
    run(async (file) => (await drawBatesNumbers(file, { ...options, prefix: options.prefix.trim() })).bytes);

  return (
    <DockShell title={toolName("bates-numbering")} onClose={onClose} error={error}>
      <BatesFields options={options} onChange={setOptions} disabled={busy} />
      <BatesNoteView notes={batesDockNotes(options, pageCount)} />
      <BusyButton label="Add Bates numbers" busy={busy} onClick={() => void apply()} />
    </DockShell>
  );
}
