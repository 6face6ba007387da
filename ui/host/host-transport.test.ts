// Which way the real host's transport sends file bytes: through the file channel when the
// page has one, the plain way otherwise. Against a local HTTP server answering like the host.
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import type { FileChannel } from "./file-channel";
import { installedFileChannel } from "./file-channel";
import { createHostTransport } from "./transport";

interface Seen {
  path: string;
  via: string | undefined;
  body: string;
}

let server: Server;
let baseUrl: string;
let seen: Seen[] = [];

beforeAll(async () => {
  server = createServer((req, res) => {
    const chunks: Buffer[] = [];
    req.on("data", (chunk: Buffer) => chunks.push(chunk));
    req.on("end", () => {
      const path = new URL(req.url ?? "/", "http://localhost").pathname;
      const via = req.headers["x-quillet-bytes-via"] as string | undefined;
      const body = Buffer.concat(chunks).toString();
      seen.push({ path, via, body });
      const json = (value: unknown) => {
        res.writeHead(200, { "Content-Type": "application/json" });
        res.end(JSON.stringify(value));
      };
      if (path === "/__ipc/read_file" && via === "descriptor") return json({ token: "r-9", size: 2 });
      if (path === "/__ipc/read_file") {
        res.writeHead(200, { "Content-Type": "application/octet-stream" });
        return res.end(Buffer.from([1, 2, 3]));
      }
      if (path === "/__ipc/write_file" && via === "descriptor") return json(body.includes("token") ? null : { token: "w-9" });
      return json(null);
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

const workingChannel = (): FileChannel => ({
  read: async () => Uint8Array.of(9, 9).buffer,
  write: async (_token, bytes) => bytes.byteLength,
});

describe("the host transport's choice", () => {
  it.each([
    ["no channel", {}, false],
    ["a null channel", { __quilletFiles: null }, false],
    ["a channel without write", { __quilletFiles: { read: async () => new ArrayBuffer(0) } }, false],
    ["a channel whose members are not functions", { __quilletFiles: { read: 1, write: 2 } }, false],
    ["a working channel", { __quilletFiles: workingChannel() }, true],
  ])("with %s", async (_label, scope, fast) => {
    expect(installedFileChannel(scope) !== null).toBe(fast);
    const transport = createHostTransport(scope, { baseUrl });
    const read = new Uint8Array((await transport.invoke("read_file", { path: "/a.pdf" })) as ArrayBuffer);
    expect(Array.from(read)).toEqual(fast ? [9, 9] : [1, 2, 3]);
    await transport.invokeWithBytes("write_file", { path: "/b.pdf" }, Uint8Array.of(5, 6));
    await transport.invoke("config_get");
    expect(seen.map(({ path, via }) => [path, via ?? "plain"])).toEqual(
      fast
        ? [
            ["/__ipc/read_file", "descriptor"],
            ["/__ipc/write_file", "descriptor"],
            ["/__ipc/write_file", "descriptor"],
            ["/__ipc/config_get", "plain"],
          ]
        : [
            ["/__ipc/read_file", "plain"],
            ["/__ipc/write_file", "plain"],
            ["/__ipc/config_get", "plain"],
          ],
    );
    // The plain save carries its bytes; the fast one only names the file, then commits a count.
    const saves = seen.filter((request) => request.path === "/__ipc/write_file").map((request) => request.body);
    expect(saves).toEqual(fast ? ['{"path":"/b.pdf"}', '{"path":"/b.pdf","token":"w-9","size":2}'] : ["\u0005\u0006"]);
  });
});
