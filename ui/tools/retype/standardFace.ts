// The standard font that stands in for a word's own font: its family and face guessed from the
// font's name and its screen family list.
import { StandardFonts } from "pdf-lib";

export type StandardFamily = "helvetica" | "times" | "courier";

const FACES: Readonly<Record<StandardFamily, readonly [StandardFonts, StandardFonts, StandardFonts, StandardFonts]>> = {
  // regular, bold, italic, bold italic
  helvetica: [StandardFonts.Helvetica, StandardFonts.HelveticaBold, StandardFonts.HelveticaOblique, StandardFonts.HelveticaBoldOblique],
  times: [StandardFonts.TimesRoman, StandardFonts.TimesRomanBold, StandardFonts.TimesRomanItalic, StandardFonts.TimesRomanBoldItalic],
  courier: [StandardFonts.Courier, StandardFonts.CourierBold, StandardFonts.CourierOblique, StandardFonts.CourierBoldOblique],
};

export interface StandardChoice {
  family: StandardFamily;
  font: StandardFonts;
}

/** Chosen from the font's name followed by a blank and its screen family list. */
export function standardFaceFor(fontName: string, css: string): StandardChoice {
  const words = `${fontName} ${css}`.toLowerCase();
  const bold = /bold|black|heavy|semibold/.test(words);
  const italic = /italic|oblique/.test(words);
  let family: StandardFamily = "helvetica";
  if (/courier|mono/.test(words)) family = "courier";
  else if (/times|serif|georgia|cambria|garamond/.test(words) && !words.includes("sans")) family = "times";
  return { family, font: FACES[family][(bold ? 1 : 0) + (italic ? 2 : 0)] };
}
