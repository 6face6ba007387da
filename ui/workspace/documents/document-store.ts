import { PdfPasswordError, type PageRenderer } from "../../engine";
import { UserFacingError } from "../errors";
import {
  LIMIT_MESSAGE,
  MAX_OPEN_DOCUMENTS,
  OPEN_FALLBACK,
  UPDATE_FALLBACK,
  proposedSaveName,
} from "./document-texts";
import { afterRedo, afterReplace, afterUndo, type History, type HistoryStep } from "./history";
import { HistoryKeeper } from "./history-keeper";
import { memoryHistoryStash } from "./history-stash";
import { loadFailureText } from "./load-failure";
import type { DocumentState, DocumentStoreDeps, OpenDocument } from "./types";
import { hasXfaMarker } from "./xfa-marker";
import { ClosedTabs, type ClosedTab } from "./closed-tabs";

/** Pages are measured at this width; the viewer draws its images at it. */
export const RENDER_WIDTH = 1600;

const INITIAL_STATE: DocumentState = {
  docs: [],
  activeId: null,
  error: null,
  pending: null,
  confirmCloseId: null,
  quitAsked: false,
  notice: null,
};

/**
 * The open documents, their renderers and histories, outside React. Every change makes a new
 * state object, so a view can compare states by identity. Operations look documents up when
 * they finish, never in a copy taken when they started.
 */
export class DocumentStore {
  private state: DocumentState = INITIAL_STATE;
  private readonly listeners = new Set<() => void>();
  private revision = 0;
  private nextId = 0;
  private nextNoticeId = 0;
  private running = true;
  private quitAnswer: ((quit: boolean) => void) | null = null;
  private quitQuestion: Promise<boolean> | null = null;
  /** Where history steps keep their bytes, within the budget shared by all documents. */
  private readonly history: HistoryKeeper;
  /** Files of closed tabs, for reopening them where they were read. */
  private readonly closedTabs = new ClosedTabs();
  /** The page each open document last showed. */
  private readonly shownPages = new Map<string, number>();

  constructor(private readonly deps: DocumentStoreDeps) {
    this.history = new HistoryKeeper(deps.historyStash ?? memoryHistoryStash(), deps.historyLimits);
  }

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  readonly getState = (): DocumentState => this.state;

  private update(change: Partial<DocumentState>): void {
    if (!this.running) return;
    if (change.activeId) this.history.touch(change.activeId);
    // Every new set of histories is held to the shared budget before anyone sees it.
    if (change.docs) change = { ...change, docs: this.history.settle(change.docs) };
    this.state = { ...this.state, ...change };
    for (const listener of [...this.listeners]) listener();
  }

  private find(id: string | null): OpenDocument | undefined {
    return id === null ? undefined : this.state.docs.find((doc) => doc.id === id);
  }

  private replaceRecord(id: string, change: Partial<OpenDocument>): void {
    this.update({ docs: this.state.docs.map((doc) => (doc.id === id ? { ...doc, ...change } : doc)) });
  }

  /**
   * A failure of an open, undo or redo: the home screen shows `error`, the workspace the
   * notice, so the user sees it wherever they are.
   */
  private fail(text: string): void {
    this.update({ error: text, notice: { id: ++this.nextNoticeId, text } });
  }

  // ---- notices ----------------------------------------------------------------------------

  /**
   * Shows a failure over the workspace that no panel is left to show (a tool closed meanwhile).
   * A failure about a document that has been closed since is not worth a word.
   */
  readonly report = (text: string, aboutId?: string): void => {
    if (aboutId !== undefined && !this.find(aboutId)) return;
    this.update({ notice: { id: ++this.nextNoticeId, text } });
  };

  /** Hides the notice, unless a newer one has taken its place. */
  readonly dismissNotice = (id: number): void => {
    if (this.state.notice?.id === id) this.update({ notice: null });
  };

  // ---- opening ----------------------------------------------------------------------------

  /** Opens bytes as a new document; failures end up in `error` or the password prompt. */
  readonly open = (bytes: Uint8Array, name: string, password?: string): Promise<void> => this.openFrom(bytes, name, password, null);

  private async openFrom(bytes: Uint8Array, name: string, password: string | undefined, path: string | null): Promise<void> {
    if (this.state.docs.length >= MAX_OPEN_DOCUMENTS) {
      this.fail(LIMIT_MESSAGE);
      return;
    }
    this.update({ error: null, notice: null });
    let renderer: PageRenderer;
    try {
      renderer = await this.deps.openRenderer(bytes, RENDER_WIDTH, password);
    } catch (error) {
      if (error instanceof PdfPasswordError) this.update({ pending: { bytes, name, wrong: error.wrong, path } });
      else this.fail(loadFailureText(error, OPEN_FALLBACK));
      return;
    }
    // Another open may have filled the last place while this one was loading.
    if (!this.running || this.state.docs.length >= MAX_OPEN_DOCUMENTS) {
      renderer.destroy();
      if (this.running) this.fail(LIMIT_MESSAGE);
      return;
    }
    const doc: OpenDocument = {
      id: `t${this.nextId++}`,
      name,
      bytes,
      renderer,
      rev: ++this.revision,
      past: [],
      future: [],
      dirty: false,
      encrypted: password !== undefined,
      password: password ?? null,
      isXfa: hasXfaMarker(bytes),
      path,
    };
    this.update({ docs: [...this.state.docs, doc], activeId: doc.id, pending: null });
  }

