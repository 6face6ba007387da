import { describe, expect, it } from "vitest";
import {
  EMAIL_INVALID,
  emailProblem,
  PASSWORD_TOO_SHORT,
  passwordProblem,
  readRememberedEmail,
  rememberEmail,
  REMEMBERED_EMAIL_KEY,
  resetPasswordPage,
} from "./sign-in-rules";

describe("the password view's checks", () => {
  it.each([
    ["a plain address", "ada@example.com", null],
    ["blanks around it", "  ada@example.com  ", null],
    ["no dot after the @", "ada@example", EMAIL_INVALID],
    ["no @", "ada.example.com", EMAIL_INVALID],
    ["a blank inside", "ada lovelace@example.com", EMAIL_INVALID],
    ["nothing", "", EMAIL_INVALID],
  ])("e-mail with %s", (_label, email, expected) => {
    expect(emailProblem(email)).toBe(expected);
  });

  it.each([
    ["3 characters", "abc", PASSWORD_TOO_SHORT],
    ["4 characters", "abcd", null],
    ["4 blanks", "    ", null],
  ])("password of %s", (_label, password, expected) => {
    expect(passwordProblem(password)).toBe(expected);
  });

  it("says the minimum in its message", () => {
    expect(PASSWORD_TOO_SHORT).toBe("Password must be at least 4 characters.");
  });
});

describe("the reset-password page", () => {
  it.each([
    ["no e-mail", "https://q.example/", "  ", "https://q.example/reset-password"],
    ["an e-mail to encode", "https://q.example", " a+b@example.com ", "https://q.example/reset-password?email=a%2Bb%40example.com"],
  ])("with %s", (_label, base, email, expected) => {
    expect(resetPasswordPage(base, email)).toBe(expected);
  });
});

describe("the remembered e-mail", () => {
  function memoryStorage() {
    const values = new Map<string, string>();
    return {
      values,
      getItem: (key: string) => values.get(key) ?? null,
      setItem: (key: string, value: string) => void values.set(key, value),
      removeItem: (key: string) => void values.delete(key),
    };
  }

  it.each([
    ["ticked: kept trimmed", true, " ada@example.com ", "ada@example.com"],
    ["not ticked: forgotten", false, "ada@example.com", null],
  ])("%s", (_label, remember, email, expected) => {
    const storage = memoryStorage();
    storage.setItem(REMEMBERED_EMAIL_KEY, "old@example.com");
    rememberEmail(storage, email, remember);
    expect(storage.values.get(REMEMBERED_EMAIL_KEY) ?? null).toBe(expected);
  });

  it("reads nothing from a storage that throws", () => {
    const broken = {
      getItem: () => {
        throw new Error("denied");
      },
      setItem: () => undefined,
      removeItem: () => undefined,
    };
    expect(readRememberedEmail(broken)).toBe("");
  });
});
