import { createHash } from "node:crypto";

// Eight URL-safe characters, the same length Vite gives its own file names.
export function contentHash(bytes: Uint8Array): string {
  return createHash("sha256").update(bytes).digest("base64url").slice(0, 8);
}
