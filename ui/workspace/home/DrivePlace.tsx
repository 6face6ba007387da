import { websiteUrl } from "virtual:product";
import { openUrl } from "../../host";

// The Drive lists the user's stored files once someone is signed in; sign-in is not part of
// this build, so both the card and the view say what they need.
export const DRIVE_NEEDS_SIGN_IN = "Sign in to see the PDFs in your Drive.";

/** The Drive card of the "Recent" view. */
export function DriveCard({ onShowDrive }: { onShowDrive: () => void }) {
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
      <p className="home-card__empty">{DRIVE_NEEDS_SIGN_IN}</p>
    </section>
  );
}

/** The "Drive" view. */
export function DriveView() {
  const openDrivePage = () =>
    openUrl(`${websiteUrl.replace(/\/+$/, "")}/files`).catch((error: unknown) =>
      console.error("[handled error] could not open the Drive page", error),
    );
  return (
    <section className="home-section" aria-labelledby="home-drive-view">
      <header className="home-section__header">
        <h2 id="home-drive-view" className="home-section__title">
          Your Drive
        </h2>
        <button type="button" className="home-link" onClick={openDrivePage}>
          All files →
        </button>
      </header>
      <p className="home-empty">{DRIVE_NEEDS_SIGN_IN}</p>
    </section>
  );
}
