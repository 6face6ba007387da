/**
 * Pages in the viewer are drawn before the page strip's small images: both draw on the
 * interface thread, and a strip full of small pages would hold up the page the user is
 * waiting to read. Small drawings wait until no page drawing is running.
 */
export interface DrawPriority {
  /** Runs a drawing of the viewer at once. */
  page<T>(draw: () => Promise<T>): Promise<T>;
  /** Runs a strip drawing once no drawing of the viewer is running. */
  small<T>(draw: () => Promise<T>): Promise<T>;
}

export function createDrawPriority(): DrawPriority {
  let pagesRunning = 0;
  let waiting: (() => void)[] = [];

  const release = () => {
    if (pagesRunning > 0) return;
    const ready = waiting;
    waiting = [];
    ready.forEach((start) => start());
  };

  return {
    async page(draw) {
      pagesRunning += 1;
      try {
        return await draw();
      } finally {
        pagesRunning -= 1;
        release();
      }
    },
    small(draw) {
      if (pagesRunning === 0) return draw();
      return new Promise((resolve, reject) => {
        waiting.push(() => draw().then(resolve, reject));
      });
    },
  };
}

const byDocument = new WeakMap<object, DrawPriority>();

/** The priority shared by everything that draws one document (keyed by its renderer). */
export function drawPriorityFor(renderer: object): DrawPriority {
  let priority = byDocument.get(renderer);
  if (!priority) {
    priority = createDrawPriority();
    byDocument.set(renderer, priority);
  }
  return priority;
}
