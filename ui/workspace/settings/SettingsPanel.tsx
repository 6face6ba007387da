import { useState, type JSX } from "react";
import { openDefaultAppsSettings, sendTelemetryPing, setZoomFactor } from "../../host";
import { Modal } from "../dialogs";
import { readUsageSwitch, setUsageSwitch } from "../telemetry/usage-switch";
import { Note } from "../tool-kit";
import { AboutCard } from "./AboutCard";
import { readScale, setInterfaceScale } from "./interface-size";
import { ServiceAddressRow } from "./ServiceAddressRow";
import { SETTINGS_TEXT } from "./settings-texts";
import { SizeButtons } from "./SizeButtons";
import { localStorageOrNull } from "./storage";
import { applyTheme, readTheme, type Theme } from "./theme";
import { ThemeCards } from "./ThemeCards";
import { openHelpCard } from "../shortcuts/help-card-state";
import { HELP_CARD_HINT, HELP_CARD_OPEN_LABEL } from "../shortcuts/shortcut-list";
import "./settings.css";

export const DEFAULT_APP_FAILED = "Could not make Quillet the default PDF app.";

export interface SettingsPanelProps {
  onClose: () => void;
}

/** The settings dialog: appearance, general preferences and the About card. */
export function SettingsPanel({ onClose }: SettingsPanelProps): JSX.Element {
  // Read once when the panel opens: a size changed with the keyboard meanwhile shows next time.
  const [storage] = useState(localStorageOrNull);
  const [theme, setTheme] = useState<Theme>(() => readTheme(storage));
  const [size, setSize] = useState(() => readScale(storage));
  const [usage, setUsage] = useState(() => readUsageSwitch(storage));
  const [defaultAppFailed, setDefaultAppFailed] = useState(false);

  const chooseTheme = (next: Theme) => {
    applyTheme(next, document.documentElement, storage);
    setTheme(next);
  };

  const chooseSize = (step: number) => {
    setSize(step);
    void setInterfaceScale(step, { storage, setZoomFactor });
  };

  const makeDefault = () => {
    setDefaultAppFailed(false);
    openDefaultAppsSettings().catch((error: unknown) => {
      console.error("[handled error] could not make Quillet the default PDF app", error);
      setDefaultAppFailed(true);
    });
  };

  const flipUsage = () => {
    const next = !usage;
    setUsage(next);
    setUsageSwitch(next, { storage, now: () => Date.now(), sendPing: sendTelemetryPing });
  };

  return (
    <Modal label={SETTINGS_TEXT.title} onClose={onClose} className="settings-panel">
      <header className="settings-panel__header">
        <h2 className="settings-panel__title">{SETTINGS_TEXT.title}</h2>
        <button type="button" className="settings-panel__close" aria-label={SETTINGS_TEXT.close} title={SETTINGS_TEXT.close} onClick={onClose}>
          ×
        </button>
      </header>

      <section className="settings-section" aria-labelledby="settings-appearance">
        <h3 id="settings-appearance" className="settings-section__title">
          {SETTINGS_TEXT.appearance}
        </h3>
        <ThemeCards value={theme} onChoose={chooseTheme} />
        <p className="settings-hint">{SETTINGS_TEXT.themeHint}</p>
        <div className="settings-row settings-row--static">
          <div className="settings-row__text">
            <span className="settings-row__title">{SETTINGS_TEXT.sizeTitle}</span>
            <span className="settings-row__hint">{SETTINGS_TEXT.sizeHint}</span>
          </div>
          <SizeButtons value={size} onChoose={chooseSize} />
        </div>
      </section>

      <section className="settings-section" aria-labelledby="settings-general">
        <h3 id="settings-general" className="settings-section__title">
          {SETTINGS_TEXT.general}
        </h3>
        <button type="button" className="settings-row" onClick={makeDefault}>
          <span className="settings-row__text">
            <span className="settings-row__title">{SETTINGS_TEXT.defaultApp}</span>
            <span className="settings-row__hint">{SETTINGS_TEXT.defaultAppHint}</span>
          </span>
          <span className="settings-row__arrow" aria-hidden="true">
            {SETTINGS_TEXT.defaultAppArrow}
          </span>
        </button>
        {defaultAppFailed && <Note kind="error">{DEFAULT_APP_FAILED}</Note>}
        <button type="button" className="settings-row" onClick={openHelpCard}>
          <span className="settings-row__text">
            <span className="settings-row__title">{HELP_CARD_OPEN_LABEL}</span>
            <span className="settings-row__hint">{HELP_CARD_HINT}</span>
          </span>
          <span className="settings-row__arrow" aria-hidden="true">
            {SETTINGS_TEXT.defaultAppArrow}
          </span>
        </button>
        <button type="button" className="settings-row" role="switch" aria-checked={usage} onClick={flipUsage}>
          <span className="settings-row__text">
            <span className="settings-row__title">{SETTINGS_TEXT.usage}</span>
            <span className="settings-row__hint">{SETTINGS_TEXT.usageHint}</span>
          </span>
          <span className={usage ? "settings-switch is-on" : "settings-switch"} aria-hidden="true">
            <span className="settings-switch__knob" />
          </span>
        </button>
        <ServiceAddressRow />
      </section>

      <section className="settings-section" aria-labelledby="settings-about">
        <h3 id="settings-about" className="settings-section__title">
          {SETTINGS_TEXT.about}
        </h3>
        <AboutCard />
      </section>

      <footer className="settings-panel__footer">
        <button type="button" className="tk-primary" onClick={onClose}>
          {SETTINGS_TEXT.done}
        </button>
      </footer>
    </Modal>
  );
}
