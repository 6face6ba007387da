// File commands through the file channel: the order of calls, what each carries, and that
// every failure reaches the caller as the command's own sentence.
import { describe, expect, it } from "vitest";
import { createDescriptorTransport } from "./descriptor-transport";
import type { FileChannel } from "./file-channel";
import { createFakeTransport, type CommandHandler } from "./testing/fake-transport";

interface ChannelLog {
  reads: string[];
  writes: { token: string; bytes: number[] }[];
}

function channelOf(behaviour: Partial<FileChannel> = {}): FileChannel & ChannelLog {
  const log: ChannelLog = { reads: [], writes: [] };
  return {
    ...log,
    async read(token) {
      log.reads.push(token);
      return behaviour.read ? behaviour.read(token) : Uint8Array.of(7, 8, 9).buffer;
    },
    async write(token, bytes) {
      log.writes.push({ token, bytes: Array.from(bytes) });
      return behaviour.write ? behaviour.write(token, bytes) : bytes.byteLength;
    },
  };
}

function setUp(fileHandlers: Record<string, CommandHandler>, channel = channelOf()) {
  const plain = createFakeTransport({}, () => "plain answer");
  const viaDescriptor = createFakeTransport(fileHandlers);
  return { plain, viaDescriptor, channel, transport: createDescriptorTransport(plain, viaDescriptor, channel) };
}

// write_file answers a token to {path} and null to {path, token, size}.
const stagingHost: CommandHandler = (args) => ("token" in args ? null : { token: "w-1" });

describe("reading through the channel", () => {
  it("asks the host for a token, then reads the whole file with it", async () => {
    const { transport, viaDescriptor, channel, plain } = setUp({ read_file: () => ({ token: "r-1", size: 3 }) });
    const result = await transport.invoke("read_file", { path: "/docs/a.pdf" });
    expect(new Uint8Array(result as ArrayBuffer)).toEqual(Uint8Array.of(7, 8, 9));
    expect(viaDescriptor.calls).toEqual([{ command: "read_file", args: { path: "/docs/a.pdf" } }]);
    expect(channel.reads).toEqual(["r-1"]);
    expect(plain.calls).toEqual([]);
  });

  it("passes the host's refusal on unchanged and never touches the channel", async () => {
    const { transport, channel } = setUp({
      read_file: () => {
        throw "Could not read the file.";
      },
    });
    await expect(transport.invoke("read_file", { path: "/missing.pdf" })).rejects.toBe("Could not read the file.");
    expect(channel.reads).toEqual([]);
  });

  it.each([
    ["no answer", null],
    ["an answer without a token", { size: 3 }],
    ["a token that is not text", { token: 42, size: 3 }],
    ["an empty token", { token: "", size: 3 }],
    ["raw bytes", new ArrayBuffer(3)],
  ])("treats %s as a failed read", async (_label, answer) => {
    const { transport, channel } = setUp({ read_file: () => answer });
    await expect(transport.invoke("read_file", { path: "/a.pdf" })).rejects.toBe("Could not read the file.");
    expect(channel.reads).toEqual([]);
  });

  it.each([
    ["the channel's sentence", "Could not read the file.", "Could not read the file."],
    ["a TypeError from a bad call", new TypeError("The token must be a string."), "Could not read the file."],
    ["an empty text", "", "Could not read the file."],
  ])("rejects with the command's sentence when the channel fails with %s", async (_label, thrown, text) => {
    const channel = channelOf({
      read: () => {
        throw thrown;
      },
    });
    const { transport } = setUp({ read_file: () => ({ token: "r-1", size: 3 }) }, channel);
    await expect(transport.invoke("read_file", { path: "/a.pdf" })).rejects.toBe(text);
  });
});

