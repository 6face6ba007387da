import { Modal } from "../dialogs";
import { webLinkQuestion, WEB_LINK_TITLE } from "./viewer-texts";

export interface WebLinkDialogProps {
  url: string;
  onCancel(): void;
  onOpen(): void;
}

/** A link on a page asks before it leaves for the browser, naming where it goes. */
export function WebLinkDialog({ url, onCancel, onOpen }: WebLinkDialogProps) {
  return (
    <Modal label={WEB_LINK_TITLE} onClose={onCancel}>
      <h2 className="modal-title">{WEB_LINK_TITLE}</h2>
      <p className="modal-text web-link-question">{webLinkQuestion(url)}</p>
      <div className="modal-actions">
        <button type="button" className="modal-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="modal-button is-primary" onClick={onOpen} autoFocus>
          Open link
        </button>
      </div>
    </Modal>
  );
}
