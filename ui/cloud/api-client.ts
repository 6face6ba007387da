// The one way the interface talks to the service's HTTP API: base address + path, the bearer
// token when one is stored, and a transport failure turned into `OfflineError`.
import { OfflineError, SignInRequiredError } from "../workspace/errors";
import type { TokenStore } from "./token-store";

export interface ApiRequest {
  method?: string;
  /** A JSON text (sent as application/json unless the caller says otherwise) or a multipart form. */
  body?: string | FormData;
  headers?: Record<string, string>;
  /** False for the calls that must never carry a session (password and second-factor sign-in). */
  sendToken?: boolean;
}

export interface ApiClientDeps {
  apiBaseUrl: () => Promise<string>;
  tokens: TokenStore;
  isOnline: () => boolean;
  fetch?: typeof globalThis.fetch;
}

export interface ApiClient {
  apiFetch(path: string, request?: ApiRequest): Promise<Response>;
  /** Trades the stored token for a fresh one; gives the new token, or null. Never throws. */
  refreshSession(): Promise<string | null>;
  tokens: TokenStore;
}

function hasHeader(headers: Record<string, string>, name: string): boolean {
  const lower = name.toLowerCase();
  return Object.keys(headers).some((key) => key.toLowerCase() === lower);
}

export function createApiClient(deps: ApiClientDeps): ApiClient {
  const send = deps.fetch ?? ((input, init) => globalThis.fetch(input, init));

  async function apiFetch(path: string, request: ApiRequest = {}): Promise<Response> {
    const headers: Record<string, string> = { ...request.headers };
    if (typeof request.body === "string" && !hasHeader(headers, "Content-Type")) headers["Content-Type"] = "application/json";
    // Read as the request leaves: a request started before a sign-out still carries the old token.
    const token = request.sendToken === false ? null : await deps.tokens.get();
    if (token) headers.Authorization = `Bearer ${token}`;
    const url = `${await deps.apiBaseUrl()}${path}`;
    try {
      return await send(url, { method: request.method ?? "GET", headers, body: request.body });
    } catch (error) {
      console.error("[handled error] request to the service failed", error);
      throw new OfflineError(!deps.isOnline());
    }
  }

  async function refreshSession(): Promise<string | null> {
    if (!(await deps.tokens.get())) return null;
    try {
      const response = await apiFetch("/auth/desktop/refresh", { method: "POST" });
      if (response.status === 401) {
        await deps.tokens.clear();
        return null;
      }
      if (!response.ok) return null;
      const body: unknown = await response.json();
      const token = typeof body === "object" && body !== null ? (body as { token?: unknown }).token : undefined;
      if (typeof token !== "string" || token === "") return null;
      await deps.tokens.set(token);
      return token;
    } catch (error) {
      console.error("[handled error] could not refresh the sign-in", error);
      return null;
    }
  }

  return { apiFetch, refreshSession, tokens: deps.tokens };
}

/** The service's `message` (the first one when it sent a list), or the fallback. */
export async function readErrorMessage(response: Response, fallback: string): Promise<string> {
  try {
    const body: unknown = await response.json();
    if (typeof body !== "object" || body === null) return fallback;
    const message = (body as { message?: unknown }).message;
    if (typeof message === "string" && message !== "") return message;
    if (Array.isArray(message) && typeof message[0] === "string" && message[0] !== "") return message[0];
    return fallback;
  } catch {
    return fallback;
  }
}

/** Every tool call passes its answer through this before anything else. */
export function requireSignIn(response: Response): void {
  if (response.status === 401) throw new SignInRequiredError();
}
