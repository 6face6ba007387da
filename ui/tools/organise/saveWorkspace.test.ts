import { PDFDocument } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { UserFacingError } from "../shared/errors";
import { corpusFile } from "../testing/corpus";
import { makeForm } from "../testing/makeForm";
import { makePdf, pageMarks, pageRotations } from "../testing/makePdf";
import { organiseReducer, seedOrganise, type OrganiseAction } from "./organiseState";
import { rotateReducer, seedRotate } from "./rotateState";
import { KEEP_ONE_PAGE, saveOrganised, saveRotated } from "./saveWorkspace";

describe("saving the workspaces", () => {
  test("organise: moved, turned and deleted tiles rebuild the document in that shape", async () => {
    const source = await makePdf([{ rotate: 90 }, {}, {}, {}, {}]);
    const actions: OrganiseAction[] = [
      ...[4, 3, 2, 1].map((position): OrganiseAction => ({ type: "move", position, delta: -1 })),
      { type: "rotate", position: 1 },
      { type: "delete", position: 2 },
    ];
    const state = actions.reduce(organiseReducer, seedOrganise(5));
    const saved = await saveOrganised(source, state.present);
    expect(await pageMarks(saved)).toEqual(["page 5", "page 1", "page 3", "page 4"]);
    expect(await pageRotations(saved)).toEqual([0, 180, 0, 0]);
  });

  test("organise: no tiles left asks the user to keep a page", async () => {
    await expect(saveOrganised(await makePdf([{}]), [])).rejects.toEqual(new UserFacingError(KEEP_ONE_PAGE));
  });

  test("rotate: a page stored at 90 turned right once is saved at 180; left on all turns every page a quarter left", async () => {
    const source = await makePdf([{ rotate: 90 }, {}]);
    const right = rotateReducer(seedRotate(2), { type: "turn-page", page: 0, delta: 90 });
    expect(await pageRotations(await saveRotated(source, right.present))).toEqual([180, 0]);
    const left = rotateReducer(seedRotate(2), { type: "turn-all", delta: -90 });
    expect(await pageRotations(await saveRotated(source, left.present))).toEqual([0, 270]);
  });

  test("turning pages without moving or removing any keeps the whole document, its filled form included", async () => {
    const doc = await PDFDocument.load(await makeForm());
    doc.addPage([612, 792]);
    doc.getForm().getTextField("person.name").setText("Ada");
    const source = await doc.save();
    const filled = (bytes: Uint8Array) => PDFDocument.load(bytes).then((saved) => saved.getForm().getTextField("person.name").getText());
    const rotated = await saveRotated(source, [90, 0]);
    expect(await pageRotations(rotated)).toEqual([90, 0]);
    expect(await filled(rotated)).toBe("Ada");
    const turnedOnly = organiseReducer(seedOrganise(2), { type: "rotate", position: 1 });
    const organised = await saveOrganised(source, turnedOnly.present);
    expect(await pageRotations(organised)).toEqual([0, 90]);
    expect(await filled(organised)).toBe("Ada");
  });

  test("a failed rebuild rejects and the caller keeps its document", async () => {
    await expect(saveRotated(corpusFile("issue7665.pdf"), [90])).rejects.toThrow();
  });
});
