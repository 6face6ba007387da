export { OfflineError, SignInRequiredError, UserFacingError } from "./error-kinds";
export { errorText, errorTextAny, isTransportFailure, TRANSPORT_FAILURE_MESSAGE } from "./error-text";
