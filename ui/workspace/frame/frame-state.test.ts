import { describe, expect, it } from "vitest";
import { planToolStart } from "../catalogue/dispatch";
import type { CategoryTab } from "../catalogue/category-tabs";
import {
  activeRailTool,
  centreView,
  findShortcutAllowed,
  frameReducer,
  framesTakeDrops,
  INITIAL_FRAME_STATE,
  isEditing,
  oneClickFailureShows,
  rightRailPanel,
  type FrameAction,
  type FrameState,
} from "./frame-state";

const run = (actions: FrameAction[], from: FrameState = INITIAL_FRAME_STATE) => actions.reduce(frameReducer, from);

/** Starts a tool the way the frame does: plan it against the document, then apply the plan. */
function start(state: FrameState, id: string, doc: { encrypted: boolean } | null = { encrypted: false }): FrameState {
  const plan = planToolStart(id, { activeDocument: doc, categoryTab: state.categoryTab });
  if (!plan) throw new Error(`no plan for ${id}`);
  return frameReducer(state, { type: "tool-started", plan, runId: nextRun++ });
}
let nextRun = 1;

const finished = (toolId: string, runId: number, error: string | null, onActiveDocument = true): FrameAction => ({
  type: "one-click-finished",
  toolId,
  runId,
  error,
  onActiveDocument,
});

const onDocument = run([{ type: "document-changed", rev: 1 }]);

