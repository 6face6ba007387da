// The last signature, kept in the settings file under "signature" so it is there next time.
import { mergeSettings, readSettings } from "../../../host";

export const SIGNATURE_KEY = "signature";
const PNG_DATA_URL = /^data:image\/png;base64,[A-Za-z0-9+/]+={0,2}$/;
/** Far above any picture the pad makes (520 × 200 pixels); a longer value is not one of ours. */
const MAX_STORED_LENGTH = 4 * 1024 * 1024;

/** A stored value that can be a signature picture; anything else (damaged, foreign) is none. */
export function storedSignatureOf(value: unknown): string | null {
  if (typeof value !== "string" || value.length > MAX_STORED_LENGTH || !PNG_DATA_URL.test(value)) return null;
  return value;
}

/** The stored signature, or none when the settings cannot be read or hold no usable picture. */
export async function loadSignature(): Promise<string | null> {
  return storedSignatureOf((await readSettings())[SIGNATURE_KEY]);
}

export function keepSignature(dataUrl: string): Promise<void> {
  return mergeSettings({ [SIGNATURE_KEY]: dataUrl });
}
