/** Drawing every page as one JPEG picture: the width each page is drawn at, and the JPEG quality. */
export interface CompressPreset {
  width: number;
  quality: number;
}

export type CompressLevel = "light" | "strong" | "keep-text";

export const LEVEL_OPTIONS: readonly { value: CompressLevel; label: string }[] = [
  { value: "light", label: "Light" },
  { value: "strong", label: "Strong" },
  { value: "keep-text", label: "Keep text" },
];

export const PRESETS: Readonly<Record<"light" | "strong", CompressPreset>> = Object.freeze({
  light: { width: 1400, quality: 0.72 },
  strong: { width: 1000, quality: 0.55 },
});

/** "Keep text" leaves the pages as they are and only shrinks embedded pictures bigger than this. */
export const KEEP_TEXT_MAX_SIDE = 1400;
export const KEEP_TEXT_QUALITY = 0.72;