describe("starting a tool on a document", () => {
  it.each([
    ["organize-pdf", "organise"],
    ["rotate-pdf", "rotate"],
    ["crop-pdf", "crop"],
    ["reflow", "reading"],
    ["fill-form", "form"],
  ] as const)("%s turns on %s mode", (id, mode) => {
    const state = start(onDocument, id);
    expect(state.readerMode).toBe(mode);
    expect(centreView(state)).toBe(mode);
  });

  it.each([
    ["edit-pdf", "edit"],
    ["sign-pdf", "sign"],
    ["redact-pdf", "redact"],
    ["edit-text", "edit"],
  ] as const)("%s opens the markup editor in %s mode and marks its tool", (id, mode) => {
    const state = start(onDocument, id);
    expect(state.markup).toBe(mode);
    expect(centreView(state)).toBe("markup");
    expect(activeRailTool(state)).toBe(id === "edit-text" ? "edit-pdf" : id);
  });

  it("a panel tool becomes the dock tool, and a second start replaces everything that was open", () => {
    const cropping = start(onDocument, "crop-pdf");
    const merging = start(cropping, "merge-pdf");
    expect(merging).toMatchObject({ readerMode: null, dockTool: "merge-pdf" });
    expect(rightRailPanel(merging)).toBe("dock");
    expect(centreView(merging)).toBe("viewer");
  });

  it("a one-click tool shows its status until its own run finishes", () => {
    const running = start(onDocument, "reverse-pages");
    const runId = running.oneClick!.runId;
    expect(running.oneClick).toEqual({ toolId: "reverse-pages", runId, error: null });
    expect(rightRailPanel(running)).toBe("one-click");
    expect(activeRailTool(running)).toBe("reverse-pages");

    const failed = frameReducer(running, finished("reverse-pages", runId, "Could not apply this tool."));
    expect(failed.oneClick).toEqual({ toolId: "reverse-pages", runId, error: "Could not apply this tool." });
    expect(frameReducer(running, finished("reverse-pages", runId, null)).oneClick).toBeNull();
  });

  it("a one-click run that fails after its panel was closed shows the panel again beside its document", () => {
    const first = start(onDocument, "reverse-pages");
    const runId = first.oneClick!.runId;
    const closed = frameReducer(first, { type: "close-one-click" });
    expect(oneClickFailureShows(closed, runId, true)).toBe("panel");
    const failed = frameReducer(closed, finished("reverse-pages", runId, "boom"));
    expect(failed.oneClick).toEqual({ toolId: "reverse-pages", runId, error: "boom" });
    expect(rightRailPanel(failed)).toBe("one-click");
    // Over a dock opened meanwhile too: closing the panel returns to the dock.
    const docked = start(first, "merge-pdf");
    const overDock = frameReducer(docked, finished("reverse-pages", runId, "boom"));
    expect(rightRailPanel(overDock)).toBe("one-click");
    expect(rightRailPanel(frameReducer(overDock, { type: "close-one-click" }))).toBe("dock");
    // A success after the panel was closed leaves it closed.
    expect(frameReducer(closed, finished("reverse-pages", runId, null)).oneClick).toBeNull();
  });

  it("a one-click failure the panel cannot show goes to the notice, and the frame stays as it is", () => {
    const first = start(onDocument, "reverse-pages");
    const firstRun = first.oneClick!.runId;
    const closed = frameReducer(first, { type: "close-one-click" });
    const cases: [string, FrameState, boolean][] = [
      ["another one-click run shows", start(first, "page-numbers"), true],
      ["another document is active", closed, false],
      ["a full-screen mode is on", start(first, "organize-pdf"), true],
      ["the password panel shows", start(closed, "merge-pdf", { encrypted: true }), true],
    ];
    for (const [why, state, onActiveDocument] of cases) {
      expect(oneClickFailureShows(state, firstRun, onActiveDocument), why).toBe("notice");
      const late = frameReducer(state, finished("reverse-pages", firstRun, "boom", onActiveDocument));
      expect(late, why).toEqual(state);
    }
  });

  it("any tool but the unlocker on a password-opened document shows the password panel instead", () => {
    for (const id of ["merge-pdf", "crop-pdf", "reverse-pages", "edit-pdf", "ask-pdf"]) {
      const state = start(start(onDocument, "compress-pdf", { encrypted: true }), id, { encrypted: true });
      expect(state).toMatchObject({ passwordPanel: true, dockTool: null, oneClick: null, readerMode: null, markup: null });
      expect(rightRailPanel(state)).toBe("password");
    }
    const unlocking = start(frameReducer(onDocument, { type: "close-password-panel" }), "unlock-pdf", { encrypted: true });
    expect(unlocking).toMatchObject({ passwordPanel: false, dockTool: "unlock-pdf" });
  });

  it("switches the category tab to the tool's own unless it is All tools", () => {
    const onEdit = run([{ type: "choose-category", tab: "Edit & sign" }], onDocument);
    expect(start(onEdit, "compress-pdf").categoryTab).toBe<CategoryTab>("Organize");
    expect(start(onDocument, "compress-pdf").categoryTab).toBe<CategoryTab>("All tools");
  });

  it("starting a tool keeps the zoom", () => {
    const zoomed = run([{ type: "set-zoom", zoom: 1.3 }], onDocument);
    const state = start(zoomed, "merge-pdf");
    expect(state.zoom).toBe(1.3);
  });
});

describe("starting a tool from Home", () => {
  it("a tool that makes documents becomes the page tool; others wait for a PDF", () => {
    expect(start(INITIAL_FRAME_STATE, "images-to-pdf", null).pageTool).toBe("images-to-pdf");
    const merge = start(INITIAL_FRAME_STATE, "merge-pdf", null);
    expect(merge).toEqual(INITIAL_FRAME_STATE);
  });
});

