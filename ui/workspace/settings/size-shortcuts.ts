import {
  applyInterfaceScale,
  changeScaleBy,
  DEFAULT_SCALE,
  readScale,
  setInterfaceScale,
  type ScaleDeps,
} from "./interface-size";

export type ScaleShortcut = "larger" | "smaller" | "reset";

export interface ShortcutKey {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
}

/** Ctrl (or Command) with plus, minus or 0; both characters of each key count, shifted or not. */
export function scaleShortcutOf(event: ShortcutKey): ScaleShortcut | null {
  if (!event.ctrlKey && !event.metaKey) return null;
  switch (event.key) {
    case "=":
    case "+":
      return "larger";
    case "-":
    case "_":
      return "smaller";
    case "0":
      return "reset";
    default:
      return null;
  }
}

export function runScaleShortcut(shortcut: ScaleShortcut, deps: ScaleDeps): Promise<void> {
  if (shortcut === "larger") return changeScaleBy(1, deps);
  if (shortcut === "smaller") return changeScaleBy(-1, deps);
  return setInterfaceScale(DEFAULT_SCALE, deps);
}

/** Where key presses arrive: the window. */
export interface KeyTarget {
  addEventListener(type: "keydown", listener: (event: ShortcutKey & { preventDefault(): void }) => void): void;
  removeEventListener(type: "keydown", listener: (event: ShortcutKey & { preventDefault(): void }) => void): void;
}

/**
 * Applies the stored size once and handles the size keys window-wide, taking them from the web
 * view's own zoom. Gives the function that removes the handler.
 */
export function installScaleShortcuts(target: KeyTarget, deps: ScaleDeps): () => void {
  void applyInterfaceScale(readScale(deps.storage), deps);
  const onKey = (event: ShortcutKey & { preventDefault(): void }) => {
    const shortcut = scaleShortcutOf(event);
    if (!shortcut) return;
    event.preventDefault();
    void runScaleShortcut(shortcut, deps);
  };
  target.addEventListener("keydown", onKey);
  return () => target.removeEventListener("keydown", onKey);
}
