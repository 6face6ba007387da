import { buildFromPagePlan } from "../assembly/operations";
import { UserFacingError } from "../shared/errors";
import type { PdfSource } from "../shared/pdfSource";
import { organisePlan, type OrganizeTile } from "./organiseState";
import { rotatePlan } from "./rotateState";

export const ORGANISE_FALLBACK = "Could not rebuild the PDF.";
export const ROTATE_FALLBACK = "Could not rotate the PDF.";
export const KEEP_ONE_PAGE = "Keep at least one page.";

/** The open document rebuilt as the organise tiles show it. */
export async function saveOrganised(source: PdfSource, tiles: readonly OrganizeTile[]): Promise<Uint8Array> {
  if (tiles.length === 0) throw new UserFacingError(KEEP_ONE_PAGE);
  return buildFromPagePlan([source], organisePlan(tiles));
}

/** The open document with each page turned by its extra rotation on top of its own. */
export function saveRotated(source: PdfSource, turns: readonly number[]): Promise<Uint8Array> {
  return buildFromPagePlan([source], rotatePlan(turns));
}
