import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createFakeTransport, type FakeTransport } from "../host/testing/fake-transport";

const holder = globalThis as { __quilletHost?: { emit(name: string, payload: unknown): void; listeners: Map<string, Set<unknown>> } };
let host: FakeTransport;
let intake: typeof import("./file-intake");
let connect: typeof import("./connect-host");

/** A host that, like the real one, holds events back until shell.ready. */
function hostHolding(startup: unknown, heldEvents: [string, unknown][]): FakeTransport {
  return createFakeTransport({
    startup_file: () => startup,
    "shell.ready": () => {
      for (const [name, payload] of heldEvents) holder.__quilletHost!.emit(name, payload);
      return null;
    },
    "shell.destroy": () => null,
  });
}

async function start(fake: FakeTransport) {
  vi.resetModules();
  delete holder.__quilletHost;
  (await import("../host/transport")).setHostTransport(fake);
  intake = await import("./file-intake");
  connect = await import("./connect-host");
  host = fake;
  await connect.connectToHost();
  await new Promise((resolve) => setTimeout(resolve, 0));
}

beforeEach(() => vi.spyOn(console, "error").mockImplementation(() => undefined));
afterEach(() => vi.restoreAllMocks());

describe("start-up with the host", () => {
  it("listens before it says ready, and the command line's file comes first", async () => {
    await start(hostHolding("/start/Here.PDF", [["open-file", "/second/launch.pdf"], ["close-requested", null]]));
    expect(host.commands()).toEqual(["startup_file", "shell.ready", "shell.destroy"]);
    expect(intake.receivedPaths()).toEqual(["/start/Here.PDF", "/second/launch.pdf"]);
  });

  it("forwards later second launches", async () => {
    await start(hostHolding(null, []));
    holder.__quilletHost!.emit("open-file", "/later.pdf");
    expect(intake.receivedPaths()).toEqual(["/later.pdf"]);
  });

  it("still says ready when the start-up file cannot be asked for", async () => {
    const fake = hostHolding(null, []);
    fake.on({
      startup_file: () => {
        throw new TypeError("Failed to fetch");
      },
    });
    await start(fake);
    expect(host.commands()).toEqual(["startup_file", "shell.ready"]);
    expect(intake.receivedPaths()).toEqual([]);
  });
});
