// The one channel between the interface and the native host. Every bridge function goes
// through the current transport, so tests can put a fake one in its place.
import { createDescriptorTransport } from "./descriptor-transport";
import { createFetchTransport, type FetchTransportOptions } from "./fetch-transport";
import { installedFileChannel } from "./file-channel";

export type CommandArgs = Readonly<Record<string, unknown>>;

export interface HostTransport {
  /**
   * Sends a command with named JSON arguments. Resolves with the parsed JSON result, or an
   * ArrayBuffer when the host answers with raw bytes. Rejects with the host's error text (a
   * string), or with a TypeError when the host could not be reached at all.
   */
  invoke(command: string, args?: CommandArgs): Promise<unknown>;
  /** The same, for a command whose payload is raw bytes (`write_file`). */
  invokeWithBytes(command: string, args: CommandArgs, bytes: Uint8Array): Promise<unknown>;
}

let current: HostTransport | null = null;

/**
 * The real host: file bytes through the file channel when `scope` (the page's window) has
 * one, every command over fetch otherwise.
 */
export function createHostTransport(scope: object = globalThis, options: Omit<FetchTransportOptions, "bytesVia"> = {}): HostTransport {
  const plain = createFetchTransport(options);
  const channel = installedFileChannel(scope);
  if (channel === null) return plain;
  return createDescriptorTransport(plain, createFetchTransport({ ...options, bytesVia: "descriptor" }), channel);
}

export function hostTransport(): HostTransport {
  current ??= createHostTransport();
  return current;
}

/** Replaces the transport (tests); null goes back to the real host on the next call. */
export function setHostTransport(transport: HostTransport | null): void {
  current = transport;
}
