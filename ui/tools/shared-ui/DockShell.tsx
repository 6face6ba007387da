import type { ReactNode } from "react";
import { Note } from "../../workspace/tool-kit";
import "./page-tools.css";

export interface DockShellProps {
  title: string;
  onClose: () => void;
  /** The last run's failure, shown above the body. */
  error?: string | null;
  children: ReactNode;
  /** Shown under the scrolling body: fine print, or a workspace's save button. */
  footer?: ReactNode;
}

/** The side panel every page tool shares: its name, a close button, the last error and its controls. */
export function DockShell({ title, onClose, error = null, children, footer }: DockShellProps) {
  return (
    <aside className="pt-dock" aria-label={title}>
      <header className="pt-dock__header">
        <h2 className="pt-dock__title">{title}</h2>
        <button type="button" className="pt-dock__close" title="Close" aria-label="Close" onClick={onClose}>
          ✕
        </button>
      </header>
      <div className="pt-dock__body">
        {error && <Note kind="error">{error}</Note>}
        {children}
      </div>
      {footer && <div className="pt-dock__footer">{footer}</div>}
    </aside>
  );
}
