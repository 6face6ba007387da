// The fetch transport against a real local HTTP server that answers like the host does.
import { createServer, type IncomingMessage, type Server, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { createFetchTransport } from "./fetch-transport";

interface SeenRequest {
  method: string;
  path: string;
  query: URLSearchParams;
  contentType: string;
  body: Buffer;
}

const allBytes = Buffer.from(Array.from({ length: 256 }, (_, i) => i));
let server: Server;
let baseUrl: string;
let seen: SeenRequest[] = [];

function reply(res: ServerResponse, status: number, type: string, body: string | Buffer) {
  res.writeHead(status, { "Content-Type": type, "Content-Length": Buffer.byteLength(body) });
  res.end(body);
}

function answer(req: IncomingMessage, res: ServerResponse, request: SeenRequest) {
  switch (request.path) {
    case "/__ipc/config_get":
      return reply(res, 200, "application/json", JSON.stringify('{"railOpen":false}'));
    case "/__ipc/read_file":
      return reply(res, 200, "application/octet-stream", allBytes);
    case "/__ipc/write_file":
    case "/__ipc/shell.set_zoom":
      return reply(res, 200, "application/json; charset=utf-8", "null");
    case "/__ipc/save_fails":
      return reply(res, 500, "application/json", JSON.stringify("Could not save the file."));
    case "/__ipc/bad_args":
      return reply(res, 400, "application/json", JSON.stringify("write_file: “path” must be a string."));
    case "/__ipc/forbidden":
      return reply(res, 403, "application/json", JSON.stringify("This request is not allowed."));
    case "/__ipc/plain_error":
      return reply(res, 500, "text/plain", "oops");
    case "/__ipc/html_page":
      return reply(res, 200, "text/html", "<!doctype html><title>x</title>");
    case "/__ipc/broken_json":
      return reply(res, 200, "application/json", '{"a":');
    case "/__ipc/hang_up":
      return req.socket.destroy();
    default:
      return reply(res, 400, "application/json", JSON.stringify(`Unknown command “${request.path}”.`));
  }
}

beforeAll(async () => {
  server = createServer((req, res) => {
    const chunks: Buffer[] = [];
    req.on("data", (chunk: Buffer) => chunks.push(chunk));
    req.on("end", () => {
      const url = new URL(req.url ?? "/", "http://localhost");
      const request: SeenRequest = {
        method: req.method ?? "",
        path: decodeURIComponent(url.pathname),
        query: url.searchParams,
        contentType: req.headers["content-type"] ?? "",
        body: Buffer.concat(chunks),
      };
      seen.push(request);
      answer(req, res, request);
    });
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  baseUrl = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(async () => {
  await new Promise((resolve) => server.close(resolve));
});

beforeEach(() => {
  seen = [];
});

describe("fetch transport", () => {
  it("posts the named arguments as JSON and parses a JSON result", async () => {
    const transport = createFetchTransport({ baseUrl });
    expect(await transport.invoke("config_get")).toBe('{"railOpen":false}');
    await transport.invoke("shell.set_zoom", { factor: 1.15 });
    expect(seen.map((r) => [r.method, r.path, r.contentType, r.body.toString()])).toEqual([
      ["POST", "/__ipc/config_get", "application/json", "{}"],
      ["POST", "/__ipc/shell.set_zoom", "application/json", '{"factor":1.15}'],
    ]);
  });

  it("gives raw bytes as an ArrayBuffer", async () => {
    const result = await createFetchTransport({ baseUrl }).invoke("read_file", { path: "/a.pdf" });
    expect(result).toBeInstanceOf(ArrayBuffer);
    expect(Buffer.from(result as ArrayBuffer).equals(allBytes)).toBe(true);
  });

  it("sends write_file's bytes raw with the arguments in the query", async () => {
    const path = "/tmp/dir with spaces/ünïcödé & co.pdf";
    const view = new Uint8Array(allBytes).subarray(10, 250);
    expect(await createFetchTransport({ baseUrl }).invokeWithBytes("write_file", { path }, view)).toBeNull();
    expect(seen).toHaveLength(1);
    expect(seen[0].contentType).toBe("application/octet-stream");
    expect(JSON.parse(seen[0].query.get("args") ?? "")).toEqual({ path });
    expect(seen[0].body.equals(allBytes.subarray(10, 250))).toBe(true);
  });

  it.each([
    ["save_fails", "Could not save the file."],
    ["bad_args", "write_file: “path” must be a string."],
    ["forbidden", "This request is not allowed."],
  ])("rejects %s with exactly the host's error text", async (command, text) => {
    await expect(createFetchTransport({ baseUrl }).invoke(command)).rejects.toBe(text);
  });

  it.each([
    ["plain_error", "The host refused “plain_error” (status 500)."],
    ["html_page", "The host gave an unreadable answer to “html_page”."],
    ["broken_json", "The host gave an unreadable answer to “broken_json”."],
  ])("rejects a reply that breaks the convention (%s) with a sentence", async (command, text) => {
    await expect(createFetchTransport({ baseUrl }).invoke(command)).rejects.toBe(text);
  });

  it.each([
    ["the connection is dropped", () => baseUrl, "hang_up"],
    ["nothing listens", () => "http://127.0.0.1:9", "config_get"],
  ])("rejects with a TypeError when %s", async (_label, base, command) => {
    await expect(createFetchTransport({ baseUrl: base() }).invoke(command)).rejects.toBeInstanceOf(TypeError);
  });

  it("sends each call once, and concurrent calls get their own answers", async () => {
    const transport = createFetchTransport({ baseUrl });
    const results = await Promise.allSettled([
      transport.invoke("config_get"),
      transport.invoke("save_fails"),
      transport.invoke("read_file", { path: "/x" }),
    ]);
    expect(results.map((r) => r.status)).toEqual(["fulfilled", "rejected", "fulfilled"]);
    expect(seen.map((r) => r.path).sort()).toEqual(["/__ipc/config_get", "/__ipc/read_file", "/__ipc/save_fails"]);
  });
});
