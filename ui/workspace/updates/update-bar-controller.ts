// The update bar's memory and behaviour, apart from React: the checks on their schedule, the
// offer kept from the last check, "Later", and the install with its progress.
import type { Update } from "../../host/updates";
import { CHECK_INTERVAL_MS, FIRST_CHECK_DELAY_MS, focusCheckDue, isSnoozed, type Snooze } from "./update-schedule";
import { wholePercent } from "./update-progress";

export type UpdateBarView =
  | { kind: "hidden" }
  | { kind: "idle"; version: string }
  | { kind: "busy"; version: string; percent: number };

export interface UpdateBarDeps {
  /** The newer release or null; a failure counts as null. */
  check(): Promise<Update | null>;
  /** Download, install and restart; rejects when any of it fails. */
  install(update: Update, onProgress: (progress: number) => void): Promise<void>;
  /** For copies that a package manager owns: the download page instead of an install. */
  openDownloadPage(update: Update): Promise<void>;
  now(): number;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  setInterval(run: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

export interface UpdateBarController {
  /** Starts the schedule; the returned function stops it. */
  start(): () => void;
  /** The window gained focus. */
  focus(): void;
  later(): void;
  updateNow(): void;
  view(): UpdateBarView;
  subscribe(listener: () => void): () => void;
}

function reportFailure(what: string, error: unknown) {
  console.error(`[handled error] ${what}`, error);
}

export function createUpdateBarController(deps: UpdateBarDeps): UpdateBarController {
  let kept: Update | null = null;
  let lastCheckStartedAt: number | null = null;
  let latestCheck = 0;
  let snooze: Snooze | null = null;
  let busy: { update: Update; progress: number } | null = null;
  let shown: UpdateBarView = { kind: "hidden" };
  const listeners = new Set<() => void>();

  function computeView(): UpdateBarView {
    if (busy) return { kind: "busy", version: busy.update.version, percent: wholePercent(busy.progress) };
    if (!kept || isSnoozed(snooze, kept.version, deps.now())) return { kind: "hidden" };
    return { kind: "idle", version: kept.version };
  }

  // Views are compared by value so that React sees one object per distinct picture.
  function changed() {
    const next = computeView();
    if (JSON.stringify(next) === JSON.stringify(shown)) return;
    shown = next;
    for (const listener of listeners) listener();
  }

  function check() {
    lastCheckStartedAt = deps.now();
    const mine = ++latestCheck;
    deps.check().then(
      (update) => {
        if (mine !== latestCheck) return;
        kept = update;
        changed();
      },
      (error: unknown) => {
        if (mine !== latestCheck) return;
        reportFailure("update check failed", error);
        kept = null;
        changed();
      },
    );
  }

  return {
    start() {
      const first = deps.setTimeout(check, FIRST_CHECK_DELAY_MS);
      const periodic = deps.setInterval(check, CHECK_INTERVAL_MS);
      return () => {
        deps.clearTimeout(first);
        deps.clearInterval(periodic);
      };
    },
    focus() {
      if (focusCheckDue(lastCheckStartedAt, deps.now())) check();
    },
    later() {
      if (!kept || busy) return;
      snooze = { version: kept.version, at: deps.now() };
      changed();
    },
    updateNow() {
      if (!kept || busy) return;
      const update = kept;
      if (update.installKind === "package") {
        deps.openDownloadPage(update).catch((error: unknown) => reportFailure("could not open the download page", error));
        return;
      }
      busy = { update, progress: 0 };
      changed();
      deps
        .install(update, (progress) => {
          if (busy?.update !== update) return;
          busy = { update, progress };
          changed();
        })
        .catch((error: unknown) => {
          // Failures show no text: the bar offers the update again.
          reportFailure("update install failed", error);
          busy = null;
          changed();
        });
    },
    view: () => shown,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
