// The session commands are a contract with the native host: names, arguments, and what an
// answer of the wrong shape turns into.
import { afterEach, describe, expect, it } from "vitest";
import { networkOnline, sessionTokenClear, sessionTokenGet, sessionTokenSet } from "./account";
import { createFakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";

afterEach(() => setHostTransport(null));

function hostAnswering(answer: () => unknown) {
  const fake = createFakeTransport({}, answer);
  setHostTransport(fake);
  return fake;
}

describe("session commands", () => {
  it.each([
    ["sessionTokenGet", () => sessionTokenGet(), "session_token_get", {}],
    ["sessionTokenSet", () => sessionTokenSet("abc"), "session_token_set", { token: "abc" }],
    ["sessionTokenClear", () => sessionTokenClear(), "session_token_clear", {}],
    ["networkOnline", () => networkOnline(), "network_online", {}],
  ])("%s sends %s", async (_name, call, command, args) => {
    const fake = hostAnswering(() => null);
    await call();
    expect(fake.calls).toEqual([{ command, args }]);
  });

  it.each([
    ["a token kept in the keyring", { token: "abc", persistent: true }, { token: "abc", persistent: true }],
    ["nothing stored", { token: null, persistent: true }, { token: null, persistent: true }],
    ["an empty token", { token: "", persistent: false }, { token: null, persistent: false }],
    ["a token that is not text", { token: 7, persistent: "yes" }, { token: null, persistent: false }],
    ["no object at all", "abc", { token: null, persistent: false }],
  ])("reads %s", async (_label, answer, expected) => {
    hostAnswering(() => answer);
    expect(await sessionTokenGet()).toEqual(expected);
  });

  it.each([
    ["kept", { persistent: true }, true],
    ["memory only", { persistent: false }, false],
    ["an unclear answer", null, false],
  ])("a stored token %s", async (_label, answer, persistent) => {
    hostAnswering(() => answer);
    expect(await sessionTokenSet("abc")).toEqual({ persistent });
  });

  it.each([
    ["online", true, true],
    ["offline", false, false],
    ["an unclear answer", null, true],
  ])("the network state %s", async (_label, answer, online) => {
    hostAnswering(() => answer);
    expect(await networkOnline()).toBe(online);
  });

  it("takes a host that cannot answer the network question as online", async () => {
    setHostTransport(
      createFakeTransport({
        network_online: () => {
          throw "Unknown command “network_online”.";
        },
      }),
    );
    expect(await networkOnline()).toBe(true);
  });
});
