import { afterEach, describe, expect, it } from "vitest";
import { mergeSettings, readSettings, updateSettings, writeSettings } from "./settings";
import { createFakeTransport, type FakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";

/** A host whose settings file is one string in memory, like config_get/config_set. */
function hostWithSettingsFile(initial: string): FakeTransport & { file(): string } {
  let stored = initial;
  const fake = createFakeTransport({
    config_get: () => stored,
    config_set: ({ data }) => {
      stored = data as string;
      return null;
    },
  });
  setHostTransport(fake);
  return Object.assign(fake, { file: () => stored });
}

afterEach(() => setHostTransport(null));

describe("readSettings", () => {
  it.each([
    ["the first start", "{}", {}],
    ["a stored object", '{"railOpen":false,"recentView":"grid"}', { railOpen: false, recentView: "grid" }],
    ["broken JSON", '{"railOpen":fal', {}],
    ["JSON that is not an object", "[1,2]", {}],
    ["null", "null", {}],
  ])("reads %s", async (_label, text, expected) => {
    hostWithSettingsFile(text);
    expect(await readSettings()).toEqual(expected);
  });

  it("gives an empty object when the command itself fails", async () => {
    setHostTransport(
      createFakeTransport({
        config_get: () => {
          throw new TypeError("Failed to fetch");
        },
      }),
    );
    expect(await readSettings()).toEqual({});
  });
});

describe("writeSettings and mergeSettings", () => {
  it("writes compact JSON", async () => {
    const host = hostWithSettingsFile("{}");
    await writeSettings({ railOpen: false, toolRecents: ["merge-pdf"] });
    expect(host.file()).toBe('{"railOpen":false,"toolRecents":["merge-pdf"]}');
  });

  it("creates exactly the one key on a first start", async () => {
    const host = hostWithSettingsFile("{}");
    await mergeSettings({ railOpen: false });
    expect(host.file()).toBe('{"railOpen":false}');
  });

  it("keeps other keys, including unknown ones, and replaces nested values whole", async () => {
    const host = hostWithSettingsFile('{"future":{"a":1,"b":2},"thumbsOpen":true,"railOpen":true}');
    await mergeSettings({ railOpen: false, future: { a: 3 } });
    expect(JSON.parse(host.file())).toEqual({ future: { a: 3 }, thumbsOpen: true, railOpen: false });
  });

  it("replaces a broken file with only the keys written from then on", async () => {
    const host = hostWithSettingsFile("{not json");
    await mergeSettings({ thumbsOpen: false });
    expect(host.file()).toBe('{"thumbsOpen":false}');
  });

  it("keeps every change when several are asked for at once, in the order asked", async () => {
    const host = hostWithSettingsFile('{"recents":[]}');
    await Promise.all([
      mergeSettings({ railOpen: false }),
      mergeSettings({ thumbsOpen: false }),
      updateSettings((current) => ({ ...current, toolRecents: ["merge-pdf"], railOpen: true })),
    ]);
    expect(JSON.parse(host.file())).toEqual({ recents: [], railOpen: true, thumbsOpen: false, toolRecents: ["merge-pdf"] });
  });

  it("a failed change does not hold up the ones after it", async () => {
    const host = hostWithSettingsFile("{}");
    const failing = updateSettings(() => {
      throw new Error("no");
    });
    const next = mergeSettings({ railOpen: false });
    await expect(failing).rejects.toThrow("no");
    await next;
    expect(host.file()).toBe('{"railOpen":false}');
  });

  it("passes on the write failure", async () => {
    setHostTransport(
      createFakeTransport({
        config_get: () => "{}",
        config_set: () => {
          throw "Could not save settings.";
        },
      }),
    );
    await expect(mergeSettings({ railOpen: false })).rejects.toBe("Could not save settings.");
  });
});
