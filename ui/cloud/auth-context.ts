import { createContext, useContext } from "react";
import type { LoginResult, User } from "./session";

/** What `useAuth` gives: who is signed in, and the ways to sign in and out. */
export interface AuthValue {
  user: User | null;
  /** False until the stored sign-in has been checked at start. */
  ready: boolean;
  signIn(email: string, password: string): Promise<LoginResult>;
  completeMfa(mfaToken: string, code: string): Promise<User>;
  browserSignIn(): Promise<User>;
  signOut(): Promise<void>;
}

export const AuthContext = createContext<AuthValue | null>(null);

export function useAuth(): AuthValue {
  const value = useContext(AuthContext);
  if (!value) throw new Error("useAuth must be used within AuthProvider");
  return value;
}
