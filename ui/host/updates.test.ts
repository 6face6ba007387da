import { afterEach, describe, expect, it } from "vitest";
import { hostEventHub } from "./event-hub";
import { createFakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";
import { checkForUpdate, installUpdate, type DownloadEvent } from "./updates";

afterEach(() => setHostTransport(null));

describe("update check", () => {
  it.each<[string, unknown, string | null]>([
    ["no newer release", null, null],
    ["an update", { available: true, currentVersion: "1.2.8", version: "1.3.0", date: "d", body: "b", rawJson: {}, installKind: "portable" }, "1.3.0"],
    ["not available", { available: false, version: "1.3.0" }, null],
    ["no version", { available: true }, null],
    ["a stray answer", "1.3.0", null],
  ])("%s", async (_, answer, version) => {
    setHostTransport(createFakeTransport({ update_check: () => answer }));
    expect((await checkForUpdate())?.version ?? null).toBe(version);
  });

  it("treats an unknown install kind as portable and keeps package", async () => {
    for (const [kind, seen] of [["package", "package"], ["weird", "portable"]]) {
      setHostTransport(createFakeTransport({ update_check: () => ({ available: true, version: "2.0.0", installKind: kind }) }));
      expect((await checkForUpdate())?.installKind).toBe(seen);
    }
  });
});

describe("update install", () => {
  it("passes the progress events sent while it runs, drops malformed ones, and stops listening after", async () => {
    const seen: DownloadEvent[] = [];
    setHostTransport(
      createFakeTransport({
        update_install: (args) => {
          const hub = hostEventHub();
          hub.emit("update-progress", { event: "Started", contentLength: 10 });
          hub.emit("update-progress", { event: "Progress", chunkLength: -3 });
          hub.emit("update-progress", { event: "Progress", chunkLength: 4 });
          hub.emit("update-progress", { event: "Finished" });
          return { installed: args.version };
        },
      }),
    );
    await installUpdate("1.3.0", (event) => seen.push(event));
    hostEventHub().emit("update-progress", { event: "Finished" });
    expect(seen).toEqual([{ event: "Started", contentLength: 10 }, { event: "Progress", chunkLength: 4 }, { event: "Finished" }]);
  });

  it("rejects with the host's text and stops listening", async () => {
    const seen: DownloadEvent[] = [];
    setHostTransport(createFakeTransport({ update_install: () => {
      throw "Could not install the update.";
    } }));
    await expect(installUpdate("1.3.0", (event) => seen.push(event))).rejects.toBe("Could not install the update.");
    hostEventHub().emit("update-progress", { event: "Finished" });
    expect(seen).toEqual([]);
  });
});
