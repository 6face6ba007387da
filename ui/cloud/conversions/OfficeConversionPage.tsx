import { useState, type ComponentType } from "react";
import { findTool } from "../../workspace/catalogue/lookup";
import { useDocument } from "../../workspace/documents";
import { BusyButton, FilePicker, formatSize, Note, useBusy } from "../../workspace/tool-kit";
import { useAuth } from "../auth-context";
import { useSignInPrompt } from "../sign-in/sign-in-prompt";
import { useOnline } from "../use-online";
import { runOfficeConversion } from "./conversion-runs";
import { CONVERSION_OFFLINE, PAGE_SIGNED_OUT } from "./conversion-texts";
import { WORKING_TEXT } from "./progress";
import { officeFilterOf, officePickerLabel } from "./result-names";
import { useConversionCalls } from "./use-conversion-calls";
import "./conversions.css";

/** An Office file in, a PDF out that opens as a new document; nothing is written to disk. */
export function OfficeConversionPage({ toolId }: { toolId: string }) {
  const { openFile } = useDocument();
  const { user } = useAuth();
  const online = useOnline();
  const { askToSignIn } = useSignInPrompt();
  const calls = useConversionCalls();
  const tool = findTool(toolId)!;
  const filter = officeFilterOf(tool.id)!;
  const [file, setFile] = useState<File | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [busy, runBusy] = useBusy();

  if (!user) {
    return (
      <div className="cloud-page">
        <p className="pt-line">{PAGE_SIGNED_OUT}</p>
        <div>
          <button type="button" className="tk-primary" onClick={askToSignIn}>
            Sign in
          </button>
        </div>
      </div>
    );
  }

  const convert = () =>
    void runBusy(async () => {
      if (!file) return;
      setError(null);
      const outcome = await runOfficeConversion({ calls, openFile }, tool, file);
      if (outcome.kind === "sign-in") askToSignIn();
      if (outcome.kind === "error") setError(outcome.text);
    });

  return (
    <div className="cloud-page">
      {file ? (
        <div className="cloud-page__card">
          <span className="cloud-page__name" title={file.name}>
            {file.name}
          </span>
          <span className="cloud-page__size">{formatSize(file.size)}</span>
          <button type="button" className="cloud-page__change" disabled={busy} onClick={() => setFile(null)}>
            Change
          </button>
        </div>
      ) : (
        <FilePicker filter={filter} label={officePickerLabel(filter)} onFiles={(files) => setFile(files[0] ?? null)} />
      )}
      {!online && <Note kind="warn">{CONVERSION_OFFLINE}</Note>}
      {error && <Note kind="error">{error}</Note>}
      {file && <BusyButton label={busy ? WORKING_TEXT : tool.name} busy={busy} disabled={!online} onClick={convert} />}
    </div>
  );
}

const pages = new Map<string, ComponentType<Record<string, never>>>();

/** One page component per Office conversion, made once, so the frame sees a stable component. */
export function officePageFor(toolId: string): ComponentType<Record<string, never>> {
  let Page = pages.get(toolId);
  if (!Page) {
    const Bound = () => <OfficeConversionPage toolId={toolId} />;
    Bound.displayName = `OfficeConversionPage(${toolId})`;
    Page = Bound;
    pages.set(toolId, Page);
  }
  return Page;
}
