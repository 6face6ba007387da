import { useEffect, useRef, useState } from "react";
import { onDragDrop, pickFiles, readFileAsFile, type PickFilter } from "../../host";
import { defaultPickerHint, keptDropPaths } from "./pick-filter";

export interface FilePickerProps {
  onFiles: (files: File[]) => void;
  multiple?: boolean;
  filter?: PickFilter;
  label?: string;
  hint?: string;
  disabled?: boolean;
}

/** Reads every path or none: one file that cannot be read drops the whole batch. */
async function readAll(paths: readonly string[]): Promise<File[] | null> {
  try {
    return await Promise.all(paths.map((path) => readFileAsFile(path)));
  } catch {
    return null;
  }
}

/**
 * A large button that asks the host for files, and a drop area for files dragged onto the
 * window while it is shown. Files that cannot be read are dropped without a word.
 */
export function FilePicker({ onFiles, multiple = false, filter = "pdf", label = "Choose a file", hint, disabled = false }: FilePickerProps) {
  const [target, setTarget] = useState(false);
  // The latest inputs, for the window-wide drop listener that lives as long as the picker.
  const latest = useRef({ onFiles, multiple, filter, disabled });
  latest.current = { onFiles, multiple, filter, disabled };

  useEffect(() => {
    let live = true;
    let unlisten: (() => void) | null = null;
    void onDragDrop((event) => {
      if (!live) return;
      if (event.type === "enter" || event.type === "over") {
        setTarget(true);
        return;
      }
      setTarget(false);
      const { onFiles: hand, multiple: many, filter: accepted, disabled: off } = latest.current;
      if (event.type !== "drop" || off) return;
      const paths = keptDropPaths(event.paths, accepted, many);
      if (paths.length === 0) return;
      void readAll(paths).then((files) => {
        if (live && files && files.length > 0) hand(files);
      });
    }).then((stop) => {
      if (live) unlisten = stop;
      else stop();
    });
    return () => {
      live = false;
      unlisten?.();
    };
  }, []);

  const choose = async () => {
    let files: File[];
    try {
      files = await pickFiles({ filter, multiple });
    } catch (error) {
      console.error("[handled error] could not read the chosen files", error);
      return;
    }
    if (files.length > 0) latest.current.onFiles(files);
  };

  return (
    <button
      type="button"
      className={target ? "tk-picker is-target" : "tk-picker"}
      onClick={() => void choose()}
      disabled={disabled}
    >
      <span className="tk-picker__plus" aria-hidden="true">
        ＋
      </span>
      <span className="tk-picker__label">{label}</span>
      <span className="tk-picker__hint">{hint ?? defaultPickerHint(multiple)}</span>
    </button>
  );
}
