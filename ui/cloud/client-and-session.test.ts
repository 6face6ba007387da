// The API client and the session against the real service binary: tokens, refresh, the
// start-up check, the second factor and the browser flow, over HTTP on a loopback port.
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { OFFLINE_MESSAGE, UNREACHABLE_MESSAGE } from "../workspace/errors/error-kinds";
import { createApiClient, readErrorMessage } from "./api-client";
import { browserSignIn, SIGN_IN_NOT_VERIFIED } from "./browser-sign-in";
import { makeProofKey } from "./proof-key";
import { createSessionCalls } from "./session";
import { memoryTokenHost } from "./testing/memory-token-host";
import { SERVICE_SKIP_NOTE, serviceBuilt, startService, type RunningService } from "../testing/quillet-service.mjs";
import { approveDesktopSignIn, enrolSecondFactor, totpCode, websiteClient } from "./testing/website-client";
import { createTokenStore } from "./token-store";

interface SentRequest {
  url: string;
  authorization: string | null;
}

/** A client over `apiBaseUrl` that records what it sends. */
function clientFor(apiBaseUrl: string, options: { token?: string | null; online?: boolean } = {}) {
  const host = memoryTokenHost(options.token ?? null);
  const sent: SentRequest[] = [];
  const tokens = createTokenStore(host, () => undefined);
  const client = createApiClient({
    apiBaseUrl: async () => apiBaseUrl,
    tokens,
    isOnline: () => options.online ?? true,
    fetch: (input, init) => {
      const headers = new Headers(init?.headers);
      sent.push({ url: String(input), authorization: headers.get("Authorization") });
      return fetch(input, init);
    },
  });
  return { host, sent, client, session: createSessionCalls(client) };
}

const quiet = () => vi.spyOn(console, "error").mockImplementation(() => undefined);

if (!serviceBuilt) console.warn(`client-and-session: ${SERVICE_SKIP_NOTE}`);

describe.skipIf(!serviceBuilt)("client and session against the service", () => {
  let service: RunningService;
  const password = "correct horse battery";
  let secret: Buffer;

  beforeAll(async () => {
    service = await startService();
    service.addUser("ada@example.com", password, "Ada Lovelace");
    service.addUser("grace@example.com", password);
    service.addUser("mfa@example.com", password);
    const web = websiteClient(service.origin);
    await web.signIn("mfa@example.com", password);
    secret = await enrolSecondFactor(web);
  }, 60_000);

  afterAll(async () => {
    await service?.stop();
  });

  it.each([
    ["the right password", "ada@example.com", password, { signedIn: "ada@example.com" }],
    ["a wrong password", "ada@example.com", "wrong password", { error: "Incorrect email or password." }],
    ["an unknown e-mail", "nobody@example.com", password, { error: "Incorrect email or password." }],
    ["SQL in the e-mail", "' OR 1=1 --@example.com", password, { error: "Incorrect email or password." }],
  ])("signs in with %s", async (_label, email, given, outcome) => {
    // A token already stored must not travel with a password sign-in.
    const { session, sent, host } = clientFor(service.apiBaseUrl, { token: "left-over" });
    const attempt = session.login(email, given);
    if ("error" in outcome) {
      await expect(attempt).rejects.toThrow(outcome.error);
      expect(host.stored).toBe("left-over");
    } else {
      const result = await attempt;
      expect(result.kind === "user" && result.user.email).toBe(outcome.signedIn);
      expect(host.stored).toMatch(/^[\w-]{20,}$/);
    }
    expect(sent.map((request) => request.authorization)).toEqual([null]);
  });

  it.each([
    ["no stored token", false, null, 401],
    ["a stored token", true, "Bearer ", 200],
  ])("with %s asks who is signed in with the matching header", async (_label, signIn, header, status) => {
    const { client, session, sent } = clientFor(service.apiBaseUrl);
    if (signIn) await session.login("ada@example.com", password);
    sent.length = 0;
    const response = await client.apiFetch("/auth/me");
    expect(response.status).toBe(status);
    const authorization = sent[0]?.authorization ?? null;
    if (header === null) expect(authorization).toBeNull();
    else expect(authorization?.startsWith(header)).toBe(true);
  });

  it("refresh replaces the token, and the old one stops working", async () => {
    const { client, session, host } = clientFor(service.apiBaseUrl);
    await session.login("grace@example.com", password);
    const old = host.stored;
    const fresh = await client.refreshSession();
    expect(fresh).toBeTruthy();
    expect(fresh).not.toBe(old);
    expect(host.stored).toBe(fresh);
    const withOld = await fetch(`${service.apiBaseUrl}/auth/me`, { headers: { Authorization: `Bearer ${old}` } });
    expect(withOld.status).toBe(401);
  });

  it.each([
    ["a valid token", "valid", { user: "ada@example.com", kept: true }],
    ["a token the service refuses", "refused", { user: null, kept: false }],
    ["a service that cannot be reached", "unreachable", { user: null, kept: true }],
  ])("the start-up check with %s", async (_label, kind, expected) => {
    quiet();
    let token = "not-a-token-the-service-issued";
    if (kind === "valid") {
      const signer = clientFor(service.apiBaseUrl);
      await signer.session.login("ada@example.com", password);
      token = signer.host.stored ?? "";
    }
    const base = kind === "unreachable" ? await closedPortBase() : service.apiBaseUrl;
    const { session, host } = clientFor(base, { token });
    const user = await session.restore();
    expect(user?.email ?? null).toBe(expected.user);
    expect(host.stored !== null).toBe(expected.kept);
  });

  it("the second factor: a challenge, a wrong code kept for another try, then the right code", async () => {
    const { session, host } = clientFor(service.apiBaseUrl);
    const first = await session.login("mfa@example.com", password);
    expect(first.kind).toBe("mfa");
    if (first.kind !== "mfa") return;
    expect(host.stored).toBeNull();
    await expect(session.completeMfa(first.mfaToken, "000000")).rejects.toThrow("Invalid code.");
    // The enrolment spent this step's code; the next step's is accepted too.
    const user = await session.completeMfa(first.mfaToken, totpCode(secret, Date.now() / 1000 + 30));
    expect(user.email).toBe("mfa@example.com");
    expect(host.stored).toBeTruthy();
  });

  it.each([
    ["the state sent", (address: string) => address, { user: "ada@example.com" }],
    ["a forged state", (address: string) => address.replace(/state=[^&]+/, "state=forged"), { error: SIGN_IN_NOT_VERIFIED }],
  ])("a browser sign-in that returns %s", async (_label, tamper, outcome) => {
    const web = websiteClient(service.origin);
    await web.signIn("ada@example.com", password);
    const { session, host, sent } = clientFor(service.apiBaseUrl);
    let deliver: (address: string) => void = () => undefined;
    const attempt = browserSignIn({
      makeProofKey,
      startLoopback: async () => 51234,
      onCallback: async (handler) => {
        deliver = handler;
        return () => undefined;
      },
      // The test plays the system browser: approve on the website, then come back.
      openUrl: async (url) => {
        const back = await approveDesktopSignIn(web, url);
        expect(back.startsWith("http://127.0.0.1:51234/cb?code=")).toBe(true);
        deliver(tamper(back));
      },
      websiteUrl: async () => service.origin,
      exchange: (code, verifier) => session.exchange(code, verifier),
    });
    if ("error" in outcome) {
      await expect(attempt).rejects.toThrow(outcome.error);
      expect(sent).toEqual([]);
      expect(host.stored).toBeNull();
    } else {
      expect((await attempt).email).toBe(outcome.user);
      expect(host.stored).toBeTruthy();
    }
  });

  it("an exchange with the wrong verifier fails with the service's message", async () => {
    const { session, host } = clientFor(service.apiBaseUrl);
    await expect(session.exchange("made-up-code", "v".repeat(43))).rejects.toThrow(/./);
    expect(host.stored).toBeNull();
  });
});

