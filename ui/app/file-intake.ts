// Paths that reach the window from outside (the command line, a second launch) go to one
// opener. Until one is set they wait, in the order they arrived.

export type FileOpener = (path: string) => void | Promise<unknown>;

let opener: FileOpener | null = null;
const waiting: string[] = [];
const received: string[] = [];

function open(fn: FileOpener, path: string): void {
  // A path that cannot be opened is not reported to the user; the opener shows its own errors.
  Promise.resolve()
    .then(() => fn(path))
    .catch((error: unknown) => console.error("[handled error] could not open a path from outside", error));
}

export function deliverPath(path: string): void {
  received.push(path);
  if (opener) open(opener, path);
  else waiting.push(path);
}

/** Sets the opener and hands it every waiting path; the returned function unsets it. */
export function setFileOpener(fn: FileOpener): () => void {
  opener = fn;
  for (const path of waiting.splice(0)) open(fn, path);
  return () => {
    if (opener === fn) opener = null;
  };
}

/** Every path received so far, in order (for end-to-end checks). */
export function receivedPaths(): string[] {
  return [...received];
}
