import { setZoomFactor } from "../../host";
import { installScaleShortcuts } from "./size-shortcuts";
import { localStorageOrNull } from "./storage";
import { applyTheme, readTheme } from "./theme";

/**
 * Puts the saved colour theme on the page before anything is drawn, applies the saved interface
 * size and installs its Ctrl shortcuts. Gives the function that removes the shortcuts.
 */
export function applySavedAppearance(): () => void {
  const storage = localStorageOrNull();
  applyTheme(readTheme(storage), document.documentElement);
  return installScaleShortcuts(window, { storage, setZoomFactor });
}
