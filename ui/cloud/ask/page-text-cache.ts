// The page texts citations are matched against: extracted once per document revision.

export interface PageTextCache {
  /** The texts of the revision, extracted again only when the revision changed; [] when extraction fails. */
  textsFor(rev: number, extract: () => Promise<string[]>): Promise<string[]>;
}

/** One entry only: the last revision read. A failed extraction is not kept, so the next try reads again. */
export function createPageTextCache(): PageTextCache {
  let entry: { rev: number; texts: string[] } | null = null;
  return {
    async textsFor(rev, extract) {
      if (entry && entry.rev === rev) return entry.texts;
      try {
        const texts = await extract();
        entry = { rev, texts };
        return texts;
      } catch (error) {
        console.error("[handled error] could not read the page texts for citations", error);
        return [];
      }
    },
  };
}