describe("change of document", () => {
  const busy = (): FrameState =>
    run(
      [
        { type: "set-zoom", zoom: 0.7 },
        { type: "choose-category", tab: "Secure" },
        { type: "set-thumbs", open: false },
        { type: "request-page", page: 4 },
      ],
      start(onDocument, "merge-pdf"),
    );

  it("closes tools and panels, forgets the requested page, and keeps zoom, tab, rail and strip", () => {
    const after = frameReducer(busy(), { type: "document-changed", rev: 2 });
    expect(after).toMatchObject({
      lastSeenRev: 2,
      dockTool: null,
      requestedPage: null,
      zoom: 0.7,
      categoryTab: "Secure",
      thumbsOpen: false,
      railOpen: true,
    });
  });

  it("does nothing while the revision is the one last seen", () => {
    const state = busy();
    expect(frameReducer(state, { type: "document-changed", rev: 1 })).toBe(state);
  });

  it.each([
    ["crop-pdf", null],
    ["organize-pdf", null],
    ["rotate-pdf", null],
    ["reflow", "reading"],
    ["fill-form", "form"],
  ] as const)("after %s, the reader mode becomes %s", (id, kept) => {
    expect(frameReducer(start(onDocument, id), { type: "document-changed", rev: 9 }).readerMode).toBe(kept);
  });

  it("clears markup, retype, the password panel, the one-click status and the page tool; Home counts as a change", () => {
    const cases: FrameState[] = [
      start(onDocument, "sign-pdf"),
      run([{ type: "switch-to-retype" }], start(onDocument, "edit-pdf")),
      start(onDocument, "merge-pdf", { encrypted: true }),
      start(onDocument, "page-numbers"),
      start(run([{ type: "document-changed", rev: null }]), "scan-to-pdf", null),
    ];
    for (const state of cases) {
      const after = frameReducer(state, { type: "document-changed", rev: 7 });
      expect(after).toMatchObject({ markup: null, retype: false, passwordPanel: false, oneClick: null, pageTool: null });
    }
    expect(frameReducer(start(onDocument, "merge-pdf"), { type: "document-changed", rev: null }).dockTool).toBeNull();
  });

  it.each([
    { name: "compress on a new revision of its document stays, to tell the sizes", tool: "compress-pdf", nextDoc: "a", kept: "compress-pdf" },
    { name: "compress closes when another document becomes active", tool: "compress-pdf", nextDoc: "b", kept: null },
    { name: "compress closes at Home", tool: "compress-pdf", nextDoc: null, kept: null },
    { name: "any other dock closes on a new revision", tool: "watermark-pdf", nextDoc: "a", kept: null },
  ])("$name", ({ tool, nextDoc, kept }) => {
    const opened = start(run([{ type: "document-changed", rev: 1, docId: "a" }]), tool);
    expect(frameReducer(opened, { type: "document-changed", rev: 2, docId: nextDoc }).dockTool).toBe(kept);
  });

  it.each<[string, (own: Uint8Array, other: Uint8Array) => FrameAction[], string | null]>([
    ["the dock's own change keeps it open", (own) => [{ type: "document-changed", rev: 2, bytes: own }], "remove-metadata"],
    ["any other change closes it", (own, other) => [{ type: "document-changed", rev: 2, bytes: other }], null],
    [
      "only once: an undo after the dock's change closes it",
      (own, other) => [
        { type: "document-changed", rev: 2, bytes: own },
        { type: "document-changed", rev: 3, bytes: other },
      ],
      null,
    ],
    [
      "an announcement does not outlive its dock: closed and opened again, the dock closes",
      (own) => [
        { type: "close-dock" },
        { type: "tool-started", plan: planToolStart("remove-metadata", { activeDocument: { encrypted: false }, categoryTab: "All tools" })!, runId: 99 },
        { type: "document-changed", rev: 2, bytes: own },
      ],
      null,
    ],
  ])("%s", (_, changes, dock) => {
    const own = new Uint8Array([1]);
    const other = new Uint8Array([1]);
    const announced = frameReducer(start(onDocument, "remove-metadata"), { type: "dock-own-change", toolId: "remove-metadata", bytes: own });
    expect(run(changes(own, other), announced).dockTool).toBe(dock);
  });

  it("an announcement for a dock that is not open is ignored", () => {
    const state = start(onDocument, "merge-pdf");
    expect(frameReducer(state, { type: "dock-own-change", toolId: "remove-metadata", bytes: new Uint8Array() })).toBe(state);
  });

  it("keeps a pending tool for the caller to start", () => {
    const pending = run([{ type: "set-pending", toolId: "merge-pdf" }, { type: "document-changed", rev: 3 }]);
    expect(pending.pendingTool).toBe("merge-pdf");
  });
});

