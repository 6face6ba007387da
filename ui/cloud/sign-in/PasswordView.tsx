import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import { Note, Spinner } from "../../workspace/tool-kit";
import { emailProblem, passwordProblem } from "./sign-in-rules";
import { SIGN_IN_TEXT as T } from "./sign-in-texts";

export interface PasswordFields {
  email: string;
  password: string;
  remember: boolean;
}

export interface PasswordViewProps {
  fields: PasswordFields;
  onFields: (fields: PasswordFields) => void;
  error: string | null;
  busy: boolean;
  onSubmit: () => void;
  onBrowser: () => void;
  onForgot: () => void;
  onCreateAccount: () => void;
  /** A submit was tried: every field shows its message. */
  submitted: boolean;
}

function EyeGlyph({ crossed }: { crossed: boolean }) {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" aria-hidden="true" fill="none" stroke="currentColor" strokeWidth="1.4">
      <path d="M1.5 8s2.4-4.5 6.5-4.5S14.5 8 14.5 8 12.1 12.5 8 12.5 1.5 8 1.5 8z" />
      <circle cx="8" cy="8" r="2" />
      {crossed && <path d="M2.5 13.5l11-11" />}
    </svg>
  );
}

export function PasswordView({ fields, onFields, error, busy, onSubmit, onBrowser, onForgot, onCreateAccount, submitted }: PasswordViewProps) {
  const emailRef = useRef<HTMLInputElement>(null);
  const [shown, setShown] = useState(false);
  const [touched, setTouched] = useState({ email: false, password: false });

  useEffect(() => emailRef.current?.focus(), []);

  const emailMessage = (submitted || touched.email) && emailProblem(fields.email);
  const passwordMessage = (submitted || touched.password) && passwordProblem(fields.password);
  const submitOnEnter = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") {
      event.preventDefault();
      onSubmit();
    }
  };

  return (
    <>
      <h2 className="sign-in__title">{T.title}</h2>
      {error && <Note kind="error">{error}</Note>}
      <label className="sign-in__field">
        <span className="sign-in__label">{T.email}</span>
        <input
          ref={emailRef}
          type="email"
          autoComplete="username"
          placeholder={T.emailPlaceholder}
          value={fields.email}
          disabled={busy}
          aria-invalid={emailMessage ? true : undefined}
          onChange={(event) => onFields({ ...fields, email: event.currentTarget.value })}
          onBlur={() => setTouched((was) => ({ ...was, email: true }))}
          onKeyDown={submitOnEnter}
        />
      </label>
      {/* The line is always there, so a message appearing on blur never moves the buttons under the pointer. */}
      <p className="sign-in__problem">{emailMessage || ""}</p>
      <label className="sign-in__field">
        <span className="sign-in__label">{T.password}</span>
        <span className="sign-in__password">
          <input
            type={shown ? "text" : "password"}
            autoComplete="current-password"
            placeholder={T.passwordPlaceholder}
            value={fields.password}
            disabled={busy}
            aria-invalid={passwordMessage ? true : undefined}
            onChange={(event) => onFields({ ...fields, password: event.currentTarget.value })}
            onBlur={() => setTouched((was) => ({ ...was, password: true }))}
            onKeyDown={submitOnEnter}
          />
          <button
            type="button"
            className="sign-in__eye"
            aria-label={shown ? T.hidePassword : T.showPassword}
            title={shown ? T.hidePassword : T.showPassword}
            disabled={busy}
            onClick={() => setShown((was) => !was)}
          >
            <EyeGlyph crossed={shown} />
          </button>
        </span>
      </label>
      <p className="sign-in__problem">{passwordMessage || ""}</p>
      <div className="sign-in__row">
        <label className="sign-in__check">
          <input
            type="checkbox"
            checked={fields.remember}
            disabled={busy}
            onChange={(event) => onFields({ ...fields, remember: event.currentTarget.checked })}
          />
          {T.remember}
        </label>
        <button type="button" className="sign-in__link" disabled={busy} onClick={onForgot}>
          {T.forgot}
        </button>
      </div>
      <button type="button" className="tk-primary sign-in__submit" disabled={busy} aria-busy={busy} onClick={onSubmit}>
        {busy && <Spinner />}
        <span>{busy ? T.signingIn : T.signIn}</span>
      </button>
      <div className="sign-in__divider" aria-hidden="true">
        <span>{T.or}</span>
      </div>
      <button type="button" className="sign-in__link sign-in__browser" disabled={busy} onClick={onBrowser}>
        {T.browser}
      </button>
      <p className="sign-in__new">
        {T.newHere}
        <button type="button" className="sign-in__link" disabled={busy} onClick={onCreateAccount}>
          {T.createAccount}
        </button>
      </p>
    </>
  );
}
