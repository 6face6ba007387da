import { useId, type ReactNode } from "react";

/**
 * A titled row of buttons. Unlike a field's label element, clicking the title does not
 * press the first button.
 */
export function ControlGroup({ label, children }: { label: string; children: ReactNode }) {
  const id = useId();
  return (
    <div className="tk-field" role="group" aria-labelledby={id}>
      <span id={id} className="tk-field__label">
        {label}
      </span>
      {children}
    </div>
  );
}
