import { useEffect, useState } from "react";
import "./page-tools.css";

export interface NumberFieldProps {
  /** The stored value. */
  value: number;
  /** Turns what was typed into the value to store (clamping, and the value of an emptied field). */
  parse: (typed: string) => number;
  onChange: (value: number) => void;
  min?: number;
  max?: number;
  disabled?: boolean;
}

/**
 * A number input that stores each keystroke's parsed value but keeps showing what was
 * typed, so the user can empty the field and type a new number; on leaving the field it
 * shows the stored value.
 */
export function NumberField({ value, parse, onChange, min, max, disabled }: NumberFieldProps) {
  const [text, setText] = useState(String(value));
  const [editing, setEditing] = useState(false);
  useEffect(() => {
    if (!editing) setText(String(value));
  }, [value, editing]);
  return (
    <input
      className="pt-input"
      type="number"
      inputMode="numeric"
      min={min}
      max={max}
      value={text}
      disabled={disabled}
      onFocus={() => setEditing(true)}
      onBlur={() => setEditing(false)}
      onChange={(event) => {
        setText(event.target.value);
        onChange(parse(event.target.value));
      }}
    />
  );
}
