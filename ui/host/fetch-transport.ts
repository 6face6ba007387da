// Host commands over HTTP-style requests to the app origin's /__ipc/ path. The host answers
// each request once: 200 with JSON or raw bytes, or an error status whose body is the error
// text as a JSON string.
import type { CommandArgs, HostTransport } from "./transport";

export interface FetchTransportOptions {
  /** Origin to send to; empty means the page's own origin (the app inside the host). */
  baseUrl?: string;
  fetch?: typeof fetch;
  /**
   * "descriptor" asks file commands for a token instead of their bytes (the file channel
   * moves those, descriptor-transport.ts).
   */
  bytesVia?: "descriptor";
}

// The request header that asks a file command for a descriptor.
const bytesViaHeader = "X-Quillet-Bytes-Via";

function mediaType(response: Response): string {
  return (response.headers.get("Content-Type") ?? "").split(";")[0].trim().toLowerCase();
}

// The bridge's own texts, for answers that do not follow the convention. They are plain
// strings like the host's, so callers treat every rejection the same way.
const unreadableAnswer = (command: string) => `The host gave an unreadable answer to “${command}”.`;
const refusedWithoutReason = (command: string, status: number) => `The host refused “${command}” (status ${status}).`;

async function settle(command: string, response: Response): Promise<unknown> {
  if (response.ok) {
    const type = mediaType(response);
    if (type === "application/octet-stream") return await response.arrayBuffer();
    const text = await response.text();
    if (type === "application/json") {
      try {
        return JSON.parse(text);
      } catch {
        throw unreadableAnswer(command);
      }
    }
    if (text === "") return null;
    throw unreadableAnswer(command);
  }
  const text = await response.text();
  let message: unknown;
  try {
    message = JSON.parse(text);
  } catch {
    message = undefined;
  }
  throw typeof message === "string" && message !== "" ? message : refusedWithoutReason(command, response.status);
}

export function createFetchTransport(options: FetchTransportOptions = {}): HostTransport {
  const baseUrl = (options.baseUrl ?? "").replace(/\/+$/, "");
  const send = options.fetch ?? ((input: RequestInfo | URL, init?: RequestInit) => fetch(input, init));
  const urlOf = (command: string) => `${baseUrl}/__ipc/${encodeURIComponent(command)}`;
  const extraHeaders: Record<string, string> = options.bytesVia ? { [bytesViaHeader]: options.bytesVia } : {};

  return {
    async invoke(command, args = {}) {
      const response = await send(urlOf(command), {
        method: "POST",
        headers: { "Content-Type": "application/json", ...extraHeaders },
        body: JSON.stringify(args),
      });
      return settle(command, response);
    },
    async invokeWithBytes(command, args: CommandArgs, bytes) {
      // Bytes go as a typed array, never a Blob: WebKitGTK's host side crashes reading
      // Blob bodies sent to a custom scheme.
      const response = await send(`${urlOf(command)}?args=${encodeURIComponent(JSON.stringify(args))}`, {
        method: "POST",
        headers: { "Content-Type": "application/octet-stream", ...extraHeaders },
        body: bytes as Uint8Array<ArrayBuffer>,
      });
      return settle(command, response);
    },
  };
}
