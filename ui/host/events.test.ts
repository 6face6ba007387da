import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { hostEventHub } from "./event-hub";
import { listen, onCallback, onDragDrop, onOpenFile } from "./events";

const holder = globalThis as { __quilletHost?: unknown };

beforeEach(() => {
  delete holder.__quilletHost;
});
afterEach(() => {
  delete holder.__quilletHost;
  vi.restoreAllMocks();
});

/** What the host's injected script does when it delivers an event. */
function hostEmits(name: string, payload: unknown) {
  (holder.__quilletHost as { emit(name: string, payload: unknown): void }).emit(name, payload);
}

describe("listen", () => {
  it("creates the dispatcher when the host did not inject one", async () => {
    const seen: unknown[] = [];
    await listen("open-file", (payload) => seen.push(payload));
    hostEmits("open-file", "/a.pdf");
    expect(seen).toEqual(["/a.pdf"]);
  });

  it("adds to a dispatcher the host injected, and stops after unlisten", async () => {
    const injected = {
      listeners: new Map<string, Set<(payload: unknown) => void>>(),
      emit(name: string, payload: unknown) {
        for (const fn of this.listeners.get(name) ?? []) fn(payload);
      },
    };
    holder.__quilletHost = injected;
    const seen: unknown[] = [];
    const unlisten = await listen("close-requested", (payload) => seen.push(payload));
    expect(hostEventHub()).toBe(injected);
    injected.emit("close-requested", null);
    unlisten();
    injected.emit("close-requested", null);
    expect(seen).toEqual([null]);
  });

  it("keeps calling the other handlers when one throws", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const seen: string[] = [];
    await listen("open-file", () => {
      throw new Error("boom");
    });
    await listen("open-file", (payload) => seen.push(payload as string));
    hostEmits("open-file", "/b.pdf");
    expect(seen).toEqual(["/b.pdf"]);
    expect(error).toHaveBeenCalled();
  });

  it("lets the same handler be subscribed twice and removed one subscription at a time", async () => {
    const handler = vi.fn();
    const first = await listen("x", handler);
    await listen("x", handler);
    hostEmits("x", 1);
    first();
    hostEmits("x", 2);
    expect(handler.mock.calls).toEqual([[1], [1], [2]]);
  });
});

describe("typed subscriptions", () => {
  it("onCallback hands over the address string", async () => {
    const urls: string[] = [];
    await onCallback((url) => urls.push(url));
    hostEmits("browser-auth-callback", "http://127.0.0.1:5123/callback?code=x");
    hostEmits("browser-auth-callback", 17);
    expect(urls).toEqual(["http://127.0.0.1:5123/callback?code=x"]);
  });

  it("onOpenFile ignores payloads that are not paths", async () => {
    const paths: string[] = [];
    await onOpenFile((path) => paths.push(path));
    hostEmits("open-file", { path: "/x.pdf" });
    hostEmits("open-file", "/Y.PDF");
    expect(paths).toEqual(["/Y.PDF"]);
  });

  it("onDragDrop normalises the event and drops unknown kinds", async () => {
    const events: unknown[] = [];
    await onDragDrop((event) => events.push(event));
    hostEmits("drag-drop", { type: "drop", paths: ["/a.PDF", 3], position: { x: 10, y: 20 } });
    hostEmits("drag-drop", { type: "explode", paths: [] });
    hostEmits("drag-drop", { type: "leave" });
    expect(events).toEqual([
      { type: "drop", paths: ["/a.PDF"], position: { x: 10, y: 20 } },
      { type: "leave", paths: [], position: { x: 0, y: 0 } },
    ]);
  });
});
