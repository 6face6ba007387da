import { describe, expect, test } from "vitest";
import { activeText, editorReducer, historyButtons, initialEditorState, markedColour, sizeFromEntry, type EditorAction, type EditorState } from "./editorState";
import type { MarkupItem } from "./markupTypes";

const box = (id: string): MarkupItem => ({ id, page: 0, kind: "box", nx: 0.1, ny: 0.1, nw: 0.2, nh: 0.2 });
const image = (id: string): MarkupItem => ({ id, page: 1, kind: "image", nx: 0.1, ny: 0.1, nw: 0.26, nh: 0.1, dataUrl: "data:image/png;base64," });
const pen = (id: string): MarkupItem => ({ id, page: 0, kind: "pen", color: "#000000", pts: [{ nx: 0.5, ny: 0.5 }] });
const highlight = (id: string): MarkupItem => ({ id, page: 0, kind: "highlight", nx: 0.1, ny: 0.1, nw: 0.3, nh: 0.02, color: "#ffd43b" });
const text = (id: string, value = ""): MarkupItem => ({ id, page: 0, kind: "text", nx: 0.2, ny: 0.2, text: value, color: "#000000", size: 14, family: "helvetica" });

function run(actions: EditorAction[], from: EditorState = initialEditorState("edit")): EditorState {
  return actions.reduce(editorReducer, from);
}
const add = (item: MarkupItem): EditorAction => ({ type: "add", item });
const ids = (items: readonly MarkupItem[]) => items.map((item) => item.id);

describe("undo, redo, delete and clear", () => {
  test.each<[string, EditorAction[], { items: string[]; redo: string[]; selected: string | null }]>([
    ["undo removes the last item added and keeps it for redo", [add(pen("a")), add(highlight("b")), { type: "undo" }], { items: ["a"], redo: ["b"], selected: null }],
    ["redo puts the last undone item back at the end", [add(pen("a")), add(pen("b")), { type: "undo" }, { type: "undo" }, { type: "redo" }], { items: ["a"], redo: ["b"], selected: null }],
    ["adding an item empties the redo list", [add(pen("a")), { type: "undo" }, add(pen("b"))], { items: ["b"], redo: [], selected: null }],
    [
      "undo after moving a box removes the box, not the move",
      [add(pen("a")), add(box("b")), { type: "rect", id: "b", rect: { nx: 0.5, ny: 0.5, nw: 0.2, nh: 0.2 } }, { type: "undo" }],
      { items: ["a"], redo: ["b"], selected: null },
    ],
    [
      "Delete removes the selected item and keeps the redo list, so Redo brings back what was undone before",
      [add(pen("a")), add(pen("b")), { type: "undo" }, add(box("c")), { type: "undo" }, add(box("d")), { type: "delete-selected" }, { type: "redo" }],
      { items: ["a"], redo: [], selected: null },
    ],
    ["Delete without a selection does nothing", [add(pen("a")), { type: "delete-selected" }], { items: ["a"], redo: [], selected: null }],
    ["the remove button empties the redo list", [add(pen("a")), add(pen("b")), { type: "undo" }, add(box("c")), { type: "undo" }, { type: "redo" }, { type: "remove", id: "c" }], { items: ["a"], redo: [], selected: null }],
    ["clear empties both lists and the selection", [add(pen("a")), add(box("b")), { type: "undo" }, add(box("c")), { type: "clear" }], { items: [], redo: [], selected: null }],
    ["undo with no items does nothing", [{ type: "undo" }], { items: [], redo: [], selected: null }],
    ["redo with nothing undone does nothing", [add(pen("a")), { type: "redo" }], { items: ["a"], redo: [], selected: null }],
    ["a new box is selected, a new highlight is not", [add(box("a")), add(highlight("b"))], { items: ["a", "b"], redo: [], selected: null }],
    ["a new box stays selected", [add(highlight("a")), add(box("b"))], { items: ["a", "b"], redo: [], selected: "b" }],
    ["a placed signature is selected", [add(image("a"))], { items: ["a"], redo: [], selected: "a" }],
    [
      "marking all matches adds every box after the others, selects none and empties the redo list",
      [add(box("a")), add(pen("b")), { type: "undo" }, { type: "add-boxes", items: [box("c"), box("d")] as never }],
      { items: ["a", "c", "d"], redo: [], selected: null },
    ],
    ["undo after marking all matches takes back the last box", [{ type: "add-boxes", items: [box("c"), box("d")] as never }, { type: "undo" }], { items: ["c"], redo: ["d"], selected: null }],
    ["marking no matches changes nothing", [add(pen("a")), { type: "undo" }, { type: "add-boxes", items: [] }], { items: [], redo: ["a"], selected: null }],
    ["pens and highlights cannot be selected", [add(pen("a")), { type: "select", id: "a" }], { items: ["a"], redo: [], selected: null }],
    ["removing the selected item with its button clears the selection", [add(box("a")), { type: "remove", id: "a" }], { items: [], redo: [], selected: null }],
    ["removing another item keeps the selection", [add(box("a")), add(box("b")), { type: "remove", id: "a" }], { items: ["b"], redo: [], selected: "b" }],
    ["a blank text goes when it loses the focus", [add(text("a", "  ")), { type: "blur-text", id: "a" }], { items: [], redo: [], selected: null }],
    ["a text with words stays when it loses the focus", [add(text("a", "Hi")), { type: "blur-text", id: "a" }], { items: ["a"], redo: [], selected: null }],
  ])("%s", (_name, actions, expected) => {
    const state = run(actions);
    expect({ items: ids(state.items), redo: ids(state.redo), selected: state.selectedId }).toEqual(expected);
  });

  test.each<[string, EditorAction[], ReturnType<typeof historyButtons>]>([
    ["nothing yet", [], { undo: false, redo: false, clear: false }],
    ["one item", [add(pen("a"))], { undo: true, redo: false, clear: true }],
    ["one item undone", [add(pen("a")), { type: "undo" }], { undo: false, redo: true, clear: false }],
  ])("buttons with %s", (_name, actions, expected) => {
    expect(historyButtons(run(actions))).toEqual(expected);
  });
});

