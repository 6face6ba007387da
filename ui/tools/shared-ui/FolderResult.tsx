import { openFolder } from "../../host";
import { Note } from "../../workspace/tool-kit";
import "./page-tools.css";

export interface FolderResultProps {
  /** The success sentence: "Saved 3 PDFs." */
  text: string;
  folder: string;
  againLabel: string;
  onAgain: () => void;
}

function showFolder(folder: string): void {
  // Nothing the user could act on if the desktop cannot show it; the console keeps the reason.
  openFolder(folder).catch((caught: unknown) => console.error("[handled error] could not open the folder", caught));
}

/** After a run that wrote files into a folder: how many, a way to see them, and a way back. */
export function FolderResult({ text, folder, againLabel, onAgain }: FolderResultProps) {
  return (
    <div className="pt-result">
      <Note kind="ok">{text}</Note>
      <div className="pt-row">
        <button type="button" className="tk-secondary" onClick={() => showFolder(folder)}>
          Show in folder
        </button>
        <button type="button" className="tk-secondary" onClick={onAgain}>
          {againLabel}
        </button>
      </div>
    </div>
  );
}
