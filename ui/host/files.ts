// Files by path: reading and writing through the host, and turning bytes into File objects.
import { mimeTypeOf } from "./mime";
import { displayPath } from "./path-text";
import { hostTransport } from "./transport";

/**
 * The text after the last "/" or "\", or the whole text when that is empty, as shown to the
 * user (bytes of the name that are not UTF-8 appear as "\uFFFD", see path-text.ts).
 */
export function fileNameOf(path: string): string {
  const cut = Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\"));
  const name = path.slice(cut + 1);
  return displayPath(name === "" ? path : name);
}

export function pdfFile(bytes: Uint8Array, name: string): File {
  return new File([bytes as Uint8Array<ArrayBuffer>], name, { type: "application/pdf" });
}

function toBytes(result: unknown): Uint8Array {
  if (result instanceof ArrayBuffer) return new Uint8Array(result);
  if (ArrayBuffer.isView(result)) return new Uint8Array(result.buffer, result.byteOffset, result.byteLength);
  // The host may also answer in the plain JSON form, a list of byte values.
  if (Array.isArray(result) && result.every((value) => Number.isInteger(value) && value >= 0 && value <= 255)) {
    return Uint8Array.from(result as number[]);
  }
  throw "Could not read the file.";
}

/** `read_file`: the whole file's bytes. */
export async function readFile(path: string): Promise<Uint8Array> {
  return toBytes(await hostTransport().invoke("read_file", { path }));
}

export async function readFileAsFile(path: string): Promise<File> {
  const bytes = await readFile(path);
  const name = fileNameOf(path);
  return new File([bytes as Uint8Array<ArrayBuffer>], name, { type: mimeTypeOf(name) });
}

/** `write_file` to a known path, without a dialog. */
export async function writeBytes(path: string, bytes: Uint8Array): Promise<void> {
  await hostTransport().invokeWithBytes("write_file", { path }, bytes);
}

/** `path_exists`: whether a file or folder is at the path; false on any failure. */
export async function pathExists(path: string): Promise<boolean> {
  try {
    return (await hostTransport().invoke("path_exists", { path })) === true;
  } catch {
    return false;
  }
}
