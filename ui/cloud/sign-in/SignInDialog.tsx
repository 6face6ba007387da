import { useRef, useState } from "react";
import { openUrl } from "../../host";
import { Modal } from "../../workspace/dialogs";
import { errorTextAny } from "../../workspace/errors";
import { useAuth } from "../auth-context";
import { cloudServices } from "../cloud-services";
import { websitePage } from "../service-addresses";
import { CODE_FAILED, SIGN_IN_FAILED } from "../session";
import { CODE_LENGTH } from "./code-input";
import { CodeView } from "./CodeView";
import { PasswordView, type PasswordFields } from "./PasswordView";
import { emailProblem, passwordProblem, readRememberedEmail, rememberEmail, resetPasswordPage, type KeyValueStorage } from "./sign-in-rules";

function browserStorage(): KeyValueStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}
import { SIGN_IN_TEXT as T } from "./sign-in-texts";
import "./sign-in.css";

export interface SignInDialogProps {
  onClose: () => void;
  websiteUrl?: () => Promise<string>;
  storage?: KeyValueStorage | null;
}

/** The modal that every cloud feature opens when it needs an account. */
export function SignInDialog({ onClose, websiteUrl = () => cloudServices().websiteUrl(), storage = browserStorage() }: SignInDialogProps) {
  const auth = useAuth();
  const [fields, setFields] = useState<PasswordFields>(() => {
    const remembered = readRememberedEmail(storage);
    return { email: remembered, password: "", remember: remembered !== "" };
  });
  const [submitted, setSubmitted] = useState(false);
  const [mfaToken, setMfaToken] = useState<string | null>(null);
  const [code, setCode] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  // The state updates of a click arrive later than a second click can: guard synchronously.
  const running = useRef(false);

  const run = async (attempt: () => Promise<boolean>, fallback: string) => {
    if (running.current) return;
    running.current = true;
    setError(null);
    setBusy(true);
    let done = false;
    try {
      done = await attempt();
    } catch (failure) {
      setError(errorTextAny(failure, fallback));
    } finally {
      running.current = false;
      setBusy(false);
    }
    if (done) onClose();
  };

  const submitPassword = () => {
    setSubmitted(true);
    if (emailProblem(fields.email) || passwordProblem(fields.password)) return;
    void run(async () => {
      const result = await auth.signIn(fields.email.trim(), fields.password);
      if (result.kind === "mfa") {
        setMfaToken(result.mfaToken);
        setCode("");
        return false;
      }
      rememberEmail(storage, fields.email, fields.remember);
      return true;
    }, SIGN_IN_FAILED);
  };

  const submitCode = (entered: string) => {
    if (entered.length !== CODE_LENGTH || mfaToken === null) return;
    void run(async () => {
      await auth.completeMfa(mfaToken, entered);
      rememberEmail(storage, fields.email, fields.remember);
      return true;
    }, CODE_FAILED);
  };

  const signInWithBrowser = () => {
    void run(async () => {
      await auth.browserSignIn();
      return true;
    }, SIGN_IN_FAILED);
  };

  const openPage = (address: (base: string) => string) => {
    void websiteUrl()
      .then((base) => openUrl(address(base)))
      .catch((failure: unknown) => console.error("[handled error] could not open the website", failure));
  };

  const back = () => {
    setMfaToken(null);
    setCode("");
    setError(null);
  };

  return (
    <Modal label={T.dialogLabel} onClose={onClose} closable={!busy} className="sign-in">
      <button type="button" className="sign-in__close" aria-label={T.close} title={T.close} disabled={busy} onClick={onClose}>
        ×
      </button>
      {mfaToken === null ? (
        <PasswordView
          fields={fields}
          onFields={setFields}
          error={error}
          busy={busy}
          submitted={submitted}
          onSubmit={submitPassword}
          onBrowser={signInWithBrowser}
          onForgot={() => openPage((base) => resetPasswordPage(base, fields.email))}
          onCreateAccount={() => openPage((base) => websitePage(base, "/signup"))}
        />
      ) : (
        <CodeView code={code} onCode={setCode} onSubmit={submitCode} onBack={back} error={error} busy={busy} />
      )}
    </Modal>
  );
}
