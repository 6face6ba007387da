import { CloseDialog } from "./dialogs/CloseDialog";
import { PasswordDialog } from "./dialogs/PasswordDialog";
import { QuitDialog } from "./dialogs/QuitDialog";
import type { DocumentStore } from "./document-store";
import type { DocumentState } from "./types";

/** The store's own dialogs: the password prompt, the close dialog and the quit dialog. */
export function DocumentDialogs({ store, state }: { store: DocumentStore; state: DocumentState }) {
  const closingId = state.confirmCloseId;
  const closing = closingId === null ? undefined : state.docs.find((doc) => doc.id === closingId);
  // Saves the document the dialog is about, whatever is active now. A change that arrived
  // while the save dialog was open is not in the file: the question stays, as after a cancel.
  const saveForClose = async () => {
    const path = await store.saveDocument(closingId);
    const after = store.getState().docs.find((doc) => doc.id === closingId);
    return after?.dirty ? null : path;
  };
  return (
    <>
      {state.pending && (
        <PasswordDialog wrong={state.pending.wrong} onSubmit={store.submitPassword} onCancel={store.cancelPassword} />
      )}
      {state.confirmCloseId !== null && (
        <CloseDialog
          name={closing?.name ?? null}
          onCancel={store.cancelClose}
          onSave={saveForClose}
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
