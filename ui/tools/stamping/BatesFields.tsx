import { Field, Note } from "../../workspace/tool-kit";
import { NumberField } from "../shared-ui/NumberField";
import { MAX_BATES_DIGITS, MIN_BATES_DIGITS, parseDigitsField, parseStartField, type BatesOptions } from "./bates";
import type { BatesNotes } from "./batesNotes";

export interface BatesFieldsProps {
  options: BatesOptions;
  onChange: (options: BatesOptions) => void;
  disabled?: boolean;
}

/** Prefix, digits and start: the Bates controls of the dock and of the batch page. */
export function BatesFields({ options, onChange, disabled }: BatesFieldsProps) {
  return (
    <>
      <Field label="Prefix (optional)">
        <input
          className="pt-input"
          type="text"
          placeholder="e.g. ABC"
          value={options.prefix}
          disabled={disabled}
          onChange={(event) => onChange({ ...options, prefix: event.target.value })}
        />
      </Field>
      <Field label="Digits">
        <NumberField
          value={options.digits}
          parse={parseDigitsField}
          min={MIN_BATES_DIGITS}
          max={MAX_BATES_DIGITS}
          disabled={disabled}
          onChange={(digits) => onChange({ ...options, digits })}
        />
      </Field>
      <Field label="Start at">
        <NumberField value={options.start} parse={parseStartField} min={0} disabled={disabled} onChange={(start) => onChange({ ...options, start })} />
      </Field>
    </>
  );
}

/** The information note with the numbers in bold, and the digits warning when the run outgrows them. */
export function BatesNoteView({ notes }: { notes: BatesNotes }) {
  return (
    <>
      <Note kind="info">
        {notes.info.map((part, index) => (part.bold ? <strong key={index}>{part.text}</strong> : <span key={index}>{part.text}</span>))}
      </Note>
      {notes.warning && <Note kind="warn">{notes.warning}</Note>}
    </>
  );
}
