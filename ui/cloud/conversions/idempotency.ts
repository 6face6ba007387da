// A fresh key for every run the user starts: the service answers a repeated key with the stored
// result instead of converting again, so a key must never be reused across runs.

const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

export function isIdempotencyKey(key: string): boolean {
  return UUID_V4.test(key);
}

/** A random version-4 UUID, lower case with hyphens. */
export function newIdempotencyKey(randomUuid: () => string = () => globalThis.crypto.randomUUID()): string {
  const key = randomUuid().toLowerCase();
  if (!isIdempotencyKey(key)) throw new Error("The random source did not give a version-4 UUID.");
  return key;
}
