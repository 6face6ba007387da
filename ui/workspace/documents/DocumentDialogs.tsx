import { CloseDialog } from "./dialogs/CloseDialog";
import { PasswordDialog } from "./dialogs/PasswordDialog";
import { QuitDialog } from "./dialogs/QuitDialog";
import type { DocumentStore } from "./document-store";
import type { DocumentState } from "./types";

/** The store's own dialogs: the password prompt, the close dialog and the quit dialog. */
export function DocumentDialogs({ store, state }: { store: DocumentStore; state: DocumentState }) {
  const closing = state.confirmCloseId === null ? undefined : state.docs.find((doc) => doc.id === state.confirmCloseId);
  return (
    <>
      {state.pending && (
        <PasswordDialog wrong={state.pending.wrong} onSubmit={store.submitPassword} onCancel={store.cancelPassword} />
      )}
      {state.confirmCloseId !== null && (
        <CloseDialog
          name={closing?.name ?? null}
          onCancel={store.cancelClose}
          onSave={() => store.saveDocument(state.confirmCloseId)}
          onDiscard={store.confirmClose}
        />
      )}
      {state.quitAsked && (
        <QuitDialog
          dirtyCount={state.docs.filter((doc) => doc.dirty).length}
          onKeepWorking={() => store.answerQuit(false)}
          onQuit={() => store.answerQuit(true)}
        />
      )}
    </>
  );
}
