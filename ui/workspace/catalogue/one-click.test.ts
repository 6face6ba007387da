import { PDFDocument } from "pdf-lib";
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

  it("runs this build's one-click tools on a real document", async () => {
    const source = await PDFDocument.create();
    for (const size of [[200, 300], [400, 500]] as const) source.addPage([...size]);
    const file = new File([new Uint8Array(await source.save())], "two.pdf", { type: "application/pdf" });

    const reversed = await PDFDocument.load(await runOneClickTool("reverse-pages", file));
    expect(reversed.getPages().map((page) => page.getWidth())).toEqual([400, 200]);
    const numbered = await PDFDocument.load(await runOneClickTool("page-numbers", file));
    expect(numbered.getPageCount()).toBe(2);
    expect(await shown(runOneClickTool("page-numbers", pdf("not a pdf")))).not.toMatch(/not available/);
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
