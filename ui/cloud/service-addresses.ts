// The three addresses of the service: built-in defaults, which a user may override in the
// settings file. An override counts only when it is an address we are willing to send a
// session token to: https anywhere, or plain http to this computer.
export interface ServiceAddresses {
  apiBaseUrl: string;
  websiteUrl: string;
  updateManifestUrl: string;
}

export const ADDRESS_KEYS = ["apiBaseUrl", "websiteUrl", "updateManifestUrl"] as const;

const LOOPBACK_HOSTS = new Set(["127.0.0.1", "localhost", "[::1]"]);

function parsedUrl(text: string): URL | null {
  try {
    return new URL(text);
  } catch {
    return null;
  }
}

function isAllowedUrl(url: URL): boolean {
  // An address with a user name or password in it would send them along with every request.
  if (url.username !== "" || url.password !== "") return false;
  if (url.protocol === "https:") return url.hostname !== "";
  return url.protocol === "http:" && LOOPBACK_HOSTS.has(url.hostname);
}

/** True for an absolute https address, or an http address of this computer. */
export function isAllowedServiceUrl(value: unknown): value is string {
  if (typeof value !== "string" || value.trim() !== value || value === "") return false;
  const url = parsedUrl(value);
  return url !== null && isAllowedUrl(url);
}

/** Each address: the user's override when it is allowed, otherwise the built-in default. */
export function effectiveAddresses(defaults: ServiceAddresses, settings: Record<string, unknown>): ServiceAddresses {
  const pick = (key: (typeof ADDRESS_KEYS)[number]) => {
    const override = settings[key];
    return isAllowedServiceUrl(override) ? override : defaults[key];
  };
  return { apiBaseUrl: pick("apiBaseUrl"), websiteUrl: pick("websiteUrl"), updateManifestUrl: pick("updateManifestUrl") };
}

export const ADDRESS_REFUSED = "Enter an address that starts with https:// (or http:// for this computer), like https://pdf.example.org.";
export const ADDRESS_NOT_ORIGIN = "Enter only the address of the service, without a path, like https://pdf.example.org.";

export type OriginReading = { ok: true; origin: string | null } | { ok: false; error: string };

/**
 * What the "Service address" field holds: an origin, or nothing (back to the built-in
 * addresses). A trailing slash is forgiven; a path, query or fragment is not.
 */
export function readServiceOrigin(input: string): OriginReading {
  const text = input.trim();
  if (text === "") return { ok: true, origin: null };
  const url = parsedUrl(text);
  if (url === null || !isAllowedUrl(url)) return { ok: false, error: ADDRESS_REFUSED };
  if (url.pathname !== "/" || url.search !== "" || url.hash !== "" || /[?#]/.test(text)) {
    return { ok: false, error: ADDRESS_NOT_ORIGIN };
  }
  return { ok: true, origin: url.origin };
}

export function addressesForOrigin(origin: string): ServiceAddresses {
  return { apiBaseUrl: `${origin}/api`, websiteUrl: origin, updateManifestUrl: `${origin}/dl/pdf/latest.json` };
}

/** The settings with the three keys written for `origin`, or removed for null. */
export function settingsWithServiceOrigin(settings: Record<string, unknown>, origin: string | null): Record<string, unknown> {
  const next = { ...settings };
  for (const key of ADDRESS_KEYS) delete next[key];
  return origin === null ? next : { ...next, ...addressesForOrigin(origin) };
}

/** The origin the field shows: that of a valid website override, else empty. */
export function serviceOriginOf(settings: Record<string, unknown>): string {
  const website = settings.websiteUrl;
  return isAllowedServiceUrl(website) ? new URL(website).origin : "";
}

/** A website page's address: the website base without trailing slashes, then the path. */
export function websitePage(websiteUrl: string, path: string): string {
  return `${websiteUrl.replace(/\/+$/, "")}${path}`;
}
