// The interface's side of the cloud service: API client, session and sign-in.
export { createApiClient, readErrorMessage, requireSignIn } from "./api-client";
export type { ApiClient, ApiRequest } from "./api-client";
export { AuthProvider } from "./AuthProvider";
export { useAuth } from "./auth-context";
export type { AuthValue } from "./auth-context";
export { cloudServices } from "./cloud-services";
export type { CloudServices } from "./cloud-services";
export { useOnline } from "./use-online";
export type { LoginResult, User } from "./session";
export { conversionDockFor } from "./conversions/ConversionDock";
export { officePageFor } from "./conversions/OfficeConversionPage";
