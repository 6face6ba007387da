// The session token kept by the host (in the desktop's secret store when one answers), and
// the platform's network state. The interface never stores the token anywhere itself.
import { listen, type Unlisten } from "./events";
import { hostTransport } from "./transport";

export interface StoredToken {
  token: string | null;
  /** false: the host keeps the token in memory for this run only. */
  persistent: boolean;
}

function asStoredToken(answer: unknown): StoredToken {
  if (typeof answer !== "object" || answer === null) return { token: null, persistent: false };
  const { token, persistent } = answer as Record<string, unknown>;
  return {
    token: typeof token === "string" && token !== "" ? token : null,
    persistent: persistent === true,
  };
}

export const sessionToken = {
  /** The stored token, or null; a host that cannot answer counts as no token. */
  async get(): Promise<StoredToken> {
    try {
      return asStoredToken(await hostTransport().invoke("session_token_get"));
    } catch {
      return { token: null, persistent: false };
    }
  },

  /** Stores the token in place of any earlier one; tells whether it survives a restart. */
  async set(token: string): Promise<{ persistent: boolean }> {
    const answer = await hostTransport().invoke("session_token_set", { token });
    return { persistent: asStoredToken(answer).persistent };
  },

  async clear(): Promise<void> {
    await hostTransport().invoke("session_token_clear");
  },
};

/** Whether the platform reports a network; true when it cannot tell. */
export async function networkOnline(): Promise<boolean> {
  try {
    return (await hostTransport().invoke("network_online")) !== false;
  } catch {
    return true;
  }
}

/** Calls the handler with the new state each time the platform reports a change. */
export function onNetworkChanged(handler: (online: boolean) => void): Promise<Unlisten> {
  return listen("network-changed", (payload) => {
    if (typeof payload === "boolean") handler(payload);
  });
}
