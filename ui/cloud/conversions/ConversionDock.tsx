import { useEffect, useRef, useState, type ComponentType } from "react";
import { fileNameOf, openWithDefaultApp, revealInFolder, saveBytesAs } from "../../host";
import type { DockProps } from "../../tools/registry";
import { DockShell } from "../../tools/shared-ui/DockShell";
import { findTool } from "../../workspace/catalogue/lookup";
import { verbOf } from "../../workspace/catalogue/tools";
import { useDocument } from "../../workspace/documents";
import { BusyButton, Field, Note } from "../../workspace/tool-kit";
import { useAuth } from "../auth-context";
import { useSignInPrompt } from "../sign-in/sign-in-prompt";
import { useOnline } from "../use-online";
import { runDockConversion } from "./conversion-runs";
import {
  CONVERSION_OFFLINE,
  DOCK_SIGNED_OUT,
  PROTECT_PASSWORD_LABEL,
  RUNS_IN_CLOUD,
  savedAndOpened,
  UNLOCK_PASSWORD_LABEL,
} from "./conversion-texts";
import { progressText, type ConversionProgress } from "./progress";
import { useConversionCalls } from "./use-conversion-calls";
import "./conversions.css";

function reportFailure(what: string) {
  return (error: unknown) => console.error(`[handled error] ${what}`, error);
}

const PASSWORD_LABELS: Readonly<Record<string, string>> = {
  "protect-pdf": PROTECT_PASSWORD_LABEL,
  "unlock-pdf": UNLOCK_PASSWORD_LABEL,
};

/**
 * A cloud tool on the open document: upload, wait, save the result where the user says and open
 * it. The document is never changed. Closing the dock does not stop a run: its result is still
 * offered for saving when it arrives.
 */
export function ConversionDock({ toolId, onClose }: DockProps & { toolId: string }) {
  const { doc } = useDocument();
  const { user, ready } = useAuth();
  const online = useOnline();
  const { askToSignIn } = useSignInPrompt();
  const calls = useConversionCalls();
  const tool = findTool(toolId)!;
  const passwordLabel = Object.hasOwn(PASSWORD_LABELS, tool.id) ? PASSWORD_LABELS[tool.id] : null;
  const [password, setPassword] = useState(() => (tool.id === "unlock-pdf" ? (doc?.password ?? "") : ""));
  const [busy, setBusy] = useState(false);
  const [progress, setProgress] = useState<ConversionProgress | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [resultPath, setResultPath] = useState<string | null>(null);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const run = async () => {
    if (!doc || busy) return;
    setBusy(true);
    setError(null);
    setResultPath(null);
    const deps = { calls, saveBytesAs, openWithDefaultApp };
    const outcome = await runDockConversion(deps, tool, doc, password, (next) => mounted.current && setProgress(next));
    if (outcome.kind === "sign-in") askToSignIn();
    if (!mounted.current) return;
    if (outcome.kind === "saved") setResultPath(outcome.path);
    if (outcome.kind === "error") setError(outcome.text);
    setBusy(false);
    setProgress(null);
  };

  let body;
  if (ready && !user) {
    body = (
      <>
        <p className="pt-line">{DOCK_SIGNED_OUT}</p>
        <button type="button" className="tk-primary" onClick={askToSignIn}>
          Sign in
        </button>
      </>
    );
  } else if (resultPath !== null) {
    body = (
      <>
        <Note kind="ok">{savedAndOpened(fileNameOf(resultPath))}</Note>
        <div className="pt-row cloud-result__actions">
          <button type="button" className="tk-secondary" onClick={() => openWithDefaultApp(resultPath).catch(reportFailure("could not open the result"))}>
            Open
          </button>
          <button type="button" className="tk-secondary" onClick={() => revealInFolder(resultPath).catch(reportFailure("could not show the result in its folder"))}>
            Show in folder
          </button>
          <button type="button" className="tk-secondary" onClick={() => setResultPath(null)}>
            Run again
          </button>
        </div>
      </>
    );
  } else {
    body = (
      <>
        <p className="pt-line">{RUNS_IN_CLOUD}</p>
        {passwordLabel && (
          <Field label={passwordLabel}>
            <input
              className="pt-input"
              type="password"
              autoComplete="off"
              value={password}
              disabled={busy}
              onChange={(event) => setPassword(event.target.value)}
            />
          </Field>
        )}
        {!online && <Note kind="warn">{CONVERSION_OFFLINE}</Note>}
        {error && <Note kind="error">{error}</Note>}
        <BusyButton label={busy ? progressText(progress) : verbOf(tool)} busy={busy} disabled={!online} onClick={() => void run()} />
      </>
    );
  }

  return (
    <DockShell title={tool.name} onClose={onClose}>
      {body}
    </DockShell>
  );
}

const docks = new Map<string, ComponentType<DockProps>>();

/** One dock component per conversion tool, made once, so the frame sees a stable component. */
export function conversionDockFor(toolId: string): ComponentType<DockProps> {
  let Dock = docks.get(toolId);
  if (!Dock) {
    const Bound = (props: DockProps) => <ConversionDock {...props} toolId={toolId} />;
    Bound.displayName = `ConversionDock(${toolId})`;
    Dock = Bound;
    docks.set(toolId, Dock);
  }
  return Dock;
}
