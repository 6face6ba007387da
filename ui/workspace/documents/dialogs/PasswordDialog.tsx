import { useState, type FormEvent } from "react";
import { Modal } from "../../dialogs";
import { PASSWORD_PROMPT, PASSWORD_WRONG } from "../document-texts";

export interface PasswordDialogProps {
  wrong: boolean;
  onSubmit(password: string): Promise<void>;
  onCancel(): void;
}

/** Asks for the password of the file being opened; stays until the open succeeds. */
export function PasswordDialog({ wrong, onSubmit, onCancel }: PasswordDialogProps) {
  const [password, setPassword] = useState("");
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (password === "" || busy) return;
    setBusy(true);
    try {
      await onSubmit(password);
    } finally {
      setBusy(false);
    }
  };

  return (
    <Modal label="Password required" onClose={onCancel} closable={!busy}>
      <form onSubmit={submit}>
        <h2 className="modal-title">Password required</h2>
        <p className={wrong ? "modal-text is-error" : "modal-text"}>{wrong ? PASSWORD_WRONG : PASSWORD_PROMPT}</p>
        <input
          className="modal-field"
          type="password"
          placeholder="Password"
          aria-label="Password"
          autoComplete="off"
          autoFocus
          value={password}
          readOnly={busy}
          onChange={(event) => setPassword(event.target.value)}
        />
        <div className="modal-actions">
          <button type="button" className="modal-button" onClick={onCancel} disabled={busy}>
            Cancel
          </button>
          <button type="submit" className="modal-button is-primary" disabled={password === "" || busy}>
            Open
          </button>
        </div>
      </form>
    </Modal>
  );
}
