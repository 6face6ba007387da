import { readStored, writeStored, type KeyValueStorage } from "./storage";

export const SCALE_KEY = "ui-scale";
export const SCALE_STEPS: readonly number[] = Object.freeze([0.9, 1, 1.15, 1.3, 1.5, 1.75]);
export const DEFAULT_SCALE = 1;

/** A stored size counts only when it is exactly one of the steps. */
export function parseScale(raw: string | null | undefined): number {
  if (raw == null || raw.trim() === "") return DEFAULT_SCALE;
  const value = Number(raw);
  return SCALE_STEPS.includes(value) ? value : DEFAULT_SCALE;
}

export function readScale(storage: KeyValueStorage | null): number {
  const stored = readStored(storage, SCALE_KEY);
  return stored.ok ? parseScale(stored.value) : DEFAULT_SCALE;
}

/** The size buttons' labels: "90%", "115%". */
export function scaleLabel(step: number): string {
  return `${Math.round(step * 100)}%`;
}

/** One step up or down from a size, stopping at the ends; a size off the list counts as 100 %. */
export function stepScale(current: number, direction: 1 | -1): number {
  const found = SCALE_STEPS.indexOf(current);
  const at = found === -1 ? SCALE_STEPS.indexOf(DEFAULT_SCALE) : found;
  const next = Math.min(SCALE_STEPS.length - 1, Math.max(0, at + direction));
  return SCALE_STEPS[next]!;
}

export interface ScaleDeps {
  storage: KeyValueStorage | null;
  /** The web view's zoom factor (the window shell's). */
  setZoomFactor(factor: number): Promise<unknown> | unknown;
}

/** Scales the whole window, text and layout, without remembering the size; a failure is ignored. */
export async function applyInterfaceScale(step: number, deps: Pick<ScaleDeps, "setZoomFactor">): Promise<void> {
  try {
    await deps.setZoomFactor(step);
  } catch {
    // The window keeps its current zoom; the stored size is applied again at the next start.
  }
}

/** Remembers the size and scales the whole window to it; failures of either are ignored. */
export function setInterfaceScale(step: number, deps: ScaleDeps): Promise<void> {
  writeStored(deps.storage, SCALE_KEY, String(step));
  return applyInterfaceScale(step, deps);
}

export function changeScaleBy(direction: 1 | -1, deps: ScaleDeps): Promise<void> {
  return setInterfaceScale(stepScale(readScale(deps.storage), direction), deps);
}
