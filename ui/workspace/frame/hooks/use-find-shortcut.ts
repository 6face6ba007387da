import { useEffect, useRef } from "react";
import { isFindShortcut } from "../shortcuts";

/**
 * Ctrl+F (Cmd+F) anywhere in the window opens the find bar when `allowed`; the web view's own
 * find never shows.
 */
export function useFindShortcut(allowed: boolean, openFind: () => void): void {
  const latest = useRef({ allowed, openFind });
  latest.current = { allowed, openFind };

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!isFindShortcut(event)) return;
      event.preventDefault();
      if (latest.current.allowed) latest.current.openFind();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
}