describe("modes and what shows", () => {
  it("retype and markup hand over to each other; exit returns to the viewer", () => {
    const retyping = run([{ type: "switch-to-retype" }], start(onDocument, "edit-pdf"));
    expect([centreView(retyping), activeRailTool(retyping), retyping.markup]).toEqual(["retype", "edit-pdf", null]);
    const marking = frameReducer(retyping, { type: "switch-to-markup" });
    expect([centreView(marking), marking.markup, marking.retype]).toEqual(["markup", "edit", false]);
    expect(centreView(frameReducer(marking, { type: "exit-mode" }))).toBe("viewer");
  });

  it("the right rail shows the page strip or its narrow button when nothing else is open", () => {
    expect(rightRailPanel(onDocument)).toBe("page-strip");
    expect(rightRailPanel(run([{ type: "set-thumbs", open: false }], onDocument))).toBe("show-pages");
  });

  it.each([
    ["crop-pdf", true, false, false],
    ["organize-pdf", true, false, false],
    ["rotate-pdf", true, false, false],
    ["edit-pdf", true, false, false],
    ["reflow", false, true, false],
    ["fill-form", false, true, false],
    ["merge-pdf", false, true, false],
    ["reverse-pages", false, true, true],
  ] as const)("with %s: editing %s, Ctrl+F allowed %s, drops taken %s", (id, editing, find, drops) => {
    const state = start(onDocument, id);
    expect([isEditing(state), findShortcutAllowed(state, true), framesTakeDrops(state)]).toEqual([editing, find, drops]);
  });

  it("Ctrl+F needs a document and no password panel; drops need no page tool", () => {
    expect(findShortcutAllowed(onDocument, false)).toBe(false);
    expect(findShortcutAllowed(start(onDocument, "merge-pdf", { encrypted: true }), true)).toBe(false);
    expect(framesTakeDrops(onDocument)).toBe(true);
    expect(framesTakeDrops(start(INITIAL_FRAME_STATE, "batch", null))).toBe(false);
  });
});

describe("layout and view state", () => {
  it("choosing a category shows a hidden rail", () => {
    const hidden = run([{ type: "set-rail", open: false }]);
    expect(frameReducer(hidden, { type: "choose-category", tab: "Read" })).toMatchObject({ railOpen: true, categoryTab: "Read" });
  });

  it("the saved layout applies to what the user has not changed since the start", () => {
    expect(run([{ type: "saved-layout", railOpen: false, thumbsOpen: false, railView: "bookmarks" }])).toMatchObject({
      railOpen: false,
      thumbsOpen: false,
      railView: "bookmarks",
    });
    const userShowedStrip = run([
      { type: "set-thumbs", open: true },
      { type: "saved-layout", railOpen: false, thumbsOpen: false, railView: "bookmarks" },
    ]);
    expect(userShowedStrip).toMatchObject({ railOpen: false, thumbsOpen: true, railView: "bookmarks" });
    const userChosePages = run([
      { type: "set-rail-view", view: "pages" },
      { type: "saved-layout", railOpen: true, thumbsOpen: true, railView: "bookmarks" },
    ]);
    expect(userChosePages.railView).toBe("pages");
  });

  it("zoom is kept in its range; each page request is new, even for the same page", () => {
    expect(run([{ type: "set-zoom", zoom: 9 }]).zoom).toBe(4);
    expect(run([{ type: "set-zoom", zoom: 0.1 }]).zoom).toBe(0.25);
    const twice = run([{ type: "request-page", page: 2 }, { type: "request-page", page: 2 }]);
    const once = run([{ type: "request-page", page: 2 }]);
    expect(twice.requestedPage!.page).toBe(2);
    expect(twice.requestedPage!.seq).not.toBe(once.requestedPage!.seq);
  });
});
