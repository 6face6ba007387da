import { useReducer, useRef } from "react";
import { checkForUpdate, type Update } from "../../host";
import { PACKAGE_MANAGED_TEXT } from "../updates/install-update";
import { installWithRestart, openDownloadPage } from "../updates/update-services";
import { INITIAL_UPDATE_CARD, updateArea, updateCardReducer } from "./about";

function reportFailure(what: string, error: unknown) {
  console.error(`[handled error] ${what}`, error);
}

/** The About card's manual update check and install; its state ends with the panel. */
export function UpdateArea() {
  const [card, dispatch] = useReducer(updateCardReducer, INITIAL_UPDATE_CARD);
  const offered = useRef<Update | null>(null);
  const checks = useRef(0);

  const check = () => {
    if (card.status !== "idle" && card.status !== "checking" && card.status !== "none") return;
    const mine = ++checks.current;
    dispatch({ type: "check" });
    const settle = (update: Update | null) => {
      if (mine !== checks.current) return;
      offered.current = update;
      dispatch({ type: "checked", check: mine, version: update?.version ?? null });
    };
    checkForUpdate().then(settle, (error: unknown) => {
      reportFailure("update check failed", error);
      settle(null);
    });
  };

  const install = () => {
    const update = offered.current;
    if (card.status !== "avail" || !update) return;
    if (update.installKind === "package") {
      openDownloadPage().catch((error: unknown) => reportFailure("could not open the download page", error));
      return;
    }
    dispatch({ type: "install" });
    installWithRestart(update, (progress) => dispatch({ type: "progress", progress })).catch((error: unknown) => {
      reportFailure("update install failed", error);
      dispatch({ type: "install-failed" });
    });
  };

  const area = updateArea(card);
  return (
    <div className="about-card__updates">
      {area.kind === "link" && (
        <button type="button" className="settings-link" onClick={check}>
          {area.label}
        </button>
      )}
      {area.kind === "button" && (
        <button type="button" className="about-card__update-button" onClick={install}>
          {area.label}
        </button>
      )}
      {area.kind === "text" && <span role="status">{area.label}</span>}
      {card.status === "avail" && offered.current?.installKind === "package" && (
        <div className="about-card__update-note">{PACKAGE_MANAGED_TEXT}</div>
      )}
    </div>
  );
}
