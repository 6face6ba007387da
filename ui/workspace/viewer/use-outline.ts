import { useEffect, useState } from "react";
import type { OutlineEntry, PageRenderer } from "../../engine";

/** The renderer's outline: null until read, then the entries (none when the document has no outline). */
export function useOutline(renderer: PageRenderer): OutlineEntry[] | null {
  const [outline, setOutline] = useState<{ renderer: PageRenderer; entries: OutlineEntry[] } | null>(null);
  useEffect(() => {
    let live = true;
    const reading = renderer.reading;
    if (!reading) {
      setOutline({ renderer, entries: [] });
      return;
    }
    reading.outline().then(
      (entries) => live && setOutline({ renderer, entries }),
      () => live && setOutline({ renderer, entries: [] }),
    );
    return () => {
      live = false;
    };
  }, [renderer]);
  return outline?.renderer === renderer ? outline.entries : null;
}
