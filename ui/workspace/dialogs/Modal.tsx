import { useRef, type MouseEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { useModalBehaviour } from "./use-modal-behaviour";
import "./dialogs.css";

export interface ModalProps {
  /** The dialog's accessible name. */
  label: string;
  /** Runs on Escape and on a press on the backdrop, when the dialog may be closed. */
  onClose: () => void;
  /** False while the dialog must stay (a busy sign-in): Escape and the backdrop do nothing. */
  closable?: boolean;
  className?: string;
  children: ReactNode;
}

/** A modal dialog over the whole window, with the shared focus and keyboard behaviour. */
export function Modal({ label, onClose, closable = true, className, children }: ModalProps) {
  const dialogRef = useRef<HTMLDivElement>(null);
  useModalBehaviour(dialogRef, onClose, closable);

  const onBackdropMouseDown = (event: MouseEvent<HTMLDivElement>) => {
    if (event.target !== event.currentTarget) return;
    // A press on the backdrop must not take focus out of a dialog that stays.
    event.preventDefault();
    if (closable) onClose();
  };

  return createPortal(
    <div className="modal-backdrop" role="presentation" onMouseDown={onBackdropMouseDown}>
      <div
        ref={dialogRef}
        className={className ? `modal-dialog ${className}` : "modal-dialog"}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        tabIndex={-1}
      >
        {children}
      </div>
    </div>,
    document.body,
  );
}
