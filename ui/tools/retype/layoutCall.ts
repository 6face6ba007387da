// The service call that reads the document's words, fonts and colours.
import { UserFacingError } from "../../workspace/errors";
import { readErrorMessage, requireSignIn, type ApiClient } from "../../cloud/api-client";
import { parseEditLayout, type EditLayout } from "./layoutTypes";
import { LAYOUT_CALL_FAILED, LAYOUT_READ_FAILED } from "./retypeTexts";

/** A layout answer that is not a whole layout: reported like any other failure to read the text. */
export class MalformedLayoutError extends Error {
  constructor() {
    super(LAYOUT_READ_FAILED);
    this.name = "MalformedLayoutError";
  }
}

export async function readEditLayout(client: Pick<ApiClient, "apiFetch">, bytes: Uint8Array, name: string): Promise<EditLayout> {
  const form = new FormData();
  // A copy: the form must not hold on to the document's own array.
  form.append("file", new File([bytes.slice()], name, { type: "application/pdf" }), name);
  const response = await client.apiFetch("/convert/edit-layout", { method: "POST", body: form });
  requireSignIn(response);
  if (!response.ok) throw new UserFacingError(await readErrorMessage(response, LAYOUT_CALL_FAILED));
  let body: unknown;
  try {
    body = await response.json();
  } catch {
    throw new MalformedLayoutError();
  }
  const layout = parseEditLayout(body);
  if (!layout) throw new MalformedLayoutError();
  return layout;
}
