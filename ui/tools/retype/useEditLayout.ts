// Reads the layout of the open document from the service whenever the dock opens, the
// document's bytes change, the connection comes back or someone signs in, and loads its fonts.
import { useEffect, useState } from "react";
import type { ApiClient } from "../../cloud/api-client";
import { SignInRequiredError } from "../../workspace/errors";
import { parseAll, type GlyphSet } from "./glyphs";
import { readEditLayout } from "./layoutCall";
import { hasNoWords, type EditLayout } from "./layoutTypes";
import { loadFonts, type LoadedFonts, type RegisterFont } from "./loadedFonts";
import { LAYOUT_READ_FAILED } from "./retypeTexts";

export type LayoutState =
  | { status: "idle" }
  | { status: "loading" }
  | { status: "scan" }
  | { status: "error"; text: string }
  | { status: "ready"; layout: EditLayout; fonts: LoadedFonts; glyphs: ReadonlyMap<string, GlyphSet | null> };

export interface LayoutSource {
  bytes: Uint8Array;
  name: string;
  rev: number;
}

export interface LayoutDeps {
  client: Pick<ApiClient, "apiFetch">;
  register: RegisterFont;
  onSignInRequired: () => void;
}

/** One reading of the layout, from the call to the loaded fonts. */
export async function readLayoutState(deps: LayoutDeps, source: LayoutSource): Promise<LayoutState | null> {
  try {
    const layout = await readEditLayout(deps.client, source.bytes, source.name);
    if (hasNoWords(layout)) return { status: "scan" };
    const fonts = await loadFonts(layout, deps.register);
    return { status: "ready", layout, fonts, glyphs: await parseAll(fonts) };
  } catch (error) {
    if (error instanceof SignInRequiredError) {
      deps.onSignInRequired();
      return null;
    }
    console.error("[handled error] the edit layout could not be read", error);
    return { status: "error", text: LAYOUT_READ_FAILED };
  }
}

/**
 * The layout for the document while `wanted` (signed in, online, readable); a new revision,
 * the connection coming back or a new user reads it again, dropping what was read before.
 */
export function useEditLayout(source: LayoutSource | null, wanted: boolean, userKey: string | null, deps: LayoutDeps): LayoutState {
  const [state, setState] = useState<LayoutState>({ status: "idle" });
  const rev = source?.rev ?? null;
  useEffect(() => {
    setState({ status: "idle" });
    if (!wanted || !source) return;
    let live = true;
    setState({ status: "loading" });
    readLayoutState(deps, source).then((next) => {
      if (live) setState(next ?? { status: "idle" });
    });
    return () => {
      live = false;
    };
    // The source is read through its revision; deps are the run's own and never change.
  }, [rev, wanted, userKey]);
  return state;
}
