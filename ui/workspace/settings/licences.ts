/**
 * The licence notices, loaded on first use and kept for the session. A failed load keeps
 * nothing, so the next attempt tries again.
 */
export interface LicenceText {
  /** The text, or null when it could not be loaded (then the viewer does not open). */
  get(): Promise<string | null>;
}

export function createLicenceText(load: () => Promise<string>): LicenceText {
  let loading: Promise<string | null> | null = null;
  return {
    get() {
      loading ??= load().then(
        (text) => (typeof text === "string" ? text : null),
        () => null,
      );
      const attempt = loading;
      void attempt.then((text) => {
        if (text === null && loading === attempt) loading = null;
      });
      return attempt;
    },
  };
}
