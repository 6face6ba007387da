import { useCallback, useState } from "react";

/**
 * A workspace's state, seeded from the document revision it is drawn for. Whenever it is
 * drawn for another revision (the first time included) it starts again from `seed`.
 */
export function useSeeded<S, A>(rev: number, seed: () => S, reducer: (state: S, action: A) => S): [S, (action: A) => void] {
  const [held, setHeld] = useState(() => ({ rev, state: seed() }));
  let current = held;
  if (held.rev !== rev) {
    current = { rev, state: seed() };
    setHeld(current);
  }
  const dispatch = useCallback((action: A) => setHeld((box) => ({ rev: box.rev, state: reducer(box.state, action) })), [reducer]);
  return [current.state, dispatch];
}
