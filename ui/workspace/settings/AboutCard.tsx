import { useEffect, useState } from "react";
import { appVersion, openUrl } from "../../host";
import { cloudServices } from "../../cloud/cloud-services";
import { aboutLinks, PRODUCT_NAME, versionLine } from "./about";
import { LicencesViewer } from "./LicencesViewer";
import { SETTINGS_TEXT } from "./settings-texts";
import { UpdateArea } from "./UpdateArea";

function openLink(url: string) {
  openUrl(url).catch((error: unknown) => console.error("[handled error] could not open a link", error));
}

/** The version as the shell reports it; null until known, and for good when the question fails. */
function useAppVersion(): string | null {
  const [version, setVersion] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    appVersion().then(
      (answer) => live && setVersion(answer),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, []);
  return version;
}

/** Name, version, the update area and the links to the terms, privacy and licence texts. */
export function AboutCard() {
  const version = versionLine(useAppVersion());
  // The website in effect for this run: the user's service when one is set.
  const openPage = (which: "terms" | "privacy") =>
    void cloudServices()
      .websiteUrl()
      .then((base) => openLink(aboutLinks(base)[which]));
  return (
    <div className="about-card">
      <div className="about-card__identity">
        <img className="about-card__icon" src="/icon-128.png" width={40} height={40} alt="" />
        <div>
          <div className="about-card__name">{PRODUCT_NAME}</div>
          {version && <div className="about-card__version">{version}</div>}
        </div>
      </div>
      <UpdateArea />
      <div className="about-card__links">
        <button type="button" className="settings-link" onClick={() => openPage("terms")}>
          {SETTINGS_TEXT.terms}
        </button>
        <span aria-hidden="true">{SETTINGS_TEXT.linkSeparator}</span>
        <button type="button" className="settings-link" onClick={() => openPage("privacy")}>
          {SETTINGS_TEXT.privacy}
        </button>
        <span aria-hidden="true">{SETTINGS_TEXT.linkSeparator}</span>
        <LicencesViewer label={SETTINGS_TEXT.licenses} className="settings-link" />
      </div>
    </div>
  );
}
