import { useEffect, useState } from "react";
import { thumbnails } from "./home-services";

/** Path → data URL, or null once the path is known to give none. Absent: not made yet. */
export type ThumbnailMap = ReadonlyMap<string, string | null>;

/**
 * The thumbnails of the listed files: finished ones at once, the others requested from the
 * run-long queue and shown as they arrive while the home screen is still there.
 */
export function useThumbnails(paths: readonly string[]): ThumbnailMap {
  const key = paths.join("\n");
  const [known, setKnown] = useState<ThumbnailMap>(() => new Map());

  useEffect(() => {
    let live = true;
    const wanted = key === "" ? [] : key.split("\n");
    const ready = new Map<string, string | null>();
    for (const path of wanted) {
      const cached = thumbnails.cached(path);
      if (cached.done) ready.set(path, cached.value);
    }
    setKnown(ready);
    for (const path of wanted) {
      if (ready.has(path)) continue;
      void thumbnails.request(path).then((value) => {
        if (!live) return;
        setKnown((current) => new Map(current).set(path, value));
      });
    }
    return () => {
      live = false;
    };
  }, [key]);

  return known;
}
