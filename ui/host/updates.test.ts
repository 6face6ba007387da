// The updater commands are a contract with the native host: names, arguments, the progress
// events it sends while installing, and what an answer of the wrong shape turns into.
import { afterEach, describe, expect, it } from "vitest";
import { hostEventHub } from "./event-hub";
import { createFakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";
import { checkForUpdate, installUpdate, restartApp, type UpdateProgressEvent } from "./updates";

afterEach(() => setHostTransport(null));

const offered = {
  available: true,
  currentVersion: "1.2.8",
  version: "1.3.0",
  date: "2026-12-01T10:00:00Z",
  body: "Faster search.",
  rawJson: { version: "1.3.0", platforms: {} },
  installKind: "portable",
};

describe("checkForUpdate", () => {
  it.each([
    ["an offered release", offered, offered],
    ["a package install", { ...offered, installKind: "package" }, { ...offered, installKind: "package" }],
    ["missing notes and date", { ...offered, body: 3, date: null }, { ...offered, body: "", date: "" }],
    ["nothing to offer", null, null],
    ["available false", { ...offered, available: false }, null],
    ["no version", { ...offered, version: "" }, null],
    ["an unknown install kind", { ...offered, installKind: "other" }, null],
  ])("reads %s", async (_label, answer, expected) => {
    const fake = createFakeTransport({ update_check: () => answer });
    setHostTransport(fake);
    expect(await checkForUpdate()).toEqual(expected);
    expect(fake.calls).toEqual([{ command: "update_check", args: {} }]);
  });

  it("gives nothing when the host fails", async () => {
    setHostTransport(
      createFakeTransport({
        update_check: () => {
          throw "Could not check for updates.";
        },
      }),
    );
    expect(await checkForUpdate()).toBeNull();
  });
});

describe("installUpdate", () => {
  it("passes the progress events on while the install runs, and stops listening after", async () => {
    const seen: UpdateProgressEvent[] = [];
    const fake = createFakeTransport({
      update_install: () => {
        const hub = hostEventHub();
        hub.emit("update-progress", { event: "Started", contentLength: 10 });
        hub.emit("update-progress", { event: "Progress", chunkLength: 4 });
        hub.emit("update-progress", { event: "Progress", chunkLength: -1 });
        hub.emit("update-progress", { event: "Bogus" });
        hub.emit("update-progress", { event: "Progress", chunkLength: 6 });
        hub.emit("update-progress", { event: "Finished" });
        return { installed: "1.3.0" };
      },
    });
    setHostTransport(fake);
    expect(await installUpdate("1.3.0", (event) => seen.push(event))).toBe("1.3.0");
    expect(fake.calls).toEqual([{ command: "update_install", args: { version: "1.3.0" } }]);
    expect(seen).toEqual([
      { event: "Started", contentLength: 10 },
      { event: "Progress", chunkLength: 4 },
      { event: "Progress", chunkLength: 6 },
      { event: "Finished" },
    ]);
    hostEventHub().emit("update-progress", { event: "Finished" });
    expect(seen).toHaveLength(4);
  });

  it("reads a start without a length", async () => {
    const seen: UpdateProgressEvent[] = [];
    setHostTransport(
      createFakeTransport({
        update_install: () => {
          hostEventHub().emit("update-progress", { event: "Started" });
          return { installed: "1.3.0" };
        },
      }),
    );
    await installUpdate("1.3.0", (event) => seen.push(event));
    expect(seen).toEqual([{ event: "Started" }]);
  });

  it.each([
    ["the host's error", () => {
      throw "The update’s signature is not valid.";
    }, "The update’s signature is not valid."],
    ["an answer without the version", () => ({}), "Could not install the update."],
  ])("rejects with %s", async (_label, handler, message) => {
    setHostTransport(createFakeTransport({ update_install: handler }));
    await expect(installUpdate("1.3.0", () => {})).rejects.toBe(message);
  });
});

describe("restartApp", () => {
  it("sends restart_app and passes a refusal on", async () => {
    const fake = createFakeTransport({
      restart_app: () => {
        throw "This copy cannot restart itself.";
      },
    });
    setHostTransport(fake);
    await expect(restartApp()).rejects.toBe("This copy cannot restart itself.");
    expect(fake.commands()).toEqual(["restart_app"]);
  });
});
