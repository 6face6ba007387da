import { Field, SegmentedControl } from "../../workspace/tool-kit";
import { ControlGroup } from "../shared-ui/ControlGroup";
import { BatesFields, BatesNoteView } from "../stamping/BatesFields";
import { batesBatchNotes } from "../stamping/batesNotes";
import { BATCH_OPERATIONS, type BatchOperation, type BatchSettings } from "./batchOperations";

const TURNS = [
  { value: "90", label: "90° right" },
  { value: "180", label: "180°" },
  { value: "270", label: "90° left" },
] as const;

type Turn = (typeof TURNS)[number]["value"];

export interface BatchOptionsProps {
  settings: BatchSettings;
  onChange: (settings: Partial<BatchSettings>) => void;
  /** Page counts of the listed files in list order (undefined while unknown); empty when no file is listed. */
  pageCounts: readonly (number | undefined)[];
  disabled: boolean;
}

/** "Apply to every file" and the options of the chosen operation. */
export function BatchOptions({ settings, onChange, pageCounts, disabled }: BatchOptionsProps) {
  const { operation } = settings;
  return (
    <>
      <Field label="Apply to every file">
        <select
          className="pt-input"
          value={operation}
          disabled={disabled}
          onChange={(event) => onChange({ operation: event.target.value as BatchOperation })}
        >
          {BATCH_OPERATIONS.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      </Field>
      {operation === "rotate" && (
        <ControlGroup label="Turn">
          <SegmentedControl<Turn>
            value={String(settings.angle) as Turn}
            options={TURNS}
            onChange={(turn) => onChange({ angle: Number(turn) as BatchSettings["angle"] })}
          />
        </ControlGroup>
      )}
      {(operation === "watermark" || operation === "stamp") && (
        <Field label="Text">
          <input className="pt-input" type="text" value={settings.text} disabled={disabled} onChange={(event) => onChange({ text: event.target.value })} />
        </Field>
      )}
      {operation === "bates" && (
        <>
          <BatesFields options={settings.bates} onChange={(bates) => onChange({ bates })} disabled={disabled} />
          {pageCounts.length > 0 && <BatesNoteView notes={batesBatchNotes(settings.bates, pageCounts)} />}
        </>
      )}
    </>
  );
}
