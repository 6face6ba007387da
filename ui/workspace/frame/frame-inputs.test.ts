import { describe, expect, it } from "vitest";
import { firstPdfPath } from "./drops";
import { savedLayoutOf } from "./saved-layout";
import { isFindShortcut } from "./shortcuts";
import { documentTabLabel, tabKeyEffect } from "./tab-keys";

describe("document tab keys", () => {
  // Positions: 0 is Home, then the documents.
  it.each([
    ["ArrowRight", 0, 2, { kind: "select", position: 1 }],
    ["ArrowRight", 2, 2, { kind: "select", position: 0 }],
    ["ArrowLeft", 0, 2, { kind: "select", position: 2 }],
    ["ArrowLeft", 0, 1, { kind: "select", position: 1 }],
    ["ArrowLeft", 2, 2, { kind: "select", position: 1 }],
    ["Home", 2, 2, { kind: "select", position: 0 }],
    ["End", 0, 3, { kind: "select", position: 3 }],
    ["End", 0, 0, { kind: "select", position: 0 }],
    ["ArrowRight", 0, 0, { kind: "select", position: 0 }],
    ["Delete", 1, 2, { kind: "close", position: 1 }],
    ["Backspace", 2, 2, { kind: "close", position: 2 }],
    ["Delete", 0, 2, null],
    ["Backspace", 0, 2, null],
    ["Enter", 1, 2, null],
    ["a", 1, 2, null],
  ] as const)("%s on position %i with %i documents", (key, position, count, effect) => {
    expect(tabKeyEffect(key, position, count)).toEqual(effect);
  });

  it("a dirty tab says so in its name", () => {
    expect(documentTabLabel("a.pdf", true)).toBe("a.pdf, unsaved changes");
    expect(documentTabLabel("a.pdf", false)).toBe("a.pdf");
  });
});

describe("dropped files", () => {
  it.each([
    [["/x/photo.png", "/x/Report.PDF", "/x/b.pdf"], "/x/Report.PDF"],
    [["/x/a.Pdf"], "/x/a.Pdf"],
    [["/x/pdf", "/x/a.pdf.txt", "/x/.pdfx"], null],
    [[], null],
  ])("%j gives %s", (paths, expected) => {
    expect(firstPdfPath(paths)).toBe(expected);
  });
});

describe("saved layout", () => {
  it.each([
    [{}, { railOpen: true, thumbsOpen: true, railView: "pages" }],
    [{ railOpen: false }, { railOpen: false, thumbsOpen: true, railView: "pages" }],
    [{ railOpen: false, thumbsOpen: false }, { railOpen: false, thumbsOpen: false, railView: "pages" }],
    [{ railOpen: "false", thumbsOpen: 0 }, { railOpen: true, thumbsOpen: true, railView: "pages" }],
    [{ railOpen: null, thumbsOpen: true }, { railOpen: true, thumbsOpen: true, railView: "pages" }],
    [{ railView: "bookmarks" }, { railOpen: true, thumbsOpen: true, railView: "bookmarks" }],
    [{ railView: "Bookmarks" }, { railOpen: true, thumbsOpen: true, railView: "pages" }],
    [{ railView: true }, { railOpen: true, thumbsOpen: true, railView: "pages" }],
  ])("%j reads as %j", (settings, layout) => {
    expect(savedLayoutOf(settings)).toEqual(layout);
  });
});

describe("find shortcut", () => {
  const key = (k: string, mods: { ctrlKey?: boolean; metaKey?: boolean } = {}) => ({ key: k, ctrlKey: false, metaKey: false, ...mods });
  it.each([
    [key("f", { ctrlKey: true }), true],
    [key("F", { ctrlKey: true }), true],
    [key("f", { metaKey: true }), true],
    [key("f"), false],
    [key("g", { ctrlKey: true }), false],
  ])("%j → %s", (event, expected) => {
    expect(isFindShortcut(event)).toBe(expected);
  });
});
