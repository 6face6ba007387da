// Keeps typed text readable on the colour it is painted over.
import { parseHexColor } from "../markup/hexColor";

const DARK_TEXT = "#111827";
const LIGHT_TEXT = "#ffffff";
const LEAST_CONTRAST = 2.2;

function linear(channel: number): number {
  return channel <= 0.03928 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
}

export function luminance(hex: string): number {
  const { red, green, blue } = parseHexColor(hex);
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

export function contrast(a: string, b: string): number {
  const [la, lb] = [luminance(a), luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

/** The text colour kept when it stands out enough from the background, else dark or white by the background. */
export function readableColour(text: string | undefined, background: string): string {
  if (text !== undefined && contrast(text, background) >= LEAST_CONTRAST) return text;
  return luminance(background) > 0.5 ? DARK_TEXT : LIGHT_TEXT;
}
