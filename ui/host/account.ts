// The host's side of the session: the token kept in the desktop's keyring and the network
// state. The token never goes into the settings file; the host keeps it in the Secret Service,
// or in its memory for this run when no keyring answers.
import { listen, type Unlisten } from "./events";
import { hostTransport } from "./transport";

export interface StoredSessionToken {
  token: string | null;
  /** False when the token lives only in the host's memory for this run. */
  persistent: boolean;
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export async function sessionTokenGet(): Promise<StoredSessionToken> {
  const answer = await hostTransport().invoke("session_token_get");
  if (!isObject(answer)) return { token: null, persistent: false };
  const token = typeof answer.token === "string" && answer.token !== "" ? answer.token : null;
  return { token, persistent: answer.persistent === true };
}

/** Stores the token; tells whether it will survive a restart. */
export async function sessionTokenSet(token: string): Promise<{ persistent: boolean }> {
  const answer = await hostTransport().invoke("session_token_set", { token });
  return { persistent: isObject(answer) && answer.persistent === true };
}

export async function sessionTokenClear(): Promise<void> {
  await hostTransport().invoke("session_token_clear");
}

/** The platform's network state; true when it cannot tell. */
export async function networkOnline(): Promise<boolean> {
  try {
    return (await hostTransport().invoke("network_online")) !== false;
  } catch {
    return true;
  }
}

/** The platform reported that the network went up (true) or down (false). */
export function onNetworkChanged(handler: (online: boolean) => void): Promise<Unlisten> {
  return listen("network-changed", (payload) => {
    if (typeof payload === "boolean") handler(payload);
  });
}
