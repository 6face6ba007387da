import { describe, expect, test } from "vitest";
import { planToolStart } from "../workspace/catalogue/dispatch";
import { TOOL_UI, toolUi, type ToolUi } from "./registry";

/** Which part of a tool's interface the frame asks for, given how it starts the tool. */
function slotFor(toolId: string): keyof ToolUi {
  const atHome = planToolStart(toolId, { activeDocument: null, categoryTab: "All tools" })!;
  if (atHome.action.kind === "page-tool") return "Page";
  const onDocument = planToolStart(toolId, { activeDocument: { encrypted: false }, categoryTab: "All tools" })!;
  switch (onDocument.action.kind) {
    case "dock":
      return "Dock";
    case "one-click":
      return "oneClick";
    case "reader-mode":
      // Crop works over the page viewer itself; the other modes take the whole centre.
      return onDocument.action.mode === "crop" ? "ViewerMode" : "View";
    case "markup":
      return "Editor";
    default:
      throw new Error(`${toolId} starts as ${onDocument.action.kind}`);
  }
}

describe("tool interfaces", () => {
  test("each tool carries exactly the part its catalogue row is hosted by", () => {
    const carried = Object.fromEntries(Object.entries(TOOL_UI).map(([id, ui]) => [id, Object.keys(ui)]));
    const expected = Object.fromEntries(Object.keys(TOOL_UI).map((id) => [id, [slotFor(id)]]));
    expect(carried).toEqual(expected);
    expect(Object.keys(TOOL_UI).sort()).toEqual(
      [
        "batch",
        "bates-numbering",
        "compress-pdf",
        "crop-pdf",
        "delete-pages",
        "edit-pdf",
        "extract-pages",
        "fill-form",
        "flatten-pdf",
        "images-to-pdf",
        "merge-pdf",
        "organize-pdf",
        "page-numbers",
        "read-aloud",
        "redact-pdf",
        "reflow",
        "remove-metadata",
        "reverse-pages",
        "rotate-pdf",
        "scan-to-pdf",
        "sign-pdf",
        "split-pdf",
        "stamp-pdf",
        "watermark-pdf",
        "ask-pdf",
        "word-to-pdf",
        "excel-to-pdf",
        "powerpoint-to-pdf",
        "pdf-to-word",
        "pdf-to-excel",
        "pdf-to-powerpoint",
        "pdf-to-text",
        "pdf-to-jpg",
        "pdf-to-png",
        "ocr-pdf",
        "protect-pdf",
        "unlock-pdf",
      ].sort(),
    );
  });

  test("lookup finds own entries only", () => {
    expect(toolUi("merge-pdf")).toBe(TOOL_UI["merge-pdf"]);
    expect([toolUi("no-such-tool"), toolUi("toString"), toolUi("__proto__"), toolUi("")]).toEqual([undefined, undefined, undefined, undefined]);
  });
});
