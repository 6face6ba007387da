import { useEffect, useRef, type Dispatch } from "react";
import { pickPdfPath } from "../../../host";
import { anyModalOpen } from "../../dialogs/modal-stack";
import type { DocumentContextValue } from "../../documents";
import { errorText } from "../../errors";
import { printDocument } from "../../print/print-state";
import { openHelpCard } from "../../shortcuts/help-card-state";
import { focusPlaceOf, shortcutCommand, type ShortcutCommand } from "../../shortcuts/keymap";
import { tabKeyEffect } from "../tab-keys";
import { isEditing, type FrameAction, type FrameState } from "../frame-state";

const OPEN_FAILED = "Could not open this file.";
const SAVE_FAILED = "Could not save the file.";
const REOPEN_FAILED = "Could not open the closed tab’s file again.";

/** The host fails with its own one-sentence text; anything else goes through the error-text rule. */
function failureText(error: unknown, fallback: string): string {
  return typeof error === "string" && error !== "" ? error : errorText(error, fallback);
}

export interface ReaderShortcutDeps {
  documents: DocumentContextValue;
  state: FrameState;
  dispatch: Dispatch<FrameAction>;
}

const REOPENED_TAB_WAIT_MS = 10_000;

/**
 * Runs `then` once the tab that replaced `before` as the active one is shown with its pages
 * counted: a page asked for earlier would be dropped by the document change, or land in a
 * viewer that is not there yet.
 */
function whenReopenedTabShows(before: string | null, read: () => ReaderShortcutDeps, then: () => void): void {
  const started = performance.now();
  const check = () => {
    const { documents, state } = read();
    const shown = documents.activeId !== null && documents.activeId !== before && state.lastSeenDocId === documents.activeId && state.pageCount > 0;
    if (shown) then();
    else if (performance.now() - started < REOPENED_TAB_WAIT_MS) requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
}

/**
 * The window's shortcuts for documents and tabs. Keys a focused text field uses stay the
 * field's; nothing fires while a modal dialog owns the keyboard.
 */
export function useReaderShortcuts(deps: ReaderShortcutDeps): void {
  const latest = useRef(deps);
  latest.current = deps;

  useEffect(() => {
    const run = (command: ShortcutCommand) => {
      const { documents, state } = latest.current;
      const { doc, tabs, activeId, report } = documents;
      const fail = (fallback: string) => (error: unknown) => report(failureText(error, fallback));
      switch (command) {
        case "open":
          void pickPdfPath()
            .then((path) => (path === null ? undefined : documents.openPath(path)))
            .catch(fail(OPEN_FAILED));
          return;
        case "save":
          if (doc) void documents.saveInPlace().catch(fail(SAVE_FAILED));
          return;
        case "save-as":
          if (doc) void documents.save().catch(fail(SAVE_FAILED));
          return;
        case "close-tab":
          if (doc) documents.close();
          return;
        case "reopen-tab": {
          const before = activeId;
          void documents
            .reopenClosed()
            .then((closed) => {
              if (closed) whenReopenedTabShows(before, () => latest.current, () => latest.current.dispatch({ type: "request-page", page: closed.page }));
            })
            .catch(fail(REOPEN_FAILED));
          return;
        }
        case "next-tab":
        case "previous-tab": {
          if (tabs.length === 0) return;
          const position = activeId === null ? 0 : tabs.findIndex((tab) => tab.id === activeId) + 1;
          const effect = tabKeyEffect(command === "next-tab" ? "ArrowRight" : "ArrowLeft", position, tabs.length);
          if (effect?.kind !== "select") return;
          if (effect.position === 0) documents.goHome();
          else documents.switchTab(tabs[effect.position - 1]!.id);
          return;
        }
        case "undo":
          if (doc && !isEditing(state) && documents.canUndo) void documents.undo();
          return;
        case "redo":
          if (doc && !isEditing(state) && documents.canRedo) void documents.redo();
          return;
        case "print":
          if (doc && !isEditing(state)) printDocument(doc);
          return;
        case "help":
          openHelpCard();
          return;
      }
    };

    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented || anyModalOpen()) return;
      const command = shortcutCommand(event, focusPlaceOf(document.activeElement));
      if (command === null) return;
      // The web view's own meanings (save the page, print the page, leave the field) never apply.
      event.preventDefault();
      run(command);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
}
