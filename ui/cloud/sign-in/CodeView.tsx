import { Note, Spinner } from "../../workspace/tool-kit";
import { CodeInput } from "./CodeInput";
import { CODE_LENGTH } from "./code-input";
import { SIGN_IN_TEXT as T } from "./sign-in-texts";

export interface CodeViewProps {
  code: string;
  onCode: (code: string) => void;
  onSubmit: (code: string) => void;
  onBack: () => void;
  error: string | null;
  busy: boolean;
}

export function CodeView({ code, onCode, onSubmit, onBack, error, busy }: CodeViewProps) {
  return (
    <>
      <h2 className="sign-in__title">{T.codeTitle}</h2>
      <p className="sign-in__line">{T.codeLine}</p>
      {error && <Note kind="error">{error}</Note>}
      <CodeInput code={code} onCode={onCode} onComplete={onSubmit} disabled={busy} />
      <button
        type="button"
        className="tk-primary sign-in__submit"
        disabled={busy || code.length < CODE_LENGTH}
        aria-busy={busy}
        onClick={() => onSubmit(code)}
      >
        {busy && <Spinner />}
        <span>{busy ? T.verifying : T.verify}</span>
      </button>
      <button type="button" className="sign-in__link sign-in__back" disabled={busy} onClick={onBack}>
        {T.back}
      </button>
    </>
  );
}
