import { useEffect, useState } from "react";
import { readSettings, updateSettings } from "../../host";
import { builtInAddresses } from "../../cloud/addresses";
import { readServiceOrigin, serviceOriginOf, settingsWithServiceOrigin } from "../../cloud/service-addresses";
import { Note } from "../tool-kit";

export const SERVICE_ADDRESS_TEXT = Object.freeze({
  title: "Service address",
  hint: "The Quillet service for sign-in and cloud tools. Leave it empty to use the built-in one.",
  save: "Save",
  restart: "Restart Quillet to use the new address.",
  saveFailed: "Could not save the address.",
});

type Outcome = { kind: "ok" | "error"; text: string } | null;

function originOf(url: string): string {
  try {
    return new URL(url).origin;
  } catch {
    return "";
  }
}

/** One origin for the three service addresses; written to the settings file, used after a restart. */
export function ServiceAddressRow() {
  const [text, setText] = useState("");
  const [saved, setSaved] = useState<string | null>(null);
  const [outcome, setOutcome] = useState<Outcome>(null);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    let live = true;
    void readSettings().then((settings) => {
      if (!live) return;
      const origin = serviceOriginOf(settings);
      setText(origin);
      setSaved(origin === "" ? null : origin);
    });
    return () => {
      live = false;
    };
  }, []);

  const save = async () => {
    const reading = readServiceOrigin(text);
    if (!reading.ok) {
      setOutcome({ kind: "error", text: reading.error });
      return;
    }
    setText(reading.origin ?? "");
    if (reading.origin === saved) {
      setOutcome(null);
      return;
    }
    setBusy(true);
    try {
      await updateSettings((settings) => settingsWithServiceOrigin(settings, reading.origin));
      setSaved(reading.origin);
      setOutcome({ kind: "ok", text: SERVICE_ADDRESS_TEXT.restart });
    } catch (error) {
      console.error("[handled error] could not save the service address", error);
      setOutcome({ kind: "error", text: SERVICE_ADDRESS_TEXT.saveFailed });
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="settings-row settings-row--static">
      <label className="settings-row__text" htmlFor="settings-service-address">
        <span className="settings-row__title">{SERVICE_ADDRESS_TEXT.title}</span>
        <span className="settings-row__hint">{SERVICE_ADDRESS_TEXT.hint}</span>
      </label>
      <span className="service-address">
        <input
          id="settings-service-address"
          className="service-address__field"
          type="url"
          spellCheck={false}
          placeholder={originOf(builtInAddresses.websiteUrl)}
          value={text}
          disabled={busy}
          onChange={(event) => {
            setText(event.currentTarget.value);
            setOutcome(null);
          }}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              void save();
            }
          }}
        />
        <button type="button" className="tk-secondary service-address__save" disabled={busy} onClick={() => void save()}>
          {SERVICE_ADDRESS_TEXT.save}
        </button>
      </span>
      {outcome && (
        <div className="service-address__outcome">
          <Note kind={outcome.kind}>{outcome.text}</Note>
        </div>
      )}
    </div>
  );
}
