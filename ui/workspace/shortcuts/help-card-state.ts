import { useSyncExternalStore } from "react";

// Whether the help card shows. Outside React's tree so that the settings panel and the
// window's shortcuts, which live far apart, can both open it.
let open = false;
const listeners = new Set<() => void>();

function set(next: boolean): void {
  if (open === next) return;
  open = next;
  for (const listener of [...listeners]) listener();
}

export const openHelpCard = (): void => set(true);
export const closeHelpCard = (): void => set(false);

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useHelpCardOpen(): boolean {
  return useSyncExternalStore(subscribe, () => open);
}
