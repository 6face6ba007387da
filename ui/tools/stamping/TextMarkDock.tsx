import { useState } from "react";
import { BusyButton, Field } from "../../workspace/tool-kit";
import { DockShell } from "../shared-ui/DockShell";
import { toolName } from "../shared-ui/toolName";
import { useDocumentRun } from "../shared-ui/useDocumentRun";
import { drawStamp, drawWatermark } from "./draw";

interface TextMark {
  toolId: string;
  field: string;
  button: string;
  draw: (file: File, text: string) => Promise<Uint8Array>;
}

const WATERMARK: TextMark = { toolId: "watermark-pdf", field: "Watermark text", button: "Add watermark", draw: drawWatermark };
const STAMP: TextMark = { toolId: "stamp-pdf", field: "Stamp text", button: "Add stamp", draw: drawStamp };

/** One text field and an apply button that draws the trimmed text on every page. */
function TextMarkDock({ mark, onClose }: { mark: TextMark; onClose: () => void }) {
  const [text, setText] = useState("CONFIDENTIAL");
  const { busy, error, run } = useDocumentRun();
  const trimmed = text.trim();
  return (
    <DockShell title={toolName(mark.toolId)} onClose={onClose} error={error}>
      <Field label={mark.field}>
        <input className="pt-input" type="text" value={text} disabled={busy} onChange={(event) => setText(event.target.value)} />
      </Field>
      <BusyButton label={mark.button} busy={busy} disabled={trimmed === ""} onClick={() => void run((file) => mark.draw(file, trimmed))} />
    </DockShell>
  );
}

export function WatermarkDock({ onClose }: { onClose: () => void }) {
  return <TextMarkDock mark={WATERMARK} onClose={onClose} />;
}

export function StampDock({ onClose }: { onClose: () => void }) {
  return <TextMarkDock mark={STAMP} onClose={onClose} />;
}
