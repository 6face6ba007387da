// When a press on the title bar's drag region becomes a window move. The move starts only
// after the pointer has travelled a few pixels: starting it on the press itself makes the
// window manager swallow the double-click that maximises the window.

export const dragThresholdPx = 4;

export interface DragGesture {
  press(x: number, y: number): void;
  /** True exactly once per press: when the pointer first goes far enough to start a move. */
  move(x: number, y: number): boolean;
  release(): void;
}

export function createDragGesture(threshold = dragThresholdPx): DragGesture {
  let origin: { x: number; y: number } | null = null;
  return {
    press(x, y) {
      origin = { x, y };
    },
    move(x, y) {
      if (!origin) return false;
      if (Math.hypot(x - origin.x, y - origin.y) < threshold) return false;
      origin = null;
      return true;
    },
    release() {
      origin = null;
    },
  };
}
