import { afterEach, describe, expect, it } from "vitest";
import { historyDrop, historyGet, historyPut } from "./history";
import { createFakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";

afterEach(() => setHostTransport(null));

describe("earlier versions kept by the host", () => {
  it("puts bytes, gets them back by id and drops them", async () => {
    const kept = new Map<string, Uint8Array>();
    const host = createFakeTransport({
      history_put: (_args, bytes) => (kept.set("v-1", bytes!.slice()), { id: "v-1" }),
      history_get: (args) => kept.get(args.id as string)!.slice().buffer,
      history_drop: (args) => (kept.delete(args.id as string), null),
    });
    setHostTransport(host);
    const id = await historyPut(Uint8Array.of(1, 2, 3));
    expect(id).toBe("v-1");
    expect(await historyGet(id)).toEqual(Uint8Array.of(1, 2, 3));
    await historyDrop(id);
    expect(kept.size).toBe(0);
    expect(host.calls.map(({ command, args }) => ({ command, args }))).toEqual([
      { command: "history_put", args: {} },
      { command: "history_get", args: { id: "v-1" } },
      { command: "history_drop", args: { id: "v-1" } },
    ]);
  });

  it.each([
    ["no id", { token: "x" }],
    ["an empty id", { id: "" }],
    ["nothing", null],
  ])("refuses a put answered with %s", async (_label, answer) => {
    setHostTransport(createFakeTransport({ history_put: () => answer }));
    await expect(historyPut(Uint8Array.of(1))).rejects.toBe("Could not keep an earlier version of the document.");
  });

  it("passes the host's refusal of an unknown id on", async () => {
    setHostTransport(
      createFakeTransport({
        history_get: () => {
          throw "Could not read an earlier version of the document.";
        },
      }),
    );
    await expect(historyGet("nope")).rejects.toBe("Could not read an earlier version of the document.");
  });

  it("refuses a get answered with JSON instead of bytes", async () => {
    setHostTransport(createFakeTransport({ history_get: () => ({ id: "v-1" }) }));
    await expect(historyGet("v-1")).rejects.toBe("Could not read an earlier version of the document.");
  });
});
