import type { WorkspaceNotice as Notice } from "../../documents";
import "./panels.css";

export interface WorkspaceNoticeProps {
  notice: Notice;
  onDismiss: (id: number) => void;
}

/** A failure shown over the workspace, where the user is, until dismissed. */
export function WorkspaceNotice({ notice, onDismiss }: WorkspaceNoticeProps) {
  return (
    <div className="workspace-notice" role="alert" aria-live="assertive">
      <p className="workspace-notice__text">{notice.text}</p>
      <button
        type="button"
        className="workspace-notice__close"
        title="Dismiss"
        aria-label="Dismiss"
        onClick={() => onDismiss(notice.id)}
      >
        ✕
      </button>
    </div>
  );
}
