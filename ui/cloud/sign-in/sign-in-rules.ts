// The password view's checks and the remembered e-mail.
import { websitePage } from "../service-addresses";

export const MIN_PASSWORD_LENGTH = 4;
export const EMAIL_INVALID = "Enter a valid email address.";
export const PASSWORD_TOO_SHORT = `Password must be at least ${MIN_PASSWORD_LENGTH} characters.`;
export const REMEMBERED_EMAIL_KEY = "ql:si:email";

const EMAIL_SHAPE = /^\S+@\S+\.\S+$/;

export function emailProblem(email: string): string | null {
  return EMAIL_SHAPE.test(email.trim()) ? null : EMAIL_INVALID;
}

export function passwordProblem(password: string): string | null {
  return password.length < MIN_PASSWORD_LENGTH ? PASSWORD_TOO_SHORT : null;
}

export function resetPasswordPage(websiteUrl: string, email: string): string {
  const trimmed = email.trim();
  return websitePage(websiteUrl, trimmed === "" ? "/reset-password" : `/reset-password?email=${encodeURIComponent(trimmed)}`);
}

export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export function readRememberedEmail(storage: KeyValueStorage | null): string {
  try {
    return storage?.getItem(REMEMBERED_EMAIL_KEY) ?? "";
  } catch {
    return "";
  }
}

/** After a successful sign-in: keep the trimmed e-mail when the box is ticked, else forget it. */
export function rememberEmail(storage: KeyValueStorage | null, email: string, remember: boolean): void {
  try {
    if (remember) storage?.setItem(REMEMBERED_EMAIL_KEY, email.trim());
    else storage?.removeItem(REMEMBERED_EMAIL_KEY);
  } catch {
    // A storage that refuses only costs the convenience.
  }
}
