// The service calls behind the session: sign-in with a password, the second factor, the code
// exchange of the browser flow, and who is signed in. No React here; the provider holds state.
import { UserFacingError } from "../workspace/errors";
import { readErrorMessage, type ApiClient } from "./api-client";

/** The signed-in account as the service describes it; fields beyond these pass through. */
export interface User {
  email: string;
  name?: string;
  [field: string]: unknown;
}

export type LoginResult = { kind: "user"; user: User } | { kind: "mfa"; mfaToken: string };

export const SIGN_IN_FAILED = "Could not sign in.";
export const CODE_FAILED = "Invalid code.";
export const EXCHANGE_FAILED = "Could not complete sign-in.";

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export function asUser(value: unknown): User | null {
  return isObject(value) && typeof value.email === "string" && value.email !== "" ? (value as User) : null;
}

/** The two characters of the account badge: from the name, or from the e-mail without one. */
export function userInitials(user: User): string {
  const source = typeof user.name === "string" && user.name.trim() !== "" ? user.name.trim() : user.email;
  return Array.from(source).slice(0, 2).join("").toUpperCase();
}

async function jsonBody(response: Response): Promise<Record<string, unknown> | null> {
  try {
    const body: unknown = await response.json();
    return isObject(body) ? body : null;
  } catch {
    return null;
  }
}

export interface SessionCalls {
  login(email: string, password: string): Promise<LoginResult>;
  completeMfa(mfaToken: string, code: string): Promise<User>;
  exchange(code: string, codeVerifier: string): Promise<User>;
  /** The start-up check: refresh, then who is signed in; null when nobody. Never throws. */
  restore(): Promise<User | null>;
  signOut(): Promise<void>;
}

export function createSessionCalls(client: ApiClient): SessionCalls {
  const { apiFetch, tokens } = client;

  /** A `{token, user}` answer: stores the token and gives the user; anything else fails. */
  async function signedIn(response: Response, fallback: string): Promise<User> {
    if (!response.ok) throw new UserFacingError(await readErrorMessage(response, fallback));
    const body = await jsonBody(response);
    const user = asUser(body?.user);
    if (!body || typeof body.token !== "string" || body.token === "" || !user) throw new UserFacingError(fallback);
    await tokens.set(body.token);
    return user;
  }

  const postJson = (path: string, payload: object, sendToken: boolean) =>
    apiFetch(path, { method: "POST", body: JSON.stringify(payload), sendToken });

  return {
    async login(email, password) {
      const response = await postJson("/auth/desktop/login", { email, password }, false);
      if (response.ok) {
        const body = await jsonBody(response.clone());
        if (body?.mfaRequired === true) {
          if (typeof body.mfaToken !== "string" || body.mfaToken === "") throw new UserFacingError(SIGN_IN_FAILED);
          return { kind: "mfa", mfaToken: body.mfaToken };
        }
      }
      return { kind: "user", user: await signedIn(response, SIGN_IN_FAILED) };
    },

    async completeMfa(mfaToken, code) {
      return signedIn(await postJson("/auth/desktop/mfa", { mfaToken, code }, false), CODE_FAILED);
    },

    async exchange(code, codeVerifier) {
      return signedIn(await postJson("/auth/desktop/exchange", { code, codeVerifier }, true), EXCHANGE_FAILED);
    },

    async restore() {
      if (!(await tokens.get())) return null;
      await client.refreshSession();
      if (!(await tokens.get())) return null;
      try {
        const response = await apiFetch("/auth/me");
        if (response.status === 401) {
          await tokens.clear();
          return null;
        }
        return response.ok ? asUser(await jsonBody(response)) : null;
      } catch (error) {
        console.error("[handled error] could not ask who is signed in", error);
        return null;
      }
    },

    async signOut() {
      await tokens.clear();
    },
  };
}
