// A real HTTP server on a loopback port whose answers a test scripts, recording every request
// with its headers and multipart fields, for the client code of the cloud tools.
import { createServer, type IncomingMessage, type Server } from "node:http";
import type { AddressInfo } from "node:net";

export interface SeenRequest {
  method: string;
  /** Path and query, below the API base. */
  path: string;
  headers: Record<string, string | undefined>;
  /** Multipart fields: text values as strings, files with their name, type and bytes. */
  fields: Record<string, string | { name: string; type: string; bytes: Uint8Array }>;
}

export type ScriptedAnswer =
  | { status: number; json: unknown }
  | { status: number; bytes: Uint8Array; type?: string }
  | { status: number; text: string };

export interface ScriptedService {
  apiBaseUrl: string;
  seen: SeenRequest[];
  answer(handler: (request: SeenRequest) => ScriptedAnswer | Promise<ScriptedAnswer>): void;
  close(): Promise<void>;
}

async function bodyOf(request: IncomingMessage): Promise<Buffer> {
  const chunks: Buffer[] = [];
  for await (const chunk of request) chunks.push(chunk as Buffer);
  return Buffer.concat(chunks);
}

async function fieldsOf(request: IncomingMessage, body: Buffer): Promise<SeenRequest["fields"]> {
  const type = request.headers["content-type"] ?? "";
  if (!type.startsWith("multipart/form-data")) return {};
  const form = await new Response(new Uint8Array(body), { headers: { "content-type": type } }).formData();
  const fields: SeenRequest["fields"] = {};
  for (const [name, value] of form.entries()) {
    fields[name] =
      typeof value === "string" ? value : { name: value.name, type: value.type, bytes: new Uint8Array(await value.arrayBuffer()) };
  }
  return fields;
}

export async function startScriptedService(): Promise<ScriptedService> {
  let handler: (request: SeenRequest) => ScriptedAnswer | Promise<ScriptedAnswer> = () => ({ status: 404, json: {} });
  const seen: SeenRequest[] = [];
  const server: Server = createServer((request, response) => {
    void (async () => {
      const body = await bodyOf(request);
      const headers = Object.fromEntries(Object.entries(request.headers).map(([k, v]) => [k, Array.isArray(v) ? v.join(", ") : v]));
      const entry: SeenRequest = {
        method: request.method ?? "GET",
        path: (request.url ?? "").replace(/^\/api/, ""),
        headers,
        fields: await fieldsOf(request, body),
      };
      seen.push(entry);
      const reply = await handler(entry);
      if ("json" in reply) {
        response.writeHead(reply.status, { "Content-Type": "application/json" });
        response.end(JSON.stringify(reply.json));
      } else if ("bytes" in reply) {
        response.writeHead(reply.status, { "Content-Type": reply.type ?? "application/octet-stream" });
        response.end(Buffer.from(reply.bytes));
      } else {
        response.writeHead(reply.status, { "Content-Type": "text/plain" });
        response.end(reply.text);
      }
    })();
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;
  return {
    apiBaseUrl: `http://127.0.0.1:${port}/api`,
    seen,
    answer(next) {
      handler = next;
    },
    close: () => new Promise((resolve) => server.close(() => resolve())),
  };
}
