import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import { challengeOf, makeProofKey } from "./proof-key";

describe("the proof key", () => {
  it.each(["dBjftJeZ4CVP-mJ0kzmUZ7l4QnYQ8QU1HjRo2D62e5ww", "a".repeat(43), "-_-_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd"])(
    "derives the challenge of %s as SHA-256 in URL-safe Base64 without padding",
    async (verifier) => {
      expect(await challengeOf(verifier)).toBe(createHash("sha256").update(verifier, "ascii").digest("base64url"));
    },
  );

  it("makes a fresh 43-character verifier and challenge and a 22-character state each time", async () => {
    const [one, two] = [await makeProofKey(), await makeProofKey()];
    for (const key of [one, two]) {
      expect(key.verifier).toMatch(/^[A-Za-z0-9_-]{43}$/);
      expect(key.challenge).toMatch(/^[A-Za-z0-9_-]{43}$/);
      expect(key.state).toMatch(/^[A-Za-z0-9_-]{22}$/);
      expect(key.challenge).toBe(await challengeOf(key.verifier));
    }
    expect(one.verifier).not.toBe(two.verifier);
    expect(one.state).not.toBe(two.state);
  });
});
