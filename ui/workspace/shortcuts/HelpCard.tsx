import { Modal } from "../dialogs";
import { closeHelpCard, useHelpCardOpen } from "./help-card-state";
import { HELP_CARD_TITLE, SHORTCUT_GROUPS } from "./shortcut-list";
import "./shortcuts.css";

/** The card of every keyboard shortcut, over the window while it is open. */
export function HelpCard() {
  const open = useHelpCardOpen();
  if (!open) return null;
  return (
    <Modal label={HELP_CARD_TITLE} onClose={closeHelpCard} className="help-card">
      <header className="help-card__header">
        <h2 className="modal-title">{HELP_CARD_TITLE}</h2>
        <button type="button" className="help-card__close" aria-label="Close" title="Close" onClick={closeHelpCard}>
          ×
        </button>
      </header>
      {SHORTCUT_GROUPS.map((group) => (
        <section key={group.title} className="help-card__group" aria-label={group.title}>
          <h3 className="help-card__group-title">{group.title}</h3>
          <dl className="help-card__rows">
            {group.rows.map((row) => (
              <div key={row.keys} className="help-card__row">
                <dt>
                  <kbd>{row.keys}</kbd>
                </dt>
                <dd>{row.action}</dd>
              </div>
            ))}
          </dl>
        </section>
      ))}
    </Modal>
  );
}
