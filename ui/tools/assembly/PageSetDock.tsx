import { useState } from "react";
import { useDocument } from "../../workspace/documents";
import { BusyButton, Field } from "../../workspace/tool-kit";
import { DockShell } from "../shared-ui/DockShell";
import { toolName } from "../shared-ui/toolName";
import { useDocumentRun } from "../shared-ui/useDocumentRun";
import { usePageCount } from "../shared-ui/usePageCount";
import { copyPagesByIndex } from "./operations";
import { initialPagesText, pagesLabel, planPageSet, type PageSetMode } from "./pageSetDockState";

const TOOL_OF_MODE: Record<PageSetMode, string> = { extract: "extract-pages", delete: "delete-pages" };

/** Keeps the chosen pages (extract) or all the others (delete), always in document order. */
function PageSetDock({ mode, onClose }: { mode: PageSetMode; onClose: () => void }) {
  const { doc } = useDocument();
  const [text, setText] = useState("");
  const pageCount = usePageCount(doc?.bytes ?? null, (count) => setText(initialPagesText(mode, count)));
  const { busy, error, run } = useDocumentRun();
  const plan = planPageSet(mode, pageCount, text);

  return (
    <DockShell title={toolName(TOOL_OF_MODE[mode])} onClose={onClose} error={error}>
      <Field label={pagesLabel(pageCount)}>
        <input
          className="pt-input"
          type="text"
          placeholder="e.g. 1-3, 5, 8-10"
          value={text}
          disabled={busy}
          onChange={(event) => setText(event.target.value)}
        />
      </Field>
      {plan.preview && <p className="pt-line">{plan.preview}</p>}
      <BusyButton
        label={plan.button}
        busy={busy}
        disabled={plan.disabled}
        onClick={() => void run((file) => copyPagesByIndex(file, plan.result))}
      />
    </DockShell>
  );
}

export function ExtractPagesDock({ onClose }: { onClose: () => void }) {
  return <PageSetDock mode="extract" onClose={onClose} />;
}

export function DeletePagesDock({ onClose }: { onClose: () => void }) {
  return <PageSetDock mode="delete" onClose={onClose} />;
}
