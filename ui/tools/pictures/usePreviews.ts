import { useEffect, useState } from "react";

/**
 * Object URLs for showing picked files, made from the files themselves and released as soon as
 * the list changes (and when the page goes).
 */
export function usePreviews(files: readonly File[]): string[] {
  const [urls, setUrls] = useState<string[]>([]);
  useEffect(() => {
    const made = files.map((file) => URL.createObjectURL(file));
    setUrls(made);
    return () => made.forEach((url) => URL.revokeObjectURL(url));
  }, [files]);
  return urls;
}
