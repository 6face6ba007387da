/** The settings file as the home screen's stores reach it (the host bridge's functions). */
export interface SettingsIO {
  /** The whole settings object; an empty object when the file is missing or broken. */
  readSettings(): Promise<Record<string, unknown>>;
  /** Replaces the whole object. */
  writeSettings(settings: Record<string, unknown>): Promise<unknown>;
  /** Reads the object, lets `change` make the new one and writes it, after earlier changes. */
  updateSettings(change: (current: Record<string, unknown>) => Record<string, unknown>): Promise<unknown>;
  /** Lays these keys over the stored object. */
  mergeSettings(partial: Record<string, unknown>): Promise<unknown>;
}
