// Earlier versions of open documents, kept by the host outside the interface's memory, in
// private files of the run that the host removes when the app ends. The interface names them
// only by the ids the host gave; it never sees or chooses a path.
import { hostTransport } from "./transport";

const keepError = "Could not keep an earlier version of the document.";
const readError = "Could not read an earlier version of the document.";

function idOf(answer: unknown): string {
  const id = typeof answer === "object" && answer !== null ? (answer as { id?: unknown }).id : undefined;
  if (typeof id !== "string" || id === "") throw keepError;
  return id;
}

/** `history_put`: keeps the bytes; gives their id. */
export async function historyPut(bytes: Uint8Array): Promise<string> {
  return idOf(await hostTransport().invokeWithBytes("history_put", {}, bytes));
}

/** `history_get`: the bytes kept under `id`. */
export async function historyGet(id: string): Promise<Uint8Array> {
  const answer = await hostTransport().invoke("history_get", { id });
  if (answer instanceof ArrayBuffer) return new Uint8Array(answer);
  if (ArrayBuffer.isView(answer)) return new Uint8Array(answer.buffer, answer.byteOffset, answer.byteLength);
  throw readError;
}

/** `history_drop`: forgets `id` and removes its bytes. */
export async function historyDrop(id: string): Promise<void> {
  await hostTransport().invoke("history_drop", { id });
}
