import { useState } from "react";
import { loadLicenceNotices } from "../../app/licences";
import { Modal } from "../dialogs";
import { createLicenceText } from "./licences";
import { SETTINGS_TEXT } from "./settings-texts";

// Loaded on the first click and kept for the rest of the session.
const licenceText = createLicenceText(loadLicenceNotices);

/** A button that opens the licence notices of the bundled libraries in a viewer. */
export function LicencesViewer({ label = SETTINGS_TEXT.licensesTitle, className }: { label?: string; className?: string }) {
  const [text, setText] = useState<string | null>(null);
  const [open, setOpen] = useState(false);

  const show = async () => {
    const loaded = await licenceText.get();
    // Nothing opens when the notices could not be loaded; a later click tries again.
    if (loaded === null) return;
    setText(loaded);
    setOpen(true);
  };

  return (
    <>
      <button type="button" className={className} onClick={() => void show()}>
        {label}
      </button>
      {open && (
        <Modal label={SETTINGS_TEXT.licensesTitle} onClose={() => setOpen(false)} className="licences-viewer">
          <header className="licences-viewer__header">
            <h2 className="licences-viewer__title">{SETTINGS_TEXT.licensesTitle}</h2>
            <button type="button" className="licences-viewer__close" aria-label="Close" onClick={() => setOpen(false)}>
              ×
            </button>
          </header>
          <pre className="licences-viewer__body">{text ?? SETTINGS_TEXT.licensesLoading}</pre>
        </Modal>
      )}
    </>
  );
}
