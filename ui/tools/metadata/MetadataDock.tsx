import { useCallback, useEffect, useRef, useState } from "react";
import { unchangedNotice, useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { BusyButton, Field, Note } from "../../workspace/tool-kit";
import type { DockProps } from "../registry";
import { DockShell } from "../shared-ui/DockShell";
import { toolName } from "../shared-ui/toolName";
import {
  fieldsOf,
  localDateText,
  REMOVE_FALLBACK,
  removalNote,
  removeHint,
  SAVE_FALLBACK,
  SAVED_NOTE,
} from "./dockTexts";
import { readMetadata, saveMetadata, stripMetadata, type MetadataEdits, type MetadataReport } from "./metadata";
import { useMetadataReport } from "./useMetadataReport";
import "./metadata.css";

const TOOL_ID = "remove-metadata";
const EMPTY_FIELDS: MetadataEdits = { title: "", author: "", subject: "", keywords: "" };

const FIELDS: { key: keyof MetadataEdits; label: string; max: number; placeholder: string }[] = [
  { key: "title", label: "Title", max: 300, placeholder: "Untitled" },
  { key: "author", label: "Author", max: 200, placeholder: "—" },
  { key: "subject", label: "Subject", max: 300, placeholder: "—" },
  { key: "keywords", label: "Keywords", max: 500, placeholder: "comma, separated" },
];

type Running = "save" | "remove" | null;

/** The stored dates, in the user's local time. */
function DatesLine({ report }: { report: MetadataReport | null }) {
  const parts = [
    report?.created && `Created ${localDateText(report.created)}`,
    report?.modified && `Modified ${localDateText(report.modified)}`,
  ].filter(Boolean);
  return parts.length > 0 ? <p className="pt-fine">{parts.join(" · ")}</p> : null;
}

/** Shows and edits the document information, and strips it (with hidden content, on request) for privacy. */
export function MetadataDock({ onClose, keepOpenThrough }: DockProps) {
  const { doc, replace, report: reportFailure } = useDocument();
  const bytes = doc!.bytes;
  const [fields, setFields] = useState<MetadataEdits>(EMPTY_FIELDS);
  const [deep, setDeep] = useState(false);
  const [running, setRunning] = useState<Running>(null);
  const [error, setError] = useState<string | null>(null);
  const [success, setSuccess] = useState<string | null>(null);
  // The bytes of this dock's own last change: reading them keeps the success note.
  const ownBytes = useRef<Uint8Array | null>(null);
  const onRead = useCallback((read: MetadataReport, readBytes: Uint8Array) => {
    setFields(fieldsOf(read));
    if (readBytes !== ownBytes.current) setSuccess(null);
  }, []);
  const { report, reading } = useMetadataReport(bytes, onRead);

  const latest = useRef({ doc, replace, reportFailure, keepOpenThrough });
  latest.current = { doc, replace, reportFailure, keepOpenThrough };
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const act = async (kind: "save" | "remove", work: (bytes: Uint8Array) => Promise<{ bytes: Uint8Array; note: string }>) => {
    const { doc: target, replace: install, keepOpenThrough: keep } = latest.current;
    if (!target) return;
    setRunning(kind);
    setError(null);
    let failure: string | null = null;
    let note: string | null = null;
    try {
      const result = await work(target.bytes);
      ownBytes.current = result.bytes;
      keep(result.bytes);
      await install(result.bytes);
      note = result.note;
    } catch (caught) {
      failure = errorText(caught, kind === "save" ? SAVE_FALLBACK : REMOVE_FALLBACK);
    }
    if (!mounted.current) {
      if (failure !== null) latest.current.reportFailure(unchangedNotice(failure, target.name), target.id);
      return;
    }
    setRunning(null);
    setError(failure);
    if (note !== null) setSuccess(note);
  };

  const save = () =>
    void act("save", async (current) => ({ bytes: await saveMetadata(current, fields), note: SAVED_NOTE }));

  const remove = () => {
    if (!report) return;
    void act("remove", async (current) => {
      const stripped = await stripMetadata(current, deep);
      return { bytes: stripped, note: removalNote(await readMetadata(stripped)) };
    });
  };

  const busy = running !== null;
  return (
    <DockShell title={toolName(TOOL_ID)} onClose={onClose}>
      <div className="md-body" aria-busy={reading}>
        {success && <Note kind="ok">{success}</Note>}
        <p className="md-label">Document details</p>
        {FIELDS.map(({ key, label, max, placeholder }) => (
          <Field key={key} label={label}>
            <input
              className="pt-input"
              type="text"
              maxLength={max}
              placeholder={placeholder}
              value={fields[key]}
              onChange={(event) => {
                setFields({ ...fields, [key]: event.target.value });
                setSuccess(null);
              }}
            />
          </Field>
        ))}
        <DatesLine report={report} />
        {error && <Note kind="error">{error}</Note>}
        <BusyButton label="Save metadata" busy={running === "save"} disabled={busy} onClick={save} />
        <p className="pt-fine">Saving sets the modification date to now and drops the XMP copy so nothing contradicts these values.</p>
        <hr className="md-separator" />
        <p className="md-label">Remove everything</p>
        <p className="pt-fine">{removeHint(report)}</p>
        <label className="md-check">
          <input type="checkbox" className="pt-check" checked={deep} onChange={(event) => setDeep(event.target.checked)} />
          <span>Deep clean (attachments, JavaScript, auto-actions)</span>
        </label>
        <BusyButton label="Remove all metadata" busy={running === "remove"} disabled={busy} onClick={remove} />
      </div>
    </DockShell>
  );
}
