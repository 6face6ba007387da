import { describe, expect, it } from "vitest";
import { errorText, UserFacingError } from "../errors";
import { CANNOT_RUN_ALONE, createOneClickRunner, runOneClickTool } from "./one-click";

const pdf = (text: string) => new File([text], "a.pdf", { type: "application/pdf" });

/** What the frame's status panel would show for the failure. */
async function shown(run: Promise<unknown>): Promise<string> {
  try {
    await run;
  } catch (error) {
    return errorText(error, "Could not apply this tool.");
  }
  throw new Error("the run did not fail");
}

describe("one-click runner", () => {
  it.each([
    ["a tool with options", "merge-pdf"],
    ["a tool with a view of its own", "organize-pdf"],
    ["an id the catalogue does not know", "make-coffee"],
  ])("refuses %s", async (_label, id) => {
    expect(await shown(runOneClickTool(id, pdf("%PDF")))).toBe(CANNOT_RUN_ALONE);
  });

  it.each([
    ["page-numbers", "Add page numbers is not available in this build yet."],
    ["reverse-pages", "Reverse pages is not available in this build yet."],
    ["flatten-pdf", "Flatten form is not available in this build yet."],
  ])("says plainly when %s is not part of this build", async (id, text) => {
    expect(await shown(runOneClickTool(id, pdf("%PDF")))).toBe(text);
  });

  it("runs a carried tool on the document and gives its bytes; its own failure passes through", async () => {
    const run = createOneClickRunner({
      "reverse-pages": async (file) => new TextEncoder().encode(`${await file.text()} reversed`),
      "flatten-pdf": async () => {
        throw new UserFacingError("This PDF has no form fields to flatten.");
      },
    });
    expect(new TextDecoder().decode(await run("reverse-pages", pdf("%PDF")))).toBe("%PDF reversed");
    expect(await shown(run("flatten-pdf", pdf("%PDF")))).toBe("This PDF has no form fields to flatten.");
    expect(await shown(run("page-numbers", pdf("%PDF")))).toBe("Add page numbers is not available in this build yet.");
  });
});
