// The editor's items as the dock keeps them, and the drawing instructions the burn-in takes.
import type { NormRect } from "../../engine/types";

export type MarkupMode = "edit" | "sign" | "redact";
export type FontFamily = "helvetica" | "times" | "courier";
export type MarkupTool = "text" | "pen" | "highlight" | "signature" | "box";

export interface NormPoint {
  nx: number;
  ny: number;
}

interface ItemBase {
  id: string;
  page: number;
}

export type TextItem = ItemBase & { kind: "text"; nx: number; ny: number; text: string; color: string; size: number; family: FontFamily };
export type PenItem = ItemBase & { kind: "pen"; color: string; pts: NormPoint[] };
export type HighlightItem = ItemBase & NormRect & { kind: "highlight"; color: string };
export type BoxItem = ItemBase & NormRect & { kind: "box" };
export type ImageItem = ItemBase & NormRect & { kind: "image"; dataUrl: string };

export type MarkupItem = TextItem | PenItem | HighlightItem | BoxItem | ImageItem;
/** Items that can be selected, moved and resized. */
export type RectItem = BoxItem | ImageItem;

export type BurnItem =
  | { id: string; page: number; kind: "text"; nx: number; ny: number; text: string; size: number; color: string; family?: string }
  | { id: string; page: number; kind: "draw" | "highlight"; color: string; size: number; points: NormPoint[] }
  | { id: string; page: number; kind: "image"; nx: number; ny: number; nw: number; nh: number; dataUrl: string };

export const TEXT_COLOURS = ["#e03131", "#1971c2", "#2f9e44", "#f08c00", "#000000"] as const;
export const HIGHLIGHT_COLOURS = ["#ffd43b", "#69db7c", "#f783ac", "#ffa94d", "#4dabf7"] as const;
export const DEFAULT_TEXT_COLOUR = "#000000";
export const DEFAULT_HIGHLIGHT_COLOUR = "#ffd43b";

export const FONT_FAMILIES: readonly { id: FontFamily; label: string; css: string }[] = [
  { id: "helvetica", label: "Helvetica", css: "Helvetica, Arial, sans-serif" },
  { id: "times", label: "Times", css: "'Times New Roman', Times, serif" },
  { id: "courier", label: "Courier", css: "'Courier New', Courier, monospace" },
];

/** The screen font of a family id; an unknown id shows as Helvetica. */
export function familyCss(family: string): string {
  return (FONT_FAMILIES.find((entry) => entry.id === family) ?? FONT_FAMILIES[0]).css;
}

export const TEXT_SIZE = { initial: 14, min: 6, max: 200 } as const;
export const PEN_WIDTH_PT = 2.2;
export const HIGHLIGHT_OPACITY = 0.35;
export const BAND_OPACITY = 0.3;
export const BOX_BAND_OPACITY = 0.85;
export const SMALLEST_BAND = { nw: 0.008, nh: 0.006 } as const;
export const SMALLEST_RESIZE = { nw: 0.012, nh: 0.01 } as const;
/** A signature placed by a click: this share of the page's width. */
export const SIGNATURE_WIDTH = 0.26;
export const SIGNATURE_ASPECT = 0.42;
