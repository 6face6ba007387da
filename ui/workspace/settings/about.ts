/** The About card: name, version, the manual update check and the links. */

export const PRODUCT_NAME = "Quillet PDF";

/** "v1.2.8"; null while the version is unknown or could not be had, and then no line shows. */
export function versionLine(version: string | null | undefined): string | null {
  return version ? `v${version}` : null;
}

export type UpdateStatus = "idle" | "checking" | "avail" | "none" | "updating";

export interface UpdateCard {
  status: UpdateStatus;
  /** The version an update offers, once one was found. */
  offered: string | null;
  /** Download and install progress, 0..1, while updating. */
  progress: number;
  /** Which check's answer is awaited: a newer click makes older answers stale. */
  check: number;
}

export const INITIAL_UPDATE_CARD: UpdateCard = Object.freeze({ status: "idle", offered: null, progress: 0, check: 0 });

export type UpdateEvent =
  | { type: "check" }
  | { type: "checked"; check: number; version: string | null }
  | { type: "install" }
  | { type: "progress"; progress: number }
  | { type: "install-failed" };

/**
 * The update area's state. A check ends in "avail" with the offered version, or "none" when
 * there is no update or the check failed (pass `version: null`). An install failure goes back
 * to offering the update; a successful one restarts the application, so it has no event.
 */
export function updateCardReducer(card: UpdateCard, event: UpdateEvent): UpdateCard {
  switch (event.type) {
    case "check":
      if (card.status === "avail" || card.status === "updating") return card;
      return { ...card, status: "checking", check: card.check + 1 };
    case "checked":
      if (card.status !== "checking" || event.check !== card.check) return card;
      return event.version
        ? { ...card, status: "avail", offered: event.version }
        : { ...card, status: "none", offered: null };
    case "install":
      if (card.status !== "avail") return card;
      return { ...card, status: "updating", progress: 0 };
    case "progress":
      if (card.status !== "updating") return card;
      return { ...card, progress: Math.min(1, Math.max(0, Number.isFinite(event.progress) ? event.progress : 0)) };
    case "install-failed":
      if (card.status !== "updating") return card;
      return { ...card, status: "avail" };
  }
}

export type UpdateArea =
  | { kind: "link"; label: string }
  | { kind: "button"; label: string }
  | { kind: "text"; label: string };

/** What the update area shows: a link-style button to check, the offer, or the progress. */
export function updateArea(card: UpdateCard): UpdateArea {
  switch (card.status) {
    case "idle":
      return { kind: "link", label: "Check for updates" };
    case "checking":
      return { kind: "link", label: "Checking…" };
    case "none":
      return { kind: "link", label: "Up to date · Check again" };
    case "avail":
      return { kind: "button", label: `Update to ${card.offered ?? ""}` };
    case "updating":
      return { kind: "text", label: `Updating… ${Math.round(card.progress * 100)}%` };
  }
}

/** The website pages the About card links to, opened in the user's browser. */
export function aboutLinks(websiteUrl: string): { terms: string; privacy: string } {
  const base = websiteUrl.replace(/\/+$/, "");
  return { terms: `${base}/terms`, privacy: `${base}/privacy` };
}
