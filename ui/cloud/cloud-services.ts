// The cloud pieces as the running interface uses them, over the real host: one token store,
// one online flag and one API client for the whole run.
import {
  networkOnline,
  onCallback,
  onNetworkChanged,
  openUrl,
  sessionTokenClear,
  sessionTokenGet,
  sessionTokenSet,
  startLoopback,
} from "../host";
import { createApiClient, type ApiClient } from "./api-client";
import { serviceAddresses } from "./addresses";
import { browserSignIn, type BrowserSignInDeps } from "./browser-sign-in";
import { createOnlineFlag, type OnlineFlag } from "./online-flag";
import { makeProofKey } from "./proof-key";
import { createSessionCalls, type SessionCalls, type User } from "./session";
import { createTokenStore } from "./token-store";

export interface CloudServices {
  client: ApiClient;
  session: SessionCalls;
  online: OnlineFlag;
  browserSignIn(): Promise<User>;
  websiteUrl(): Promise<string>;
  /** Called once per run when a sign-in will not survive a restart. */
  onSignInNotRemembered(listener: () => void): () => void;
}

let services: CloudServices | null = null;

function createHostCloudServices(): CloudServices {
  const notRemembered = new Set<() => void>();
  let pendingNotice = false;
  const tokens = createTokenStore({ sessionTokenGet, sessionTokenSet, sessionTokenClear }, () => {
    if (notRemembered.size === 0) pendingNotice = true;
    for (const listener of [...notRemembered]) listener();
  });
  const online = createOnlineFlag({ networkOnline, onNetworkChanged });
  const client = createApiClient({
    apiBaseUrl: async () => (await serviceAddresses()).apiBaseUrl,
    tokens,
    isOnline: () => online.current(),
  });
  const session = createSessionCalls(client);
  const websiteUrl = async () => (await serviceAddresses()).websiteUrl;
  const browserDeps: BrowserSignInDeps = {
    makeProofKey,
    startLoopback,
    onCallback,
    openUrl,
    websiteUrl,
    exchange: (code, verifier) => session.exchange(code, verifier),
  };
  return {
    client,
    session,
    online,
    browserSignIn: () => browserSignIn(browserDeps),
    websiteUrl,
    onSignInNotRemembered(listener) {
      notRemembered.add(listener);
      if (pendingNotice) {
        pendingNotice = false;
        listener();
      }
      return () => notRemembered.delete(listener);
    },
  };
}

export function cloudServices(): CloudServices {
  services ??= createHostCloudServices();
  return services;
}
