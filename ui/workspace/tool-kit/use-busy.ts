import { useCallback, useEffect, useRef, useState } from "react";

/**
 * A busy flag and the operation that raises it around an asynchronous job. The job's result
 * (or error) passes through; the flag is lowered afterwards unless the owner has gone.
 */
export function useBusy(): [busy: boolean, run: <T>(job: () => Promise<T>) => Promise<T>] {
  const [busy, setBusy] = useState(false);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  const run = useCallback(async <T,>(job: () => Promise<T>): Promise<T> => {
    setBusy(true);
    try {
      return await job();
    } finally {
      if (mounted.current) setBusy(false);
    }
  }, []);
  return [busy, run];
}