async function closedPortBase(): Promise<string> {
  const server = createServer();
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address() as AddressInfo;
  await new Promise((done) => server.close(done));
  return `http://127.0.0.1:${port}/api`;
}

describe("answers the service does not give on its own", () => {
  let server: Server;
  let base = "";
  const answers = new Map<string, { status: number; body: string }>();

  beforeAll(async () => {
    server = createServer((request, response) => {
      const answer = answers.get(request.url ?? "") ?? { status: 404, body: "" };
      response.writeHead(answer.status, { "Content-Type": "application/json" });
      response.end(answer.body);
    });
    await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
    base = `http://127.0.0.1:${(server.address() as AddressInfo).port}/api`;
  });

  afterAll(() => new Promise((done) => server.close(done)));

  it.each([
    ["500", 500, '{"message":"down"}', { kept: true }],
    ["503 with no body", 503, "", { kept: true }],
    ["200 that is not JSON", 200, "<html>", { kept: true }],
    ["200 with an empty token", 200, '{"token":""}', { kept: true }],
    ["401", 401, '{"message":"expired"}', { kept: false }],
  ])("a refresh answered %s", async (_label, status, body, expected) => {
    quiet();
    answers.set("/api/auth/desktop/refresh", { status, body });
    const { client, host } = clientFor(base, { token: "old-token" });
    expect(await client.refreshSession()).toBeNull();
    expect(host.stored).toBe(expected.kept ? "old-token" : null);
  });

  it.each([
    ["the platform reports no network", false, OFFLINE_MESSAGE],
    ["the platform reports a network", true, UNREACHABLE_MESSAGE],
  ])("a request that cannot be sent while %s", async (_label, online, message) => {
    quiet();
    const { client } = clientFor(await closedPortBase(), { online });
    await expect(client.apiFetch("/auth/me")).rejects.toMatchObject({ name: "OfflineError", message });
  });
});

describe("readErrorMessage", () => {
  const FALLBACK = "Could not load recent.";
  it.each([
    ["a string message", '{"message":"This file is too large."}', "This file is too large."],
    ["a list of messages", '{"message":["email must be an email","password too short"]}', "email must be an email"],
    ["an empty list", '{"message":[]}', FALLBACK],
    ["no message", '{"error":"nope"}', FALLBACK],
    ["a message that is a number", '{"message":42}', FALLBACK],
    ["a body that is not JSON", "<h1>Bad gateway</h1>", FALLBACK],
    ["an empty body", "", FALLBACK],
    ["a JSON list", '["x"]', FALLBACK],
  ])("reads %s", async (_label, body, expected) => {
    expect(await readErrorMessage(new Response(body, { status: 400 }), FALLBACK)).toBe(expected);
  });
});
