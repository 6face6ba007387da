import { Spinner } from "./Spinner";

export interface BusyButtonProps {
  label: string;
  onClick: () => void;
  /** A job runs: a spinner before the label, and the button cannot be pressed. */
  busy?: boolean;
  disabled?: boolean;
}

/** The primary button of a tool page or dock (also the dock's "apply" button). */
export function BusyButton({ label, onClick, busy = false, disabled = false }: BusyButtonProps) {
  return (
    <button type="button" className="tk-primary" onClick={onClick} disabled={busy || disabled} aria-busy={busy}>
      {busy && <Spinner />}
      <span>{label}</span>
    </button>
  );
}
