/**
 * What the page tools accept as a document: a file object as the interface holds it
 * (a Blob or File), or the raw bytes. Inputs are only ever read, never changed.
 */
export type PdfSource = Blob | Uint8Array | ArrayBuffer;

/** The complete bytes of a source. Byte arrays are passed through as they are: nothing here writes to them. */
export async function fileToBytes(source: PdfSource): Promise<Uint8Array> {
  if (source instanceof Uint8Array) return source;
  if (source instanceof ArrayBuffer) return new Uint8Array(source);
  return new Uint8Array(await source.arrayBuffer());
}

/** Reads every source first, concurrently, so that loading can then run one file after another. */
export function readAll(sources: readonly PdfSource[]): Promise<Uint8Array[]> {
  return Promise.all(sources.map(fileToBytes));
}

/** The file name of a source that is a file object; raw bytes and plain blobs have none. */
export function sourceName(source: PdfSource): string | undefined {
  if (source instanceof Uint8Array || source instanceof ArrayBuffer) return undefined;
  const name = (source as Blob & { name?: unknown }).name;
  return typeof name === "string" && name !== "" ? name : undefined;
}
