import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { networkOnline, onNetworkChanged, sessionToken } from "./account";
import { fakeAccountCommands, fakeAccountState } from "./testing/fake-account";
import { createFakeTransport, type FakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";

const holder = globalThis as { __quilletHost?: { emit(name: string, payload: unknown): void } };

function hostAnswering(value: unknown): FakeTransport {
  const fake = createFakeTransport({}, () => value);
  setHostTransport(fake);
  return fake;
}

function hostFailing(): void {
  setHostTransport(
    createFakeTransport({}, () => {
      throw new TypeError("Load failed");
    }),
  );
}

beforeEach(() => delete holder.__quilletHost);
afterEach(() => {
  setHostTransport(null);
  delete holder.__quilletHost;
});

describe("session token commands", () => {
  it.each([
    ["get", () => sessionToken.get(), "session_token_get", {}],
    ["set", () => sessionToken.set("t0k"), "session_token_set", { token: "t0k" }],
    ["clear", () => sessionToken.clear(), "session_token_clear", {}],
  ])("%s sends %s", async (_name, call, command, args) => {
    const fake = hostAnswering(null);
    await call();
    expect(fake.calls).toEqual([{ command, args }]);
  });

  it.each([
    [{ token: "abc", persistent: true }, { token: "abc", persistent: true }],
    [{ token: null, persistent: false }, { token: null, persistent: false }],
    [{ token: "", persistent: true }, { token: null, persistent: true }],
    [{ token: 7, persistent: "yes" }, { token: null, persistent: false }],
    [null, { token: null, persistent: false }],
    ["abc", { token: null, persistent: false }],
  ])("get reads %j as %j", async (answer, expected) => {
    hostAnswering(answer);
    expect(await sessionToken.get()).toEqual(expected);
  });

  it("get gives no token when the host cannot be reached", async () => {
    hostFailing();
    expect(await sessionToken.get()).toEqual({ token: null, persistent: false });
  });

  it.each([
    [{ persistent: true }, true],
    [{ persistent: false }, false],
    [null, false],
  ])("set reads %j as persistent %j", async (answer, expected) => {
    hostAnswering(answer);
    expect(await sessionToken.set("x")).toEqual({ persistent: expected });
  });

  it("set passes the host's error on", async () => {
    setHostTransport(
      createFakeTransport({
        session_token_set: () => {
          throw "“session_token_set” needs “token” as a string.";
        },
      }),
    );
    await expect(sessionToken.set("x")).rejects.toMatch("token");
  });

  it("round-trips through the test host's store", async () => {
    const state = fakeAccountState({ persistent: false });
    setHostTransport(createFakeTransport(fakeAccountCommands(state)));
    expect(await sessionToken.set("secret")).toEqual({ persistent: false });
    expect(await sessionToken.get()).toEqual({ token: "secret", persistent: false });
    await sessionToken.clear();
    expect(await sessionToken.get()).toEqual({ token: null, persistent: false });
  });
});

describe("network state", () => {
  it.each([
    [true, true],
    [false, false],
    [null, true],
    ["false", true],
  ])("network_online %j reads as %j", async (answer, expected) => {
    const fake = hostAnswering(answer);
    expect(await networkOnline()).toBe(expected);
    expect(fake.commands()).toEqual(["network_online"]);
  });

  it("counts as online when the host cannot tell", async () => {
    hostFailing();
    expect(await networkOnline()).toBe(true);
  });

  it("passes boolean changes on and ignores other payloads", async () => {
    const seen: boolean[] = [];
    const unlisten = await onNetworkChanged((online) => seen.push(online));
    holder.__quilletHost!.emit("network-changed", false);
    holder.__quilletHost!.emit("network-changed", "up");
    holder.__quilletHost!.emit("network-changed", true);
    unlisten();
    holder.__quilletHost!.emit("network-changed", false);
    expect(seen).toEqual([false, true]);
  });
});
