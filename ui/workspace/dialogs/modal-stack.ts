// Open modal dialogs, newest last. Only the newest answers the keyboard, so that Escape in a
// dialog opened over another closes just the top one.

const stack: object[] = [];

export function pushModal(token: object): void {
  stack.push(token);
}

export function removeModal(token: object): void {
  const index = stack.lastIndexOf(token);
  if (index >= 0) stack.splice(index, 1);
}

export function isTopModal(token: object): boolean {
  return stack.at(-1) === token;
}

/** A modal dialog shows: the window's shortcuts wait until it is gone. */
export function anyModalOpen(): boolean {
  return stack.length > 0;
}
