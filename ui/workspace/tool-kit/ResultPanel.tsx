import { fileNameOf, openWithDefaultApp, revealInFolder } from "../../host";

export interface ResultPanelProps {
  /** Where the tool saved its result. */
  path: string;
  /** A line under the name; "Saved to your computer" when none is given. */
  note?: string;
  onReset: () => void;
}

function reportFailure(what: string) {
  return (error: unknown) => console.error(`[handled error] ${what}`, error);
}

/** Shown after a tool saved a file: the name, and ways to open it, find it or start over. */
export function ResultPanel({ path, note, onReset }: ResultPanelProps) {
  return (
    <div className="tk-result">
      <span className="tk-result__check" aria-hidden="true">
        ✓
      </span>
      <div className="tk-result__name" role="status">
        <span className="tk-visually-hidden">Done. </span>
        {fileNameOf(path)}
      </div>
      <div className="tk-result__note">{note ?? "Saved to your computer"}</div>
      <div className="tk-result__actions">
        <button type="button" className="tk-secondary" onClick={() => openWithDefaultApp(path).catch(reportFailure("could not open the result"))}>
          Open
        </button>
        <button type="button" className="tk-secondary" onClick={() => revealInFolder(path).catch(reportFailure("could not show the result in its folder"))}>
          Show in folder
        </button>
        <button type="button" className="tk-secondary" onClick={onReset}>
          Run again
        </button>
      </div>
    </div>
  );
}
