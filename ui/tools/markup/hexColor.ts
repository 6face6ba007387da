export interface Rgb {
  red: number;
  green: number;
  blue: number;
}

const HEX = /^[0-9a-f]+$/i;

/**
 * A colour of three or six hexadecimal digits, with or without a leading "#", as red, green
 * and blue in 0..1. Anything that is not such a colour reads as black, so that a stray value
 * never stops a save.
 */
export function parseHexColor(colour: string): Rgb {
  let digits = colour.replace("#", "");
  if (digits.length === 3) digits = [...digits].map((digit) => digit + digit).join("");
  if (digits.length !== 6 || !HEX.test(digits)) return { red: 0, green: 0, blue: 0 };
  const n = Number.parseInt(digits, 16);
  return { red: ((n >> 16) & 255) / 255, green: ((n >> 8) & 255) / 255, blue: (n & 255) / 255 };
}
