// The session token, kept by the host in the desktop's keyring. The interface keeps a copy for
// the run so that every request need not ask the host; only this store writes the token, so
// the copy cannot go stale.
import type { StoredSessionToken } from "../host";

export interface TokenStore {
  get(): Promise<string | null>;
  set(token: string): Promise<void>;
  clear(): Promise<void>;
}

export interface TokenHost {
  sessionTokenGet(): Promise<StoredSessionToken>;
  sessionTokenSet(token: string): Promise<{ persistent: boolean }>;
  sessionTokenClear(): Promise<void>;
}

/**
 * `onNotRemembered` is called once per run, the first time a token is stored that will not
 * survive a restart (no keyring answered).
 */
export function createTokenStore(host: TokenHost, onNotRemembered: () => void): TokenStore {
  let known: { token: string | null } | null = null;
  let told = false;

  return {
    async get() {
      if (known) return known.token;
      try {
        const stored = await host.sessionTokenGet();
        known ??= { token: stored.token };
        return known.token;
      } catch (error) {
        // Not remembered: the next request asks again.
        console.error("[handled error] could not read the stored sign-in", error);
        return null;
      }
    },
    async set(token) {
      known = { token };
      const { persistent } = await host.sessionTokenSet(token);
      if (!persistent && !told) {
        told = true;
        onNotRemembered();
      }
    },
    async clear() {
      known = { token: null };
      await host.sessionTokenClear();
    },
  };
}
