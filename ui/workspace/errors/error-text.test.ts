import { afterEach, describe, expect, it, vi } from "vitest";
import { OfflineError, SignInRequiredError, UserFacingError } from "./error-kinds";
import { errorText, errorTextAny, TRANSPORT_FAILURE_MESSAGE } from "./error-text";

const FALLBACK = "Could not crop the PDF.";

afterEach(() => {
  vi.restoreAllMocks();
});

describe("errorText", () => {
  it.each([
    ["a TypeError", new TypeError("x is not a function")],
    ["failed to fetch in capitals", new Error("FAILED TO FETCH")],
    ["a NetworkError", new Error("NetworkError when attempting to fetch resource.")],
    ["Load failed", new Error("Load failed")],
    ["error sending request", new Error("error sending request for url")],
  ])("gives the offline sentence for %s", (_, error) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(errorText(error, FALLBACK)).toBe(TRANSPORT_FAILURE_MESSAGE);
    expect(log).not.toHaveBeenCalled();
  });

  it.each([
    ["sign-in", new SignInRequiredError(), "Please sign in to use this tool."],
    ["user-facing", new UserFacingError("This PDF has no form fields to flatten."), "This PDF has no form fields to flatten."],
    ["another copy of the user-facing", Object.assign(new Error("Pick at least two files."), { name: "UserFacingError" }), "Pick at least two files."],
  ])("lets a %s error speak for itself", (_, error, text) => {
    expect(errorText(error, FALLBACK)).toBe(text);
  });

  it.each([
    ["a library error", new Error("Invalid PDF structure.")],
    ["an offline error (strict form)", new OfflineError(false)],
    ["a host's error text", "Could not read the file."],
    ["nothing at all", undefined],
  ])("hides %s behind the fallback and logs it", (_, error) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(errorText(error, FALLBACK)).toBe(FALLBACK);
    expect(log).toHaveBeenCalledWith("[handled error]", error);
  });
});

describe("errorTextAny", () => {
  it.each([
    ["a transport failure", new TypeError("Failed to fetch"), TRANSPORT_FAILURE_MESSAGE],
    ["a service refusal", new Error("This file is too large for conversion."), "This file is too large for conversion."],
    ["an offline error", new OfflineError(true), "You're offline. Connect to the internet to use this tool."],
    ["an unreachable service", new OfflineError(false), "Could not reach Quillet. Check your connection and try again."],
    ["an error without words", new Error(""), FALLBACK],
    ["a bare string", "oops", FALLBACK],
    ["nothing", null, FALLBACK],
  ])("gives %s as %j", (_, error, text) => {
    expect(errorTextAny(error, FALLBACK)).toBe(text);
  });
});

describe("OfflineError", () => {
  it("asks the platform at the moment it is made", () => {
    vi.stubGlobal("navigator", { onLine: false });
    try {
      expect(new OfflineError().message).toBe("You're offline. Connect to the internet to use this tool.");
      vi.stubGlobal("navigator", { onLine: true });
      expect(new OfflineError().message).toBe("Could not reach Quillet. Check your connection and try again.");
    } finally {
      vi.unstubAllGlobals();
    }
  });
});
