/** Only these addresses are offered to the browser; anything else a link names is left alone. */
export function webAddressOf(url: unknown): string | null {
  if (typeof url !== "string") return null;
  return url.startsWith("https://") || url.startsWith("http://") ? url : null;
}
