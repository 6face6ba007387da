/** The four places of the home screen's left navigation, in order. */
export type HomeView = "Recent" | "Starred" | "Drive" | "All tools";
export const HOME_VIEWS: readonly HomeView[] = Object.freeze(["Recent", "Starred", "Drive", "All tools"]);
