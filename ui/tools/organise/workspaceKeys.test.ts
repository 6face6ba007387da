import { describe, expect, test } from "vitest";
import { focusAfterDelete, historyKey, tileCommand, type TileKey } from "./workspaceKeys";

const key = (k: string, mods: Partial<TileKey> = {}): TileKey => ({ key: k, ctrlKey: false, metaKey: false, altKey: false, shiftKey: false, ...mods });

describe("tile keys (tile 2 of 5 focused)", () => {
  test.each<[string, TileKey, ReturnType<typeof tileCommand>]>([
    ["left walks", key("ArrowLeft"), { kind: "focus", to: 1 }],
    ["right walks", key("ArrowRight"), { kind: "focus", to: 3 }],
    ["Home walks to the first", key("Home"), { kind: "focus", to: 0 }],
    ["End walks to the last", key("End"), { kind: "focus", to: 4 }],
    ["Ctrl+left carries the tile", key("ArrowLeft", { ctrlKey: true }), { kind: "move", from: 2, to: 1 }],
    ["Cmd+right carries the tile", key("ArrowRight", { metaKey: true }), { kind: "move", from: 2, to: 3 }],
    ["Ctrl+Home carries it to the front", key("Home", { ctrlKey: true }), { kind: "move", from: 2, to: 0 }],
    ["R turns", key("r"), { kind: "rotate", position: 2 }],
    ["Delete removes", key("Delete"), { kind: "delete", position: 2 }],
    ["Backspace removes", key("Backspace"), { kind: "delete", position: 2 }],
    ["Ctrl+R is the browser's", key("r", { ctrlKey: true }), null],
    ["Alt+left is the browser's", key("ArrowLeft", { altKey: true }), null],
    ["other keys are left alone", key("x"), null],
  ])("%s", (_case, event, expected) => {
    expect(tileCommand(event, 2, 5)).toEqual(expected);
  });

  test("nothing happens past either end", () => {
    expect(tileCommand(key("ArrowLeft"), 0, 5)).toBeNull();
    expect(tileCommand(key("ArrowRight", { ctrlKey: true }), 4, 5)).toBeNull();
    expect(tileCommand(key("End"), 4, 5)).toBeNull();
  });

  test.each([
    [2, 4, 2],
    [4, 4, 3],
    [0, 0, null],
  ])("after deleting tile %i, with %i left, focus goes to %j", (position, left, expected) => {
    expect(focusAfterDelete(position, left)).toBe(expected);
  });

  test.each([
    [key("z", { ctrlKey: true }), "undo"],
    [key("Z", { metaKey: true }), "undo"],
    [key("Z", { ctrlKey: true, shiftKey: true }), "redo"],
    [key("y", { ctrlKey: true }), "redo"],
    [key("z"), null],
    [key("z", { ctrlKey: true, altKey: true }), null],
  ])("history key %j gives %j", (event, expected) => {
    expect(historyKey(event)).toBe(expected);
  });
});
