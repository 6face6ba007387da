import { readStored, writeStored, type KeyValueStorage } from "./storage";

export type Theme = "light" | "dark" | "system";
export type Palette = "light" | "dark";

export const THEME_KEY = "ql:theme";
export const THEME_ATTRIBUTE = "data-theme";

/** The theme cards, in the order the panel shows them. */
export const THEME_CHOICES: readonly { value: Theme; label: string }[] = Object.freeze([
  { value: "system", label: "System" },
  { value: "light", label: "Light" },
  { value: "dark", label: "Dark" },
]);

/** Only an exact "dark" or "system" counts; anything else, "Dark" included, is the light default. */
export function parseTheme(raw: string | null | undefined): Theme {
  return raw === "dark" || raw === "system" ? raw : "light";
}

export function readTheme(storage: KeyValueStorage | null): Theme {
  const stored = readStored(storage, THEME_KEY);
  return stored.ok ? parseTheme(stored.value) : "light";
}

/** The palette a theme shows; "system" follows the desktop's colour-scheme preference. */
export function resolvePalette(theme: Theme, systemPrefersDark: boolean): Palette {
  if (theme === "system") return systemPrefersDark ? "dark" : "light";
  return theme;
}

/** The root element, as far as the theme touches it. */
export interface ThemeRoot {
  setAttribute(name: string, value: string): void;
}

/**
 * Puts a theme on the root element; the style sheet picks the palette from the attribute.
 * Given a storage, also remembers the choice (a storage that refuses is ignored): the
 * start-up call passes none, since it applies what is already stored.
 */
export function applyTheme(theme: Theme, root: ThemeRoot, storage?: KeyValueStorage | null): void {
  root.setAttribute(THEME_ATTRIBUTE, theme);
  if (storage !== undefined) writeStored(storage, THEME_KEY, theme);
}

export type PaletteColours = Readonly<Record<string, string>>;

/** The colour variables of each palette; also used to draw the theme cards' small previews. */
export const PALETTES: Readonly<Record<Palette, PaletteColours>> = Object.freeze({
  light: Object.freeze({
    "--bg": "#f6f7f9",
    "--surface": "#ffffff",
    "--raised": "#f1f3f6",
    "--border": "#e4e7ec",
    "--border2": "#d4d9e0",
    "--text": "#15181d",
    "--muted": "#5c6573",
    "--dim": "#8b94a2",
    "--brand": "#2f4159",
    "--primary-ink": "#2f4159",
    "--gold": "#c4640a",
    "--gold-bg": "#f7ebdc",
    "--red": "#c0442f",
    "--canvas": "#e9ecf1",
    "--ghost": "rgba(47, 65, 89, .07)",
  }),
  dark: Object.freeze({
    "--bg": "#0e1116",
    "--surface": "#14181f",
    "--raised": "#191e26",
    "--border": "#222730",
    "--border2": "#2b313a",
    "--text": "#e8ebf0",
    "--muted": "#98a1ae",
    "--dim": "#68727f",
    "--brand": "#3a5a80",
    "--primary-ink": "#9fb8d6",
    "--gold": "#e0913e",
    "--gold-bg": "#2a2013",
    "--red": "#e1705b",
    "--canvas": "#090b0f",
    "--ghost": "rgba(154, 168, 188, .1)",
  }),
});
