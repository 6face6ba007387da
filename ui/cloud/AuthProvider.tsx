import { useEffect, useMemo, useState, type ReactNode } from "react";
import { AuthContext, type AuthValue } from "./auth-context";
import { cloudServices, type CloudServices } from "./cloud-services";
import type { User } from "./session";

export interface AuthProviderProps {
  children: ReactNode;
  /** The real host's services unless a test gives its own. */
  services?: CloudServices;
}

// One start-up check per set of services: a second run would refresh with a token the first
// refresh has just replaced, and the service would answer 401 and sign the user out.
const startupChecks = new WeakMap<CloudServices, Promise<User | null>>();

function startupCheck(services: CloudServices): Promise<User | null> {
  let check = startupChecks.get(services);
  if (!check) {
    check = services.session.restore();
    startupChecks.set(services, check);
  }
  return check;
}

/** Holds who is signed in for the whole window; checks the stored sign-in once at start. */
export function AuthProvider({ children, services: given }: AuthProviderProps) {
  const [services] = useState(() => given ?? cloudServices());
  const [user, setUser] = useState<User | null>(null);
  const [ready, setReady] = useState(false);

  useEffect(() => {
    let live = true;
    void startupCheck(services).then((restored) => {
      if (!live) return;
      // A sign-in finished while the check ran wins over what the check found.
      setUser((current) => current ?? restored);
      setReady(true);
    });
    return () => {
      live = false;
    };
  }, [services]);

  const value = useMemo<AuthValue>(
    () => ({
      user,
      ready,
      async signIn(email, password) {
        const result = await services.session.login(email, password);
        if (result.kind === "user") setUser(result.user);
        return result;
      },
      async completeMfa(mfaToken, code) {
        const signedIn = await services.session.completeMfa(mfaToken, code);
        setUser(signedIn);
        return signedIn;
      },
      async browserSignIn() {
        const signedIn = await services.browserSignIn();
        setUser(signedIn);
        return signedIn;
      },
      async signOut() {
        setUser(null);
        try {
          await services.session.signOut();
        } catch (error) {
          console.error("[handled error] could not forget the stored sign-in", error);
        }
      },
    }),
    [services, user, ready],
  );

  return <AuthContext.Provider value={value}>{children}</AuthContext.Provider>;
}
