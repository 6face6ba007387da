// @vitest-environment happy-dom
import { describe, expect, it } from "vitest";
import { focusPlaceOf, scrollCommand, scrollTarget, shortcutCommand, type FocusPlace, type KeyPress } from "./keymap";

function press(keys: string): KeyPress {
  const parts = keys.split("+");
  const key = parts.pop()!;
  return {
    key: key === "Space" ? " " : key,
    ctrlKey: parts.includes("Ctrl"),
    metaKey: parts.includes("Cmd"),
    shiftKey: parts.includes("Shift"),
    altKey: parts.includes("Alt"),
  };
}

describe("shortcutCommand", () => {
  const cases: [string, FocusPlace, string | null][] = [
    ["Ctrl+o", "elsewhere", "open"],
    ["Ctrl+O", "elsewhere", "open"],
    ["Cmd+o", "elsewhere", "open"],
    ["Ctrl+s", "elsewhere", "save"],
    ["Ctrl+Shift+S", "elsewhere", "save-as"],
    ["Ctrl+w", "elsewhere", "close-tab"],
    ["Ctrl+Shift+T", "elsewhere", "reopen-tab"],
    ["Ctrl+t", "elsewhere", null],
    ["Ctrl+Tab", "elsewhere", "next-tab"],
    ["Ctrl+Shift+Tab", "elsewhere", "previous-tab"],
    ["Ctrl+PageDown", "elsewhere", "next-tab"],
    ["Ctrl+PageUp", "elsewhere", "previous-tab"],
    ["Ctrl+z", "elsewhere", "undo"],
    ["Ctrl+Shift+Z", "elsewhere", "redo"],
    ["Ctrl+y", "elsewhere", "redo"],
    ["Ctrl+p", "elsewhere", "print"],
    ["Ctrl+P", "elsewhere", "print"],
    ["Ctrl+Shift+P", "elsewhere", null],
    ["F1", "elsewhere", "help"],
    ["Shift+?", "elsewhere", "help"],
    ["?", "button", "help"],
    // A text field keeps its own undo and typing, but has no use for the others.
    ["Ctrl+z", "text-field", null],
    ["Ctrl+Shift+Z", "text-field", null],
    ["Ctrl+y", "text-field", null],
    ["Shift+?", "text-field", null],
    ["Ctrl+s", "text-field", "save"],
    ["Ctrl+w", "text-field", "close-tab"],
    ["Ctrl+Tab", "text-field", "next-tab"],
    ["F1", "text-field", "help"],
    ["Ctrl+p", "text-field", "print"],
    // Alt changes the meaning; plain letters and browser keys are left alone.
    ["Ctrl+Alt+s", "elsewhere", null],
    ["s", "elsewhere", null],
    ["Ctrl+c", "elsewhere", null],
    ["Ctrl+a", "elsewhere", null],
    ["Ctrl+f", "elsewhere", null],
  ];
  it.each(cases)("%s in %s gives %s", (keys, focus, expected) => {
    expect(shortcutCommand(press(keys), focus)).toBe(expected);
  });

  // WebKitGTK reports Shift+Tab (GDK's ISO_Left_Tab) as an unidentified key on the Tab key.
  it.each([
    ["Tab", "previous-tab"],
    ["KeyQ", null],
  ] as const)("Ctrl+Shift+an unidentified key on %s gives %s", (code, expected) => {
    const unidentified = { key: "Unidentified", code, ctrlKey: true, metaKey: false, shiftKey: true, altKey: false };
    expect(shortcutCommand(unidentified, "elsewhere")).toBe(expected);
  });
});

describe("scrollCommand", () => {
  const cases: [string, FocusPlace, string | null][] = [
    ["Home", "elsewhere", "top"],
    ["End", "elsewhere", "bottom"],
    ["PageUp", "elsewhere", "page-up"],
    ["PageDown", "elsewhere", "page-down"],
    ["Space", "elsewhere", "page-down"],
    ["Shift+Space", "elsewhere", "page-up"],
    ["ArrowUp", "elsewhere", "line-up"],
    ["ArrowDown", "elsewhere", "line-down"],
    ["ArrowLeft", "elsewhere", "column-left"],
    ["ArrowRight", "elsewhere", "column-right"],
    // Fields and controls keep their keys: a button's Space, a tab list's arrows, a caret's Home.
    ["Space", "button", null],
    ["End", "button", "bottom"],
    ["PageDown", "button", "page-down"],
    ["ArrowRight", "composite", null],
    ["Home", "composite", null],
    ["Home", "text-field", null],
    ["PageDown", "text-field", null],
    // Ctrl+PageDown is for tabs, Ctrl+Home is not ours.
    ["Ctrl+PageDown", "elsewhere", null],
    ["Ctrl+Home", "elsewhere", null],
  ];
  it.each(cases)("%s in %s gives %s", (keys, focus, expected) => {
    expect(scrollCommand(press(keys), focus)).toBe(expected);
  });
});

describe("scrollTarget", () => {
  const view = { top: 1000, left: 10, height: 600, width: 800, scrollHeight: 5000, scrollWidth: 900 };
  const cases: [Parameters<typeof scrollTarget>[0], Partial<typeof view>, { top: number; left: number }][] = [
    ["top", {}, { top: 0, left: 10 }],
    ["bottom", {}, { top: 4400, left: 10 }],
    ["page-down", {}, { top: 1560, left: 10 }],
    ["page-up", {}, { top: 440, left: 10 }],
    ["page-up", { top: 100 }, { top: 0, left: 10 }],
    ["page-down", { top: 4300 }, { top: 4400, left: 10 }],
    ["line-down", {}, { top: 1040, left: 10 }],
    ["line-up", {}, { top: 960, left: 10 }],
    ["column-right", {}, { top: 1000, left: 50 }],
    ["column-right", { left: 90 }, { top: 1000, left: 100 }],
    ["column-left", {}, { top: 1000, left: 0 }],
    // A view taller than its content stays at the top.
    ["bottom", { top: 0, scrollHeight: 300 }, { top: 0, left: 10 }],
  ];
  it.each(cases)("%s from %j", (command, change, expected) => {
    expect(scrollTarget(command, { ...view, ...change })).toEqual(expected);
  });
});

describe("focusPlaceOf", () => {
  const cases: [string, FocusPlace][] = [
    ['<input type="text">', "text-field"],
    ['<input type="search">', "text-field"],
    ['<input type="password">', "text-field"],
    ["<input>", "text-field"],
    ['<input type="checkbox">', "button"],
    ['<input type="range">', "composite"],
    ["<textarea></textarea>", "text-field"],
    ['<div contenteditable="true"></div>', "text-field"],
    ["<button>x</button>", "button"],
    ['<a href="#x">x</a>', "button"],
    ['<div role="tab"></div>', "composite"],
    ['<li role="treeitem"></li>', "composite"],
    ["<select></select>", "composite"],
    ['<div class="page-viewer" tabindex="-1"></div>', "elsewhere"],
  ];
  it.each(cases)("%s is %s", (html, expected) => {
    const holder = document.createElement("div");
    holder.innerHTML = html;
    document.body.appendChild(holder);
    try {
      expect(focusPlaceOf(holder.firstElementChild)).toBe(expected);
    } finally {
      holder.remove();
    }
  });

  it("no focus or the body is elsewhere", () => {
    expect(focusPlaceOf(null)).toBe("elsewhere");
    expect(focusPlaceOf(document.body)).toBe("elsewhere");
  });
});
