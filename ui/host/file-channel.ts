// The fast way for file bytes: a channel the host's web-process extension installs as
// `window.__quilletFiles` in the app's own top document. It moves the bytes of one file
// through a descriptor the host hands over against a one-time token that `read_file` or
// `write_file` answered, instead of through the IPC response (which WebKit reads 8 KiB at
// a time). Without the extension there is no channel, and bytes go the plain way.

export interface FileChannel {
  /** The whole file behind a read token, in a buffer of its own that can be transferred. */
  read(token: string): Promise<ArrayBuffer>;
  /** Writes the bytes into the save staged under a write token; the caller's buffer is left alone. */
  write(token: string, bytes: Uint8Array): Promise<number>;
}

declare global {
  interface Window {
    __quilletFiles?: FileChannel;
  }
}

/** The channel of `scope` (the page's window), or null when the extension did not install one. */
export function installedFileChannel(scope: object = globalThis): FileChannel | null {
  const channel: unknown = (scope as { __quilletFiles?: unknown }).__quilletFiles;
  if (typeof channel !== "object" || channel === null) return null;
  const { read, write } = channel as Partial<FileChannel>;
  return typeof read === "function" && typeof write === "function" ? (channel as FileChannel) : null;
}
