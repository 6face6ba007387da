// The shipped Unicode fonts, by the standard family they stand in for. The first font that
// has a character draws it: the family's own Liberation face (Latin, Greek, Cyrillic), then
// DejaVu of the same style (more scripts and symbols), then Droid Sans Fallback (Chinese,
// Japanese, Korean) and Symbola (emoji and other symbols).

export type FontFileSource = (name: string) => Promise<Uint8Array>;

const SHARED_FALLBACKS = ["DroidSansFallbackFull.ttf", "Symbola.ttf"];

const CHAINS: Readonly<Record<string, readonly string[]>> = {
  helvetica: ["LiberationSans-Regular.ttf", "DejaVuSans.ttf", ...SHARED_FALLBACKS],
  times: ["LiberationSerif-Regular.ttf", "DejaVuSerif.ttf", ...SHARED_FALLBACKS],
  courier: ["LiberationMono-Regular.ttf", "DejaVuSansMono.ttf", ...SHARED_FALLBACKS],
};

/** The fonts tried for a family, in order; an unknown family is treated as Helvetica. */
export function fontChain(family: string): readonly string[] {
  return Object.hasOwn(CHAINS, family) ? CHAINS[family] : CHAINS.helvetica;
}

const fetched = new Map<string, Promise<Uint8Array>>();

/** The interface's own copy, fetched once per run from the files the build carries. */
export const fetchShippedFont: FontFileSource = (name) => {
  let bytes = fetched.get(name);
  if (!bytes) {
    bytes = fetch(`/fonts/${name}`).then(async (response) => {
      if (!response.ok) throw new Error(`The font ${name} could not be loaded (${response.status}).`);
      return new Uint8Array(await response.arrayBuffer());
    });
    // A failed fetch is tried again by the next save.
    bytes.catch(() => fetched.delete(name));
    fetched.set(name, bytes);
  }
  return bytes;
};
