import { afterEach, describe, expect, it, vi } from "vitest";
import {
  BROWSER_TIMEOUT_MS,
  browserSignIn,
  codeFromCallback,
  desktopAuthPage,
  SIGN_IN_CANCELLED,
  SIGN_IN_NOT_STARTED,
  SIGN_IN_NOT_VERIFIED,
  SIGN_IN_TIMED_OUT,
  type BrowserSignInDeps,
} from "./browser-sign-in";

const key = { verifier: "v".repeat(43), challenge: "c".repeat(43), state: "s+t/a=te" };

describe("the callback address", () => {
  it.each([
    ["a code and the state sent", "http://127.0.0.1:5000/cb?code=abc&state=s%2Bt%2Fa%3Dte", { code: "abc" }],
    ["another state", "http://127.0.0.1:5000/cb?code=abc&state=forged", { error: SIGN_IN_NOT_VERIFIED }],
    ["no state", "http://127.0.0.1:5000/cb?code=abc", { error: SIGN_IN_NOT_VERIFIED }],
    ["no code", "http://127.0.0.1:5000/cb?state=s%2Bt%2Fa%3Dte", { error: SIGN_IN_CANCELLED }],
    ["an empty code", "http://127.0.0.1:5000/cb?code=&state=s%2Bt%2Fa%3Dte", { error: SIGN_IN_CANCELLED }],
    ["not an address", "garbage", { error: SIGN_IN_NOT_VERIFIED }],
  ])("with %s", (_label, address, outcome) => {
    if ("code" in outcome) expect(codeFromCallback(address, key.state)).toBe(outcome.code);
    else expect(() => codeFromCallback(address, key.state)).toThrow(outcome.error);
  });

  it("opens the page with the port, the encoded state and the challenge, and no method", () => {
    expect(desktopAuthPage("https://q.example/", 5000, key)).toBe(
      `https://q.example/desktop-auth?port=5000&state=s%2Bt%2Fa%3Dte&code_challenge=${"c".repeat(43)}`,
    );
  });
});

describe("the browser flow", () => {
  afterEach(() => vi.useRealTimers());

  function flow(overrides: Partial<BrowserSignInDeps> = {}) {
    const events = { subscribed: 0, unsubscribed: 0, opened: [] as string[], exchanged: [] as string[][] };
    let deliver: ((address: string) => void) | null = null;
    const deps: BrowserSignInDeps = {
      makeProofKey: async () => key,
      startLoopback: async () => 5000,
      onCallback: async (handler) => {
        events.subscribed += 1;
        deliver = handler;
        return () => {
          events.unsubscribed += 1;
        };
      },
      openUrl: async (url) => void events.opened.push(url),
      websiteUrl: async () => "https://q.example",
      exchange: async (code, verifier) => (events.exchanged.push([code, verifier]), { email: "ada@example.com" }),
      ...overrides,
    };
    return { deps, events, callback: (address: string) => deliver?.(address) };
  }

  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

  it("trades the returned code with the verifier, after subscribing and before nothing else", async () => {
    const { deps, events, callback } = flow();
    const attempt = browserSignIn(deps);
    await settle();
    expect(events.opened).toHaveLength(1);
    callback("http://127.0.0.1:5000/cb?code=one-time&state=s%2Bt%2Fa%3Dte");
    await expect(attempt).resolves.toEqual({ email: "ada@example.com" });
    expect(events.exchanged).toEqual([["one-time", key.verifier]]);
    expect(events.unsubscribed).toBe(1);
  });

  it.each([
    ["a forged state", "http://127.0.0.1:5000/cb?code=x&state=forged", SIGN_IN_NOT_VERIFIED],
    ["a cancelled sign-in", "http://127.0.0.1:5000/cb?error=access_denied&state=s%2Bt%2Fa%3Dte", SIGN_IN_CANCELLED],
  ])("fails on %s without an exchange", async (_label, address, message) => {
    const { deps, events, callback } = flow();
    const attempt = browserSignIn(deps);
    await settle();
    callback(address);
    await expect(attempt).rejects.toThrow(message);
    expect(events.exchanged).toEqual([]);
    expect(events.unsubscribed).toBe(1);
  });

  it("times out after 300 seconds and stops listening", async () => {
    vi.useFakeTimers();
    const { deps, events } = flow();
    const attempt = browserSignIn(deps);
    const failed = expect(attempt).rejects.toThrow(SIGN_IN_TIMED_OUT);
    await vi.advanceTimersByTimeAsync(BROWSER_TIMEOUT_MS - 1);
    expect(events.unsubscribed).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    await failed;
    expect(events.unsubscribed).toBe(1);
    expect(events.exchanged).toEqual([]);
  });

  it.each([
    ["the host's own sentence", { startLoopback: () => Promise.reject("Could not start sign-in. Please try again.") }, "Could not start sign-in. Please try again."],
    ["a failure without words", { startLoopback: () => Promise.reject(undefined) }, SIGN_IN_NOT_STARTED],
    ["a browser that will not open", { openUrl: () => Promise.reject(new Error("Could not open the link.")) }, "Could not open the link."],
    ["a subscription that fails", { onCallback: () => Promise.reject(new Error("")) }, SIGN_IN_NOT_STARTED],
  ])("a start that fails with %s", async (_label, overrides, message) => {
    const { deps, events } = flow(overrides as Partial<BrowserSignInDeps>);
    await expect(browserSignIn(deps)).rejects.toThrow(message);
    expect(events.exchanged).toEqual([]);
    expect(events.subscribed).toBe(events.unsubscribed);
  });
});
