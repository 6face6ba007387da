import "./panels.css";

export interface PasswordPanelProps {
  onClose: () => void;
  onUnlock: () => void;
}

/** Why a tool did not run on a document opened with a password, and the way out. */
export function PasswordPanel({ onClose, onUnlock }: PasswordPanelProps) {
  return (
    <aside className="rail-panel" aria-label="Password-protected">
      <header className="rail-panel__header">
        <h2 className="rail-panel__title">Password-protected</h2>
        <button type="button" className="rail-panel__close" title="Close" aria-label="Close" onClick={onClose}>
          ✕
        </button>
      </header>
      <div className="rail-panel__body">
        <p>This PDF is protected, so its contents are encrypted. Remove the password to edit or convert it.</p>
        <button type="button" className="rail-panel__primary" onClick={onUnlock}>
          Unlock PDF
        </button>
        <p className="rail-panel__note">The password you used to open it is filled in for you.</p>
      </div>
    </aside>
  );
}