  /** Opens a file object the interface already holds. */
  readonly openFile = (file: File): Promise<void> => this.openFileFrom(file, null);

  private async openFileFrom(file: File, path: string | null): Promise<void> {
    let bytes: Uint8Array;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      this.fail(loadFailureText(error, OPEN_FALLBACK));
      return;
    }
    await this.openFrom(bytes, file.name, undefined, path);
  }

  /**
   * Opens a file by path. A path that cannot be read raises the host's error; otherwise the
   * file joins the recent files whatever became of the open.
   */
  readonly openPath = async (path: string): Promise<void> => {
    const file = await this.deps.readFileAsFile(path);
    try {
      await this.openFileFrom(file, path);
    } finally {
      try {
        await this.deps.addRecent({ path, name: file.name, size: file.size, openedAt: this.deps.now() });
      } catch {
        // The recent-files list is a convenience; failing to record a file is not worth a word.
      }
    }
  };

  /** Retries the waiting open with a password; the prompt stays until it succeeds. */
  readonly submitPassword = async (password: string): Promise<void> => {
    const pending = this.state.pending;
    if (!pending) return;
    await this.openFrom(pending.bytes, pending.name, password, pending.path);
  };

  readonly cancelPassword = (): void => {
    this.update({ pending: null });
  };

  // ---- changing a document ----------------------------------------------------------------

  /**
   * The `replace` operation for the document `id`. A tool takes it when it starts, so its
   * result lands in the document it started on even if the user has switched meanwhile.
   * Bytes that cannot be loaded leave the document as it was and raise the failure as a
   * `UserFacingError`, so that the tool that made them shows it in its own panel.
   */
  replaceFor(id: string | null): (bytes: Uint8Array, name?: string) => Promise<void> {
    return async (bytes, name) => {
      if (!this.find(id)) return;
      const failure = await this.install(id!, bytes, (current) => afterReplace(current, bytes, this.history.keep(current.bytes)), name);
      if (failure === null) return;
      this.update({ error: failure });
      throw new UserFacingError(failure);
    };
  }

  readonly undo = (): Promise<void> => this.step((doc) => doc.past.at(-1), afterUndo);
  readonly redo = (): Promise<void> => this.step((doc) => doc.future.at(-1), afterRedo);

  private async step(
    pick: (doc: OpenDocument) => HistoryStep | undefined,
    move: (history: History, step: HistoryStep, bytes: Uint8Array, kept: HistoryStep) => History | null,
  ): Promise<void> {
    const doc = this.find(this.state.activeId);
    const step = doc && pick(doc);
    if (!doc || !step) return;
    let bytes: Uint8Array;
    try {
      bytes = await this.history.read(step);
    } catch (error) {
      // A step dropped meanwhile (by the budget or a newer change) leaves nothing to report.
      const current = this.find(doc.id);
      if (current && pick(current) === step) this.fail(loadFailureText(error, UPDATE_FALLBACK));
      return;
    }
    // Only the step that was loaded may be installed; a change meanwhile voids it.
    const failure = await this.install(doc.id, bytes, (current) => move(current, step, bytes, this.history.keep(current.bytes)));
    if (failure !== null) this.fail(failure);
  }

  /**
   * Loads new bytes into a renderer, then installs them with the history `next` computes.
   * Gives the failure's sentence when the bytes cannot be loaded into a document still open.
   * Every load uses the document's password: an earlier version may be the protected original,
   * and a password is ignored for bytes that are not encrypted.
   */
  private async install(
    id: string,
    bytes: Uint8Array,
    next: (current: History) => History | null,
    name?: string,
  ): Promise<string | null> {
    let renderer: PageRenderer;
    try {
      renderer = await this.deps.openRenderer(bytes, RENDER_WIDTH, this.find(id)?.password ?? undefined);
    } catch (error) {
      return this.find(id) && this.running ? loadFailureText(error, UPDATE_FALLBACK) : null;
    }
    const current = this.find(id);
    const history = current && this.running ? next(current) : null;
    if (!current || !history) {
      renderer.destroy();
      return null;
    }
    current.renderer.destroy();
    this.history.touch(id);
    this.replaceRecord(id, {
      ...history,
      renderer,
      rev: ++this.revision,
      name: name ?? current.name,
      dirty: true,
      isXfa: hasXfaMarker(history.bytes),
    });
    return null;
  }

  // ---- tabs and closing -------------------------------------------------------------------

  // A notice belongs to the view it was shown over: moving to another leaves it behind.
  readonly switchTab = (id: string): void => {
    if (this.find(id)) this.update({ activeId: id, notice: null });
  };

  readonly goHome = (): void => {
    this.update({ activeId: null, notice: null });
  };

  /** Closes a document, asking first (through the close dialog) when it has unsaved changes. */
  readonly closeTab = (id: string): void => {
    const doc = this.find(id);
    if (!doc) return;
    if (doc.dirty) this.update({ activeId: id, confirmCloseId: id });
    else this.closeNow(id);
  };

  readonly close = (): void => {
    if (this.state.activeId !== null) this.closeTab(this.state.activeId);
  };

  readonly confirmClose = (): void => {
    const id = this.state.confirmCloseId;
    this.update({ confirmCloseId: null });
    if (id !== null) this.closeNow(id);
  };

  readonly cancelClose = (): void => {
    this.update({ confirmCloseId: null });
  };

  private closeNow(id: string): void {
    const doc = this.find(id);
    if (!doc) return;
    doc.renderer.destroy();
    if (doc.path !== null) this.closedTabs.push({ path: doc.path, page: this.shownPages.get(id) ?? 0 });
    this.shownPages.delete(id);
    const docs = this.state.docs.filter((other) => other.id !== id);
    // The most recently opened document still open takes over, not the closed one's neighbour.
    const activeId = this.state.activeId === id ? (docs.at(-1)?.id ?? null) : this.state.activeId;
    this.update({ docs, activeId });
  }

  /** Remembers the page a document shows, so that reopening it after closing comes back there. */
  readonly notePage = (id: string, page: number): void => {
    if (this.find(id)) this.shownPages.set(id, page);
  };

  /**
   * Opens the file of the most recently closed tab again and gives the page it showed, or null
   * when no closed tab came from a file. A file that cannot be read any more raises the host's error.
   */
  readonly reopenClosed = async (): Promise<ClosedTab | null> => {
    const closed = this.closedTabs.pop();
    if (!closed) return null;
    await this.openPath(closed.path);
    return closed;
  };

  // ---- saving and quitting ----------------------------------------------------------------

  /**
   * Saves the active document where the user chooses. Gives the path, or nothing when there is
   * no document or the dialog was cancelled. A failed write raises.
   */
  readonly save = (): Promise<string | null> => this.saveDocument(this.state.activeId);

  /**
   * Saves the document `id`, whichever is active: the close dialog saves the document it asks
   * about even when a file opened meanwhile has become the active one.
   */
  readonly saveDocument = async (id: string | null): Promise<string | null> => {
    const doc = this.find(id);
    if (!doc) return null;
    const path = await this.deps.saveBytesAs(doc.bytes, proposedSaveName(doc.name), "pdf");
    if (path === null) return null;
    // A change made while the dialog was open is not in the file, so it stays unsaved.
    const current = this.find(doc.id);
    if (current && current.bytes === doc.bytes) this.replaceRecord(doc.id, { dirty: false });
    return path;
  };

  /**
   * Writes the active document back to the file it was opened from; one without a file asks
   * where, as "Save as…" does. Gives the path written, or null when nothing was. The host
   * replaces the file only once every byte is written, so a failure (raised) keeps the old one.
   */
  readonly saveInPlace = async (): Promise<string | null> => {
    const doc = this.find(this.state.activeId);
    if (!doc) return null;
    if (doc.path === null) return this.saveDocument(doc.id);
    await this.deps.writeBytes(doc.path, doc.bytes);
    const current = this.find(doc.id);
    if (current && current.bytes === doc.bytes) this.replaceRecord(doc.id, { dirty: false });
    return doc.path;
  };

  /**
   * Whether the window may close. With unsaved changes, the quit dialog shows and the answer
   * waits for the user; a second request while it shows waits for the same answer.
   */
  readonly requestQuit = (): Promise<boolean> => {
    if (!this.state.docs.some((doc) => doc.dirty)) return Promise.resolve(true);
    if (!this.quitQuestion) {
      this.quitQuestion = new Promise<boolean>((resolve) => {
        this.quitAnswer = resolve;
      });
      this.update({ quitAsked: true });
    }
    return this.quitQuestion;
  };

  readonly answerQuit = (quit: boolean): void => {
    const answer = this.quitAnswer;
    this.quitAnswer = null;
    this.quitQuestion = null;
    this.update({ quitAsked: false });
    answer?.(quit);
  };

  // ---- lifetime ---------------------------------------------------------------------------

  /** Resumes after `dispose` (React may tear an effect down and set it up again). */
  start(): void {
    this.running = true;
  }

  /** Destroys every renderer; loads still running destroy theirs when they finish. */
  dispose(): void {
    for (const doc of this.state.docs) doc.renderer.destroy();
    this.history.releaseAll();
    this.answerQuit(false);
    this.state = INITIAL_STATE;
    this.running = false;
    for (const listener of [...this.listeners]) listener();
  }
}
