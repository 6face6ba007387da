// The service addresses in effect for this run. Read once: the host puts the API origin into
// the page's content policy when it serves the page, so a changed address only works after a
// restart anyway.
import product from "virtual:product";
import { readSettings } from "../host";
import { effectiveAddresses, type ServiceAddresses } from "./service-addresses";

export const builtInAddresses: ServiceAddresses = Object.freeze({
  apiBaseUrl: product.apiBaseUrl,
  websiteUrl: product.websiteUrl,
  updateManifestUrl: product.updateManifestUrl,
});

let loaded: Promise<ServiceAddresses> | null = null;

export function serviceAddresses(): Promise<ServiceAddresses> {
  loaded ??= readSettings().then(
    (settings) => effectiveAddresses(builtInAddresses, settings),
    () => builtInAddresses,
  );
  return loaded;
}