describe("writing through the channel", () => {
  it("stages the save, writes the bytes with the token, then commits with their count", async () => {
    const { transport, viaDescriptor, channel } = setUp({ write_file: stagingHost });
    const bytes = Uint8Array.of(1, 2, 3, 4, 5).subarray(1, 4);
    expect(await transport.invokeWithBytes("write_file", { path: "/out/b.pdf" }, bytes)).toBeNull();
    expect(viaDescriptor.calls).toEqual([
      { command: "write_file", args: { path: "/out/b.pdf" } },
      { command: "write_file", args: { path: "/out/b.pdf", token: "w-1", size: 3 } },
    ]);
    expect(channel.writes).toEqual([{ token: "w-1", bytes: [2, 3, 4] }]);
  });

  it("lets the host's commit decide when the channel's write failed part-way", async () => {
    const channel = channelOf({
      write: () => {
        throw "Could not save the file.";
      },
    });
    const { transport, viaDescriptor } = setUp(
      {
        write_file: (args) => {
          if (!("token" in args)) return { token: "w-1" };
          throw "Could not save the file.";
        },
      },
      channel,
    );
    await expect(transport.invokeWithBytes("write_file", { path: "/b.pdf" }, Uint8Array.of(1))).rejects.toBe(
      "Could not save the file.",
    );
    expect(viaDescriptor.calls.map((call) => call.args)).toEqual([{ path: "/b.pdf" }, { path: "/b.pdf", token: "w-1", size: 1 }]);
  });

  it("passes a refused staging on unchanged, without writing or committing", async () => {
    const { transport, viaDescriptor, channel } = setUp({
      write_file: () => {
        throw "Could not save the file.";
      },
    });
    await expect(transport.invokeWithBytes("write_file", { path: "/no folder/b.pdf" }, Uint8Array.of(1))).rejects.toBe(
      "Could not save the file.",
    );
    expect(viaDescriptor.calls).toHaveLength(1);
    expect(channel.writes).toEqual([]);
  });

  it("treats a staging answer without a token as a failed save", async () => {
    const { transport, viaDescriptor, channel } = setUp({ write_file: () => null });
    await expect(transport.invokeWithBytes("write_file", { path: "/b.pdf" }, Uint8Array.of(1))).rejects.toBe(
      "Could not save the file.",
    );
    expect(viaDescriptor.calls).toHaveLength(1);
    expect(channel.writes).toEqual([]);
  });
});

describe("earlier versions of documents", () => {
  it("keeps one through the channel and answers the host's id", async () => {
    const { transport, viaDescriptor, channel } = setUp({
      history_put: (args) => ("token" in args ? { id: "v-1" } : { token: "h-1" }),
    });
    expect(await transport.invokeWithBytes("history_put", {}, Uint8Array.of(5, 6))).toEqual({ id: "v-1" });
    expect(viaDescriptor.calls).toEqual([
      { command: "history_put", args: {} },
      { command: "history_put", args: { token: "h-1", size: 2 } },
    ]);
    expect(channel.writes).toEqual([{ token: "h-1", bytes: [5, 6] }]);
  });

  it("reads one back through the channel", async () => {
    const { transport, channel } = setUp({ history_get: () => ({ token: "r-9", size: 3 }) });
    const result = await transport.invoke("history_get", { id: "v-1" });
    expect(new Uint8Array(result as ArrayBuffer)).toEqual(Uint8Array.of(7, 8, 9));
    expect(channel.reads).toEqual(["r-9"]);
  });

  it.each([
    ["history_get", "Could not read an earlier version of the document."],
    ["history_put", "Could not keep an earlier version of the document."],
  ])("fails %s with its own sentence when the host gives no token", async (command, text) => {
    const { transport } = setUp({ [command]: () => null });
    const call = command === "history_get" ? transport.invoke(command, { id: "v-1" }) : transport.invokeWithBytes(command, {}, Uint8Array.of(1));
    await expect(call).rejects.toBe(text);
  });

  it("sends history_drop the plain way", async () => {
    const { transport, plain, viaDescriptor } = setUp({});
    await transport.invoke("history_drop", { id: "v-1" });
    expect(plain.calls).toEqual([{ command: "history_drop", args: { id: "v-1" } }]);
    expect(viaDescriptor.calls).toEqual([]);
  });
});

describe("other commands", () => {
  it("go the plain way, bytes and all", async () => {
    const { transport, plain, viaDescriptor, channel } = setUp({});
    expect(await transport.invoke("config_get")).toBe("plain answer");
    expect(await transport.invokeWithBytes("some_upload", { name: "x" }, Uint8Array.of(4))).toBe("plain answer");
    expect(plain.calls).toEqual([
      { command: "config_get", args: {} },
      { command: "some_upload", args: { name: "x" }, bytes: Uint8Array.of(4) },
    ]);
    expect(viaDescriptor.calls).toEqual([]);
    expect(channel.reads).toEqual([]);
  });
});
