// Item ids run on for the whole run, across every editor dock, and are never reused.
let counter = 0;

export function nextItemId(): string {
  return `m${counter++}`;
}
