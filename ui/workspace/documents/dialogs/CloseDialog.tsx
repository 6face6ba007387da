import { useState } from "react";
import { Modal } from "../../dialogs";
import { errorText } from "../../errors";
import { SAVE_FALLBACK, closeQuestion } from "../document-texts";

export interface CloseDialogProps {
  /** The name of the document being closed; nothing when it is no longer open. */
  name: string | null;
  onCancel(): void;
  onSave(): Promise<string | null>;
  onDiscard(): void;
}

/** Asks before a document with unsaved changes is closed. */
export function CloseDialog({ name, onCancel, onSave, onDiscard }: CloseDialogProps) {
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);

  const saveThenClose = async () => {
    setBusy(true);
    setFailure(null);
    try {
      // A cancelled save dialog leaves this dialog up, as it was.
      if ((await onSave()) !== null) onDiscard();
    } catch (error) {
      setFailure(errorText(error, SAVE_FALLBACK));
    } finally {
      setBusy(false);
    }
  };

  return (
    <Modal label="Unsaved changes" onClose={onCancel} closable={!busy}>
      <h2 className="modal-title">Unsaved changes</h2>
      <p className="modal-text">{closeQuestion(name)}</p>
      {failure && (
        <p className="modal-text is-error" role="alert">
          {failure}
        </p>
      )}
      <div className="modal-actions">
        <button type="button" className="modal-button" onClick={onCancel} disabled={busy}>
          Cancel
        </button>
        <button type="button" className="modal-button" onClick={() => void saveThenClose()} disabled={busy}>
          Save as…
        </button>
        <button type="button" className="modal-button is-danger" onClick={onDiscard} disabled={busy}>
          Discard &amp; close
        </button>
      </div>
    </Modal>
  );
}
