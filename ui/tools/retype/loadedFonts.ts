// The layout's fonts made ready for the screen and the burn-in: each distinct font program is
// registered with the web view once under a "qlq-font-N" family, and parsed once to know
// which characters it has.

import type { EditLayout, LayoutFont } from "./layoutTypes";

export const DEFAULT_SUBSTITUTE = "Arial, Helvetica, sans-serif";

export interface LoadedFont {
  css: string;
  substituteCss: string;
  loadable: boolean;
  bytes: Uint8Array | null;
  bold: boolean;
  italic: boolean;
}

export type LoadedFonts = ReadonlyMap<string, LoadedFont>;

/** Registers a font program under a family name; rejects when the web view cannot use it. */
export type RegisterFont = (family: string, bytes: Uint8Array) => Promise<void>;

// Never reused during a run, so a family name always means one program.
let familyCounter = 0;

export function base64Bytes(text: string): Uint8Array | null {
  try {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}

function unloaded(font: LayoutFont, substituteCss: string): LoadedFont {
  return { css: substituteCss, substituteCss, loadable: false, bytes: null, bold: font.bold, italic: font.italic };
}

/** Loads every font of the layout; a program is registered once however many names share it. */
export async function loadFonts(layout: EditLayout, register: RegisterFont): Promise<Map<string, LoadedFont>> {
  const byProgram = new Map<string, Promise<{ family: string; bytes: Uint8Array } | null>>();
  const entries = Object.entries(layout.fonts).map(async ([name, font]): Promise<[string, LoadedFont]> => {
    const substituteCss = font.substitute ?? DEFAULT_SUBSTITUTE;
    if (!font.loadable || !font.data) return [name, unloaded(font, substituteCss)];
    let program = byProgram.get(font.data);
    if (!program) {
      const data = font.data;
      program = (async () => {
        const bytes = base64Bytes(data);
        if (!bytes || bytes.length === 0) return null;
        const family = `qlq-font-${++familyCounter}`;
        try {
          await register(family, bytes);
          return { family, bytes };
        } catch (error) {
          console.error("[handled error] a font program from the layout did not load", error);
          return null;
        }
      })();
      byProgram.set(data, program);
    }
    const loaded = await program;
    if (!loaded) return [name, unloaded(font, substituteCss)];
    return [name, { css: `"${loaded.family}", ${substituteCss}`, substituteCss, loadable: true, bytes: loaded.bytes, bold: font.bold, italic: font.italic }];
  });
  return new Map(await Promise.all(entries));
}

/** Registers with the web view's font set, for the screen. */
export const registerWithDocument: RegisterFont = async (family, bytes) => {
  const face = new FontFace(family, bytes.slice().buffer);
  await face.load();
  document.fonts.add(face);
};
