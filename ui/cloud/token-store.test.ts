import { describe, expect, it } from "vitest";
import { memoryTokenHost } from "./testing/memory-token-host";
import { createTokenStore } from "./token-store";

describe("the token store", () => {
  it.each([
    ["a keyring", true, 0],
    ["no keyring", false, 1],
  ])("with %s tells the user %i time(s) over two sign-ins", async (_label, persistent, told) => {
    const host = memoryTokenHost(null, persistent);
    let notices = 0;
    const store = createTokenStore(host, () => (notices += 1));
    await store.set("first");
    await store.clear();
    await store.set("second");
    expect(notices).toBe(told);
    expect(await store.get()).toBe("second");
  });

  it("reads the host once and follows its own changes", async () => {
    const host = memoryTokenHost("kept");
    let reads = 0;
    const counted = { ...host, sessionTokenGet: () => ((reads += 1), host.sessionTokenGet()) };
    const store = createTokenStore(counted, () => undefined);
    expect([await store.get(), await store.get()]).toEqual(["kept", "kept"]);
    await store.clear();
    expect(await store.get()).toBeNull();
    expect([reads, host.stored]).toEqual([1, null]);
  });

  it("asks again after a failed read instead of forgetting the token for the run", async () => {
    const host = memoryTokenHost("kept");
    let fail = true;
    const flaky = { ...host, sessionTokenGet: () => (fail ? Promise.reject("no answer") : host.sessionTokenGet()) };
    const store = createTokenStore(flaky, () => undefined);
    const original = console.error;
    console.error = () => undefined;
    try {
      expect(await store.get()).toBeNull();
    } finally {
      console.error = original;
    }
    fail = false;
    expect(await store.get()).toBe("kept");
  });
});
