import { describe, expect, it } from "vitest";
import { dockPanelOf, planToolStart, railActiveTool, toolPageOf, type RailMarkState, type StartContext } from "./dispatch";

const home: StartContext = { activeDocument: null, categoryTab: "Edit & sign" };
const plain: StartContext = { activeDocument: { encrypted: false }, categoryTab: "All tools" };
const locked: StartContext = { activeDocument: { encrypted: true }, categoryTab: "All tools" };

describe("planToolStart on a document", () => {
  it.each([
    ["organize-pdf", { kind: "reader-mode", mode: "organise" }],
    ["rotate-pdf", { kind: "reader-mode", mode: "rotate" }],
    ["crop-pdf", { kind: "reader-mode", mode: "crop" }],
    ["reflow", { kind: "reader-mode", mode: "reading" }],
    ["fill-form", { kind: "reader-mode", mode: "form" }],
    ["edit-pdf", { kind: "markup", mode: "edit" }],
    ["edit-text", { kind: "markup", mode: "edit" }],
    ["sign-pdf", { kind: "markup", mode: "sign" }],
    ["redact-pdf", { kind: "markup", mode: "redact" }],
    ["page-numbers", { kind: "one-click" }],
    ["reverse-pages", { kind: "one-click" }],
    ["flatten-pdf", { kind: "one-click" }],
    ["read-aloud", { kind: "dock" }],
    ["ask-pdf", { kind: "dock" }],
    ["merge-pdf", { kind: "dock" }],
    ["pdf-to-word", { kind: "dock" }],
    ["unlock-pdf", { kind: "dock" }],
  ])("%s → %j", (id, action) => {
    expect(planToolStart(id, plain)?.action).toEqual(action);
  });

  it("shows the password panel for every tool but the unlocker on an encrypted document", () => {
    for (const id of ["merge-pdf", "page-numbers", "organize-pdf", "edit-pdf", "read-aloud", "protect-pdf"]) {
      expect(planToolStart(id, locked)?.action).toEqual({ kind: "password-panel" });
    }
    expect(planToolStart("unlock-pdf", locked)?.action).toEqual({ kind: "dock" });
  });

  it("switches the category tab, also when the start ends at the password panel", () => {
    const start = planToolStart("compress-pdf", { activeDocument: { encrypted: true }, categoryTab: "Edit & sign" });
    expect(start).toEqual({ toolId: "compress-pdf", categoryTab: "Organize", action: { kind: "password-panel" } });
    expect(planToolStart("compress-pdf", plain)?.categoryTab).toBe("All tools");
  });

  it("records the resolved id for an alias", () => {
    expect(planToolStart("edit-text", plain)?.toolId).toBe("edit-pdf");
  });

  it("starts nothing for an unknown id", () => {
    expect(planToolStart("no-such-tool", plain)).toBeNull();
    expect(planToolStart("no-such-tool", home)).toBeNull();
  });
});

describe("planToolStart from Home", () => {
  it.each([
    ["images-to-pdf", "page-tool"],
    ["scan-to-pdf", "page-tool"],
    ["word-to-pdf", "page-tool"],
    ["batch", "page-tool"],
    ["merge-pdf", "pick-pdf-then-pending"],
    ["pdf-to-word", "pick-pdf-then-pending"],
    ["organize-pdf", "pick-pdf-then-pending"],
  ])("%s → %s, keeping the tab", (id, kind) => {
    const start = planToolStart(id, home);
    expect(start?.action.kind).toBe(kind);
    expect(start?.categoryTab).toBe("Edit & sign");
  });
});

describe("panels and pages", () => {
  it.each([
    ["ask-pdf", "ask"],
    ["read-aloud", "read-aloud"],
    ["pdf-to-text", "conversion"],
    ["protect-pdf", "conversion"],
    ["merge-pdf", "tool-dock"],
    ["remove-metadata", "tool-dock"],
    ["nope", null],
  ])("dock for %s is %s", (id, panel) => {
    expect(dockPanelOf(id)).toBe(panel);
  });

  it.each([
    ["images-to-pdf", "images-to-pdf"],
    ["batch", "batch"],
    ["excel-to-pdf", "office-conversion"],
    ["merge-pdf", null],
  ])("page for %s is %s", (id, page) => {
    expect(toolPageOf(id)).toBe(page);
  });
});

describe("railActiveTool", () => {
  const idle: RailMarkState = { readerMode: null, retype: false, markup: null, dockTool: null, oneClickTool: null };
  it.each<[Partial<RailMarkState>, string | null]>([
    [{}, null],
    [{ readerMode: "organise" }, "organize-pdf"],
    [{ readerMode: "crop" }, "crop-pdf"],
    [{ readerMode: "reading" }, null],
    [{ retype: true }, "edit-pdf"],
    [{ markup: "redact" }, "redact-pdf"],
    [{ dockTool: "merge-pdf", oneClickTool: "page-numbers" }, "merge-pdf"],
    [{ oneClickTool: "page-numbers" }, "page-numbers"],
  ])("%j marks %s", (state, tool) => {
    expect(railActiveTool({ ...idle, ...state })).toBe(tool);
  });
});
