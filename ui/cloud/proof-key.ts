// The proof key of the browser sign-in: a random verifier, its SHA-256 challenge, and a
// request state, each written in URL-safe Base64 without padding.
export interface ProofKey {
  verifier: string;
  challenge: string;
  state: string;
}

export function base64Url(bytes: Uint8Array): string {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function randomBytes(count: number): Uint8Array {
  const bytes = new Uint8Array(count);
  crypto.getRandomValues(bytes);
  return bytes;
}

export async function challengeOf(verifier: string): Promise<string> {
  const ascii = new Uint8Array(Array.from(verifier, (char) => char.charCodeAt(0)));
  return base64Url(new Uint8Array(await crypto.subtle.digest("SHA-256", ascii)));
}

export async function makeProofKey(): Promise<ProofKey> {
  const verifier = base64Url(randomBytes(32));
  return { verifier, challenge: await challengeOf(verifier), state: base64Url(randomBytes(16)) };
}
