import { describe, expect, it } from "vitest";
import { createRecentFilesStore, createRecentViewStore, createToolRecentsStore } from "./home-stores";
import type { SettingsIO } from "./settings-io";

/** A settings file kept as JSON text, read and written whole the way the host bridge does. */
function settingsFile(initialText = "{}", { failWrites = false } = {}) {
  let text = initialText;
  let writes = 0;
  const io: SettingsIO = {
    async readSettings() {
      try {
        const value = JSON.parse(text);
        return typeof value === "object" && value && !Array.isArray(value) ? value : {};
      } catch {
        return {};
      }
    },
    async writeSettings(settings) {
      writes += 1;
      if (failWrites) throw "Could not save settings.";
      text = JSON.stringify(settings);
    },
    async updateSettings(change) {
      await io.writeSettings(change(await io.readSettings()));
    },
    async mergeSettings(partial) {
      await io.writeSettings({ ...(await io.readSettings()), ...partial });
    },
  };
  return { io, text: () => text, json: () => JSON.parse(text), writes: () => writes };
}

describe("recent-files store", () => {
  it("adds entries most recent first and keeps other settings keys", async () => {
    const file = settingsFile('{"railOpen":false,"signature":"data:image/png;base64,AA"}');
    const store = createRecentFilesStore(file.io);
    await store.add({ path: "/a.pdf", name: "a.pdf", size: 10, openedAt: 1 });
    await store.add({ path: "/b.pdf", name: "b.pdf", size: 20, openedAt: 2 });
    expect(file.json()).toEqual({
      railOpen: false,
      signature: "data:image/png;base64,AA",
      recents: [
        { path: "/b.pdf", name: "b.pdf", size: 20, openedAt: 2 },
        { path: "/a.pdf", name: "a.pdf", size: 10, openedAt: 1 },
      ],
    });
    expect((await store.load()).map((f) => f.path)).toEqual(["/b.pdf", "/a.pdf"]);
  });

  it("stars, keeps the star on reopening, and clears down to the starred files", async () => {
    const file = settingsFile();
    const store = createRecentFilesStore(file.io);
    for (const n of [1, 2, 3]) await store.add({ path: `/f${n}.pdf`, name: `f${n}.pdf`, size: n, openedAt: n });
    const afterStar = await store.toggleStar("/f1.pdf");
    expect(afterStar.find((f) => f.path === "/f1.pdf")?.starred).toBe(true);
    await store.add({ path: "/f1.pdf", name: "f1.pdf", size: 1, openedAt: 9 });
    expect((await store.load())[0]).toEqual({ path: "/f1.pdf", name: "f1.pdf", size: 1, openedAt: 9, starred: true });
    expect((await store.clear()).map((f) => f.path)).toEqual(["/f1.pdf"]);
    expect(file.json().recents).toHaveLength(1);
  });

  it("starts from an empty list over a broken settings file, and the next write replaces it", async () => {
    const file = settingsFile("{not json");
    const store = createRecentFilesStore(file.io);
    expect(await store.load()).toEqual([]);
    await store.add({ path: "/a.pdf", name: "a.pdf", size: 1, openedAt: 1 });
    expect(file.json()).toEqual({ recents: [{ path: "/a.pdf", name: "a.pdf", size: 1, openedAt: 1 }] });
  });

  it("ignores a failing write and still gives the changed list", async () => {
    const file = settingsFile(JSON.stringify({ recents: [{ path: "/a.pdf", name: "a.pdf", size: 1, openedAt: 1 }] }), {
      failWrites: true,
    });
    const store = createRecentFilesStore(file.io);
    await expect(store.add({ path: "/b.pdf", name: "b.pdf", size: 1, openedAt: 2 })).resolves.toBeUndefined();
    expect((await store.toggleStar("/a.pdf"))[0]!.starred).toBe(true);
    expect(file.writes()).toBe(2);
  });
});

describe("tool recents store", () => {
  it("records the most recent first without duplicates, at most twelve", async () => {
    const file = settingsFile('{"toolRecents":["crop-pdf",7,"merge-pdf"]}');
    const store = createToolRecentsStore(file.io);
    expect(await store.load()).toEqual(["crop-pdf", "merge-pdf"]);
    await store.record("merge-pdf");
    expect(file.json().toolRecents).toEqual(["merge-pdf", "crop-pdf"]);
    for (let i = 0; i < 15; i++) await store.record(`tool-${i}`);
    expect(file.json().toolRecents).toHaveLength(12);
    expect(file.json().toolRecents[0]).toBe("tool-14");
  });
});

describe("recent view store", () => {
  it.each([
    ['{"recentView":"grid"}', "grid"],
    ['{"recentView":"GRID"}', "list"],
    ["{}", "list"],
  ])("%s loads as %s", async (text, view) => {
    expect(await createRecentViewStore(settingsFile(text).io).load()).toBe(view);
  });

  it("merges the choice into the settings", async () => {
    const file = settingsFile('{"thumbsOpen":false}');
    await createRecentViewStore(file.io).save("grid");
    expect(file.json()).toEqual({ thumbsOpen: false, recentView: "grid" });
  });
});

describe("home stores over the host bridge", () => {
  it("a recent file and a recent tool recorded at the same moment are both kept", async () => {
    const { createFakeTransport } = await import("../../host/testing/fake-transport");
    const { setHostTransport } = await import("../../host/transport");
    const host = await import("../../host");
    let stored = '{"railOpen":false}';
    // The host answers later than the interface asks, as a real file system would.
    const later = <T,>(value: T) => new Promise<T>((resolve) => setTimeout(() => resolve(value), 5));
    setHostTransport(
      createFakeTransport({
        config_get: () => later(stored),
        config_set: async (args) => {
          stored = await later(String(args.data));
          return null;
        },
      }),
    );
    try {
      const io: SettingsIO = host;
      await Promise.all([
        createRecentFilesStore(io).add({ path: "/tmp/a.pdf", name: "a.pdf", size: 10, openedAt: 1 }),
        createToolRecentsStore(io).record("merge-pdf"),
      ]);
      const settings = JSON.parse(stored);
      expect(settings.railOpen).toBe(false);
      expect(settings.recents.map((r: { path: string }) => r.path)).toEqual(["/tmp/a.pdf"]);
      expect(settings.toolRecents).toEqual(["merge-pdf"]);
    } finally {
      setHostTransport(null);
    }
  });
});
