import { DockShell } from "../shared-ui/DockShell";
import { BusyButton, Note, SegmentedControl, Spinner } from "../../workspace/tool-kit";
import type { LayoutState } from "./useEditLayout";
import {
  KEEPS_LOOK,
  LENGTH_HINT,
  READING_TEXT,
  RETYPE_OFFLINE,
  RETYPE_SIGNED_OUT,
  RETYPE_STEPS,
  SCAN_NOTE,
  saveLabel,
  UNDERNEATH_NOTE,
} from "./retypeTexts";

type EditHalf = "markup" | "retype";
const EDIT_HALVES = [
  { value: "markup" as EditHalf, label: "Add & mark up" },
  { value: "retype" as EditHalf, label: "Retype text" },
];

export const PROTECTED_NOTE = "This PDF is protected, so its contents are encrypted. Remove the password to edit or convert it.";

export interface RetypeDockProps {
  signedIn: boolean;
  ready: boolean;
  online: boolean;
  encrypted: boolean;
  layout: LayoutState;
  changed: number;
  saving: boolean;
  error: string | null;
  onSave: () => void;
  onClose: () => void;
  onMarkup: () => void;
  onSignIn: () => void;
}

/** The "Retype text" half of the Edit PDF dock. */
export function RetypeDock(props: RetypeDockProps) {
  const { signedIn, ready, online, encrypted, layout, changed, saving, error, onSave, onClose, onMarkup, onSignIn } = props;
  let body;
  if (encrypted) {
    body = <Note kind="warn">{PROTECTED_NOTE}</Note>;
  } else if (ready && !signedIn) {
    body = (
      <>
        <p className="pt-line">{RETYPE_SIGNED_OUT}</p>
        <div>
          <button type="button" className="tk-primary" onClick={onSignIn}>
            Sign in
          </button>
        </div>
      </>
    );
  } else if (!online) {
    body = <Note kind="error">{RETYPE_OFFLINE}</Note>;
  } else if (layout.status === "loading" || layout.status === "idle") {
    body = (
      <p className="pt-line" role="status">
        <Spinner />
        {READING_TEXT}
      </p>
    );
  } else if (layout.status === "scan") {
    body = <Note kind="info">{SCAN_NOTE}</Note>;
  } else if (layout.status === "error") {
    body = <Note kind="error">{layout.text}</Note>;
  } else {
    body = (
      <>
        <ol className="rt-steps">
          {RETYPE_STEPS.map((step) => (
            <li key={step}>{step}</li>
          ))}
        </ol>
        <p className="pt-line">{KEEPS_LOOK}</p>
      </>
    );
  }
  const editing = !encrypted && signedIn && online && layout.status === "ready";
  return (
    <DockShell
      title="Edit PDF"
      onClose={onClose}
      error={error}
      footer={
        editing ? (
          <>
            <BusyButton label={saveLabel(changed)} onClick={onSave} busy={saving} disabled={changed === 0} />
            <p className="pt-fine">{LENGTH_HINT}</p>
            <p className="pt-fine">{UNDERNEATH_NOTE}</p>
          </>
        ) : undefined
      }
    >
      <div className="mk-field">
        <span className="mk-field__label">What to edit</span>
        <SegmentedControl label="What to edit" value={"retype" as EditHalf} options={EDIT_HALVES} onChange={(half) => half === "markup" && onMarkup()} />
      </div>
      {body}
    </DockShell>
  );
}
