import { describe, expect, it } from "vitest";
import {
  ADDRESS_NOT_ORIGIN,
  ADDRESS_REFUSED,
  effectiveAddresses,
  isAllowedServiceUrl,
  readServiceOrigin,
  serviceOriginOf,
  settingsWithServiceOrigin,
} from "./service-addresses";

const defaults = {
  apiBaseUrl: "http://127.0.0.1:8787/api",
  websiteUrl: "http://127.0.0.1:8787",
  updateManifestUrl: "http://127.0.0.1:8787/dl/pdf/latest.json",
};

describe("which overrides count", () => {
  it.each([
    ["https anywhere", "https://pdf.example.org/api", true],
    ["http to 127.0.0.1", "http://127.0.0.1:9000/api", true],
    ["http to localhost", "http://localhost:9000", true],
    ["http to [::1]", "http://[::1]:9000/api", true],
    ["http to another host", "http://pdf.example.org/api", false],
    ["http to a host that starts like a loopback name", "http://127.0.0.1.evil.example/api", false],
    ["another scheme", "ftp://pdf.example.org", false],
    ["a relative address", "/api", false],
    ["a user name in the address", "https://me:pw@pdf.example.org/api", false],
    ["blanks around it", " https://pdf.example.org ", false],
    ["not a text", 42, false],
  ])("%s", (_label, value, expected) => {
    expect(isAllowedServiceUrl(value)).toBe(expected);
  });

  it("takes each allowed override and keeps the default for the others", () => {
    const settings = { apiBaseUrl: "https://pdf.example.org/api", websiteUrl: "http://evil.example", recents: [] };
    expect(effectiveAddresses(defaults, settings)).toEqual({
      apiBaseUrl: "https://pdf.example.org/api",
      websiteUrl: defaults.websiteUrl,
      updateManifestUrl: defaults.updateManifestUrl,
    });
  });
});

describe("the service address field", () => {
  it.each([
    ["an https origin", "https://pdf.example.org", { ok: true, origin: "https://pdf.example.org" }],
    ["a trailing slash and blanks", "  https://PDF.example.org/ ", { ok: true, origin: "https://pdf.example.org" }],
    ["a loopback origin with a port", "http://127.0.0.1:8787", { ok: true, origin: "http://127.0.0.1:8787" }],
    ["nothing", "   ", { ok: true, origin: null }],
    ["plain http elsewhere", "http://pdf.example.org", { ok: false, error: ADDRESS_REFUSED }],
    ["no scheme", "pdf.example.org", { ok: false, error: ADDRESS_REFUSED }],
    ["a path", "https://pdf.example.org/api", { ok: false, error: ADDRESS_NOT_ORIGIN }],
    ["a query", "https://pdf.example.org/?a=1", { ok: false, error: ADDRESS_NOT_ORIGIN }],
    ["an empty query", "https://pdf.example.org/?", { ok: false, error: ADDRESS_NOT_ORIGIN }],
  ])("reads %s", (_label, input, expected) => {
    expect(readServiceOrigin(input)).toEqual(expected);
  });

  it("writes the three addresses for an origin and keeps the other settings", () => {
    const written = settingsWithServiceOrigin({ railOpen: false }, "https://pdf.example.org");
    expect(written).toEqual({
      railOpen: false,
      apiBaseUrl: "https://pdf.example.org/api",
      websiteUrl: "https://pdf.example.org",
      updateManifestUrl: "https://pdf.example.org/dl/pdf/latest.json",
    });
    expect(effectiveAddresses(defaults, written).apiBaseUrl).toBe("https://pdf.example.org/api");
    expect(serviceOriginOf(written)).toBe("https://pdf.example.org");
  });

  it("removes the three addresses when cleared", () => {
    const cleared = settingsWithServiceOrigin(settingsWithServiceOrigin({ railOpen: true }, "https://a.example"), null);
    expect(cleared).toEqual({ railOpen: true });
    expect(serviceOriginOf(cleared)).toBe("");
  });
});