describe("colours, font and size follow the active text", () => {
  test("a change applies to the active text and becomes the default", () => {
    const state = run([add(text("a", "Hi")), { type: "colour", colour: "#e03131" }, { type: "family", family: "times" }, { type: "size", size: 30 }]);
    expect(activeText(state)).toMatchObject({ color: "#e03131", family: "times", size: 30 });
    expect([state.textColour, state.family, state.size]).toEqual(["#e03131", "times", 30]);
  });

  test("the last focused text stays active; focusing another moves the changes there", () => {
    const state = run([add(text("a", "A")), add(text("b", "B")), { type: "focus-text", id: "a" }, { type: "colour", colour: "#1971c2" }]);
    expect(state.items.map((item) => (item.kind === "text" ? item.color : null))).toEqual(["#1971c2", "#000000"]);
  });

  test("a swatch with the highlight tool sets the highlight colour only", () => {
    const state = run([add(text("a", "A")), { type: "tool", tool: "highlight" }, { type: "colour", colour: "#69db7c" }]);
    expect([state.highlightColour, state.textColour, activeText(state)?.color, markedColour(state)]).toEqual(["#69db7c", "#000000", "#000000", "#69db7c"]);
  });

  test("the marked swatch is the active text's colour, not the default", () => {
    const blue: MarkupItem = { ...(text("b", "B") as Extract<MarkupItem, { kind: "text" }>), color: "#1971c2" };
    const state = run([add(text("a", "A")), { type: "colour", colour: "#2f9e44" }, add(blue)]);
    expect([markedColour(state), state.textColour]).toEqual(["#1971c2", "#2f9e44"]);
    expect(markedColour(editorReducer(state, { type: "focus-text", id: "a" }))).toBe("#2f9e44");
  });

  test.each<[string, number]>([
    ["0", 6],
    ["500", 200],
    ["", 6],
    ["abc", 6],
    ["13.6", 13.6],
    ["-4", 6],
  ])("the size field given %j gives %d", (entry, size) => {
    expect(sizeFromEntry(entry)).toBe(size);
  });

  test.each<[string, "edit" | "sign" | "redact", string]>([
    ["edit", "edit", "text"],
    ["sign", "sign", "signature"],
    ["redact", "redact", "box"],
  ])("changing to mode %s resets the tool to %s's default", (_name, mode, tool) => {
    expect(run([{ type: "tool", tool: "pen" }, { type: "mode", mode }]).tool).toBe(tool);
  });
});

describe("a press on a page that changes nothing keeps the state", () => {
  test.each<[string, EditorAction[]]>([
    ["nothing selected", [add(pen("a"))]],
    ["a pen cannot be selected", [add(pen("a")), { type: "select", id: "a" }]],
  ])("clearing the selection with %s gives back the same state", (_name, actions) => {
    const state = run(actions);
    expect(editorReducer(state, { type: "select", id: null })).toBe(state);
  });

  test("clearing a real selection still changes it", () => {
    const state = run([add(box("a"))]);
    expect(editorReducer(state, { type: "select", id: null }).selectedId).toBeNull();
  });
});
