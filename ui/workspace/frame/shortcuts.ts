/** Ctrl+F or Cmd+F, in either letter case. */
export function isFindShortcut(event: { key: string; ctrlKey: boolean; metaKey: boolean }): boolean {
  return (event.ctrlKey || event.metaKey) && (event.key === "f" || event.key === "F");
}
