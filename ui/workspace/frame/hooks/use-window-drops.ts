import { useEffect, useRef } from "react";
import { onDragDrop } from "../../../host";
import { firstPdfPath } from "../drops";

/**
 * Opens the first PDF of a drop on the window. Only listens while `enabled`: when a tool shows,
 * its own file picker takes the drops instead.
 */
export function useWindowDrops(enabled: boolean, openPath: (path: string) => Promise<void>): void {
  const open = useRef(openPath);
  open.current = openPath;

  useEffect(() => {
    if (!enabled) return;
    let live = true;
    let unlisten: (() => void) | null = null;
    void onDragDrop((event) => {
      if (event.type !== "drop") return;
      const path = firstPdfPath(event.paths);
      if (path === null) return;
      open.current(path).catch((error: unknown) => console.error("[handled error] could not open a dropped file", error));
    }).then((stop) => {
      if (live) unlisten = stop;
      else stop();
    });
    return () => {
      live = false;
      unlisten?.();
    };
  }, [enabled]);
}
