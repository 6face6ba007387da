import { openUrl } from "../../host";
import { useAuth } from "../../cloud/auth-context";
import { cloudServices } from "../../cloud/cloud-services";
import { DRIVE_CARD_ROWS, type DriveFile } from "../../cloud/drive/drive";
import type { DriveState } from "../../cloud/drive/use-drive";
import { websitePage } from "../../cloud/service-addresses";
import { useSignInPrompt } from "../../cloud/sign-in/sign-in-prompt";
import { formatSize } from "../catalogue/format-size";
import { Note } from "../tool-kit";
import { PageIcon } from "./HomeIcons";

export const DRIVE_NEEDS_SIGN_IN = "Sign in to see the PDFs in your Drive.";
export const DRIVE_LOADING = "Loading your Drive…";
export const DRIVE_EMPTY = "No PDFs in your Drive yet.";

function DriveRow({ file, drive, className }: { file: DriveFile; drive: DriveState; className: string }) {
  const opening = drive.openingId === file.id;
  return (
    <button
      type="button"
      className={className}
      title={file.name}
      disabled={drive.openingId !== null}
      aria-busy={opening}
      onClick={() => void drive.open(file)}
    >
      <PageIcon size={18} />
      <span className="home-drive__name">{file.name}</span>
      <span className="home-drive__size">{opening ? "Opening…" : formatSize(file.size)}</span>
    </button>
  );
}

/** What stands in the Drive's place: an invitation, the loading line, the empty line or the files. */
function DriveContent({ drive, rows, emptyClass, rowClass }: { drive: DriveState; rows: number; emptyClass: string; rowClass: string }) {
  const { user } = useAuth();
  const { askToSignIn } = useSignInPrompt();
  if (!user) {
    return (
      <p className={emptyClass}>
        {DRIVE_NEEDS_SIGN_IN}{" "}
        <button type="button" className="home-link" onClick={askToSignIn}>
          Sign in
        </button>
      </p>
    );
  }
  if (drive.files === null) return <p className={emptyClass}>{DRIVE_LOADING}</p>;
  if (drive.files.length === 0) return <p className={emptyClass}>{DRIVE_EMPTY}</p>;
  return (
    <div className="home-drive__files">
      {drive.files.slice(0, rows).map((file) => (
        <DriveRow key={file.id} file={file} drive={drive} className={rowClass} />
      ))}
    </div>
  );
}

/** The Drive card of the "Recent" view: the first four files. */
export function DriveCard({ onShowDrive, drive }: { onShowDrive: () => void; drive: DriveState }) {
  return (
    <section className="home-card" aria-labelledby="home-drive-card">
      <header className="home-card__header">
        <h2 id="home-drive-card" className="home-card__title">
          Drive
        </h2>
        <button type="button" className="home-link" onClick={onShowDrive}>
          All files →
        </button>
      </header>
      <DriveContent drive={drive} rows={DRIVE_CARD_ROWS} emptyClass="home-card__empty" rowClass="home-drive__row" />
    </section>
  );
}

/** The "Drive" view: every listed file, and the way to the website's file page. */
export function DriveView({ drive }: { drive: DriveState }) {
  const openDrivePage = () =>
    cloudServices()
      .websiteUrl()
      .then((base) => openUrl(websitePage(base, "/files")))
      .catch((error: unknown) => console.error("[handled error] could not open the Drive page", error));
  return (
    <section className="home-section" aria-labelledby="home-drive-view">
      <header className="home-section__header">
        <h2 id="home-drive-view" className="home-section__title">
          Your Drive
        </h2>
        <button type="button" className="home-link" onClick={() => void openDrivePage()}>
          All files →
        </button>
      </header>
      {drive.error && drive.files !== null && drive.files.length > 0 && <Note kind="error">{drive.error}</Note>}
      <DriveContent drive={drive} rows={Number.POSITIVE_INFINITY} emptyClass="home-empty" rowClass="home-drive__card" />
    </section>
  );
}
