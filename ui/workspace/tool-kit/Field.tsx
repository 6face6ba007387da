import type { ReactNode } from "react";

/** A labelled row: the label above whatever control is given. */
export function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <label className="tk-field">
      <span className="tk-field__label">{label}</span>
      {children}
    </label>
  );
}
