import { useState } from "react";
import { useDocument } from "../../workspace/documents";
import { BusyButton, Note, SegmentedControl } from "../../workspace/tool-kit";
import { browserPictureCodec } from "../pictures/browserCanvas";
import { ControlGroup } from "../shared-ui/ControlGroup";
import { DockShell } from "../shared-ui/DockShell";
import { toolName } from "../shared-ui/toolName";
import { useDocumentRun } from "../shared-ui/useDocumentRun";
import { LEVEL_OPTIONS, type CompressLevel } from "./presets";
import { runCompress } from "./runCompress";
import { sizeNote } from "./sizeNote";

interface Outcome {
  before: number;
  result: Uint8Array;
}

/**
 * The compression level and the button. After a run the dock stays open and tells the sizes,
 * for as long as the document holds the result (undo hides the note).
 */
export function CompressDock({ onClose }: { onClose: () => void }) {
  const { doc } = useDocument();
  const [level, setLevel] = useState<CompressLevel>("light");
  const [outcome, setOutcome] = useState<Outcome | null>(null);
  const { busy, error, run } = useDocumentRun();
  const shown = outcome && doc?.bytes === outcome.result ? sizeNote(outcome.before, outcome.result.length) : null;

  const compress = () =>
    void run(async (_file, bytes) => {
      setOutcome(null);
      const result = await runCompress(bytes, level, browserPictureCodec);
      setOutcome({ before: bytes.length, result });
      return result;
    });

  return (
    <DockShell title={toolName("compress-pdf")} onClose={onClose} error={error}>
      <ControlGroup label="Compression">
        <SegmentedControl value={level} options={LEVEL_OPTIONS} onChange={setLevel} />
      </ControlGroup>
      <p className="pt-fine">
        {level === "keep-text"
          ? "Keeps text, links, forms and bookmarks; shrinks only large pictures."
          : "Turns every page into a picture: text can no longer be selected or found."}
      </p>
      <BusyButton label="Compress" busy={busy} onClick={compress} />
      {shown && <Note kind={shown.kind}>{shown.text}</Note>}
    </DockShell>
  );
}
