import { Modal } from "../../dialogs";
import { quitQuestion } from "../document-texts";

export interface QuitDialogProps {
  dirtyCount: number;
  onKeepWorking(): void;
  onQuit(): void;
}

/** Asks before the window closes over documents with unsaved changes. */
export function QuitDialog({ dirtyCount, onKeepWorking, onQuit }: QuitDialogProps) {
  return (
    <Modal label="Unsaved changes" onClose={onKeepWorking}>
      <h2 className="modal-title">Unsaved changes</h2>
      <p className="modal-text">{quitQuestion(dirtyCount)}</p>
      <div className="modal-actions">
        <button type="button" className="modal-button" onClick={onKeepWorking}>
          Keep working
        </button>
        <button type="button" className="modal-button is-danger" onClick={onQuit}>
          Quit anyway
        </button>
      </div>
    </Modal>
  );
}
