// Sign-in through the system browser: the website signs the user in and sends the browser back
// to the host's loopback endpoint with a one-time code, which is traded for a session here
// together with the proof key's verifier.
import { UserFacingError } from "../workspace/errors";
import type { ProofKey } from "./proof-key";
import { websitePage } from "./service-addresses";
import type { User } from "./session";

export const BROWSER_TIMEOUT_MS = 300_000;
export const SIGN_IN_TIMED_OUT = "Sign-in timed out. Please try again.";
export const SIGN_IN_NOT_VERIFIED = "Sign-in verification failed. Please try again.";
export const SIGN_IN_CANCELLED = "Sign-in was cancelled.";
export const SIGN_IN_NOT_STARTED = "Could not start sign-in.";

export interface BrowserSignInDeps {
  makeProofKey(): Promise<ProofKey>;
  startLoopback(): Promise<number>;
  onCallback(handler: (address: string) => void): Promise<() => void>;
  openUrl(url: string): Promise<void>;
  websiteUrl(): Promise<string>;
  exchange(code: string, codeVerifier: string): Promise<User>;
  timeoutMs?: number;
}

function startFailure(error: unknown): UserFacingError {
  if (typeof error === "string" && error !== "") return new UserFacingError(error);
  if (error instanceof Error && error.message !== "") return new UserFacingError(error.message);
  return new UserFacingError(SIGN_IN_NOT_STARTED);
}

export function desktopAuthPage(websiteUrl: string, port: number, key: ProofKey): string {
  // No challenge method is sent: the service takes S256, the only one it knows.
  const query = `?port=${port}&state=${encodeURIComponent(key.state)}&code_challenge=${key.challenge}`;
  return websitePage(websiteUrl, `/desktop-auth${query}`);
}

/** The code the browser came back with, after checking it answers our request. */
export function codeFromCallback(address: string, expectedState: string): string {
  let query: URLSearchParams;
  try {
    query = new URL(address).searchParams;
  } catch {
    throw new UserFacingError(SIGN_IN_NOT_VERIFIED);
  }
  if (query.get("state") !== expectedState) throw new UserFacingError(SIGN_IN_NOT_VERIFIED);
  const code = query.get("code");
  if (!code) throw new UserFacingError(SIGN_IN_CANCELLED);
  return code;
}

/** Waits for the browser's return address, at most `timeoutMs`. */
async function waitForCallback(deps: BrowserSignInDeps, port: number, key: ProofKey): Promise<string> {
  const timeoutMs = deps.timeoutMs ?? BROWSER_TIMEOUT_MS;
  let stop: (() => void) | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  try {
    return await new Promise<string>((resolve, reject) => {
      deps
        .onCallback((address) => resolve(address))
        .then(async (unlisten) => {
          stop = unlisten;
          timer = setTimeout(() => reject(new UserFacingError(SIGN_IN_TIMED_OUT)), timeoutMs);
          await deps.openUrl(desktopAuthPage(await deps.websiteUrl(), port, key));
        })
        .catch((error: unknown) => reject(startFailure(error)));
    });
  } finally {
    clearTimeout(timer);
    (stop as (() => void) | null)?.();
  }
}

export async function browserSignIn(deps: BrowserSignInDeps): Promise<User> {
  let key: ProofKey;
  let port: number;
  try {
    key = await deps.makeProofKey();
    port = await deps.startLoopback();
  } catch (error) {
    throw startFailure(error);
  }
  const address = await waitForCallback(deps, port, key);
  return deps.exchange(codeFromCallback(address, key.state), key.verifier);
}
