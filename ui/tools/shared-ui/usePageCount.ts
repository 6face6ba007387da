import { useEffect, useRef, useState } from "react";
import { pageCountOf } from "../assembly/operations";

/**
 * The page count of these bytes, read again whenever they change; null while unknown or
 * when it cannot be read. `onCount` runs once per successful read, so a dock can reset its
 * inputs to fit the new document.
 */
export function usePageCount(bytes: Uint8Array | null, onCount?: (count: number) => void): number | null {
  const [known, setKnown] = useState<{ bytes: Uint8Array; count: number } | null>(null);
  const arrival = useRef(onCount);
  arrival.current = onCount;
  useEffect(() => {
    if (!bytes) return;
    let live = true;
    pageCountOf(bytes).then(
      (count) => {
        if (!live) return;
        setKnown({ bytes, count });
        arrival.current?.(count);
      },
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [bytes]);
  return known && known.bytes === bytes ? known.count : null;
}
