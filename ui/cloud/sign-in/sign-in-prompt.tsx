import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";
import { SignInDialog } from "./SignInDialog";

interface SignInPromptValue {
  /** Opens the sign-in dialog (nothing when it is already open). */
  askToSignIn(): void;
}

const SignInPromptContext = createContext<SignInPromptValue | null>(null);

/** Owns the one sign-in dialog of the window; anything below may ask for it. */
export function SignInPromptProvider({ children }: { children: ReactNode }) {
  const [open, setOpen] = useState(false);
  const askToSignIn = useCallback(() => setOpen(true), []);
  const value = useMemo(() => ({ askToSignIn }), [askToSignIn]);
  return (
    <SignInPromptContext.Provider value={value}>
      {children}
      {open && <SignInDialog onClose={() => setOpen(false)} />}
    </SignInPromptContext.Provider>
  );
}

export function useSignInPrompt(): SignInPromptValue {
  const value = useContext(SignInPromptContext);
  if (!value) throw new Error("useSignInPrompt must be used within SignInPromptProvider");
  return value;
}
