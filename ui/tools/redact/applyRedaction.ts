import type { PageRect } from "../../engine/types";
import { UserFacingError } from "../shared/errors";
import { pictureOnlyFlaws } from "./pictureOnlyPages";
import { redactPages } from "./redactPages";
import { verifyRedaction } from "./verifyRedaction";

export const TEXT_LEFT_MESSAGE = "Redaction check failed. Some text was still readable. Nothing was saved.";
export const MORE_THAN_PICTURE_MESSAGE = "Redaction check failed. A redacted page held more than its picture. Nothing was saved.";

/**
 * The redacted document, only once it has been read back and every boxed page was found to
 * hold no text and nothing but its picture; otherwise it fails with a sentence for the user
 * and nothing is kept. `redact` is the burn-in (replaceable so the checks can be shown to
 * catch a faulty one).
 */
export async function applyRedaction(bytes: Uint8Array, boxes: readonly PageRect[], redact: typeof redactPages = redactPages): Promise<Uint8Array> {
  const result = await redact(bytes, boxes);
  const check = await verifyRedaction(result, boxes);
  if (!check.ok) {
    console.error("[handled error]", `${check.leaked} text spans left on redacted pages`);
    throw new UserFacingError(TEXT_LEFT_MESSAGE);
  }
  const flaws = await pictureOnlyFlaws(result, boxes);
  if (flaws.length > 0) {
    console.error("[handled error]", flaws.join("; "));
    throw new UserFacingError(MORE_THAN_PICTURE_MESSAGE);
  }
  return result;
}
