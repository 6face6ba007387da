// The six-box code input's rules, apart from the boxes: what the code and the focused box
// become after each key, paste or typed character.
export const CODE_LENGTH = 6;
const LAST_BOX = CODE_LENGTH - 1;

export interface CodeStep {
  code: string;
  focus: number;
  /** The code is complete and goes off at once. */
  submit: boolean;
}

const digitsOf = (text: string) => text.replace(/\D/g, "");

function step(code: string, focus: number): CodeStep {
  return { code, focus, submit: code.length === CODE_LENGTH };
}

/** Box `box` received `input` (one character, or more from autofill); null: nothing changes. */
export function typeInto(code: string, box: number, input: string): CodeStep | null {
  const digits = digitsOf(input);
  if (digits === "") return null;
  const next = (code.slice(0, box) + digits + code.slice(box + digits.length)).slice(0, CODE_LENGTH);
  return step(next, Math.min(box + digits.length, LAST_BOX));
}

/** Backspace in box `box`: an empty box steps back and takes the digit before it with it. */
export function backspaceIn(code: string, box: number): { code: string; focus: number } | null {
  const filled = box < code.length;
  if (filled) return { code: code.slice(0, box), focus: box };
  if (box === 0) return null;
  return { code: code.slice(0, box - 1), focus: box - 1 };
}

export function moveFocus(box: number, by: -1 | 1): number {
  return Math.min(Math.max(box + by, 0), LAST_BOX);
}

/** A paste replaces the whole code with the first six digits of the text. */
export function pasteCode(text: string): CodeStep | null {
  const digits = digitsOf(text).slice(0, CODE_LENGTH);
  if (digits === "") return null;
  return step(digits, Math.min(digits.length, LAST_BOX));
}
