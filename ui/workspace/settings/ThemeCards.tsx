import { PALETTES, THEME_CHOICES, type Palette, type Theme } from "./theme";

/** A tiny window in a palette: a side bar and a content area with three lines. */
function Preview({ palette, half }: { palette: Palette; half?: Palette }) {
  const colours = PALETTES[palette];
  const other = half ? PALETTES[half] : null;
  return (
    <svg className="theme-card__preview" viewBox="0 0 96 60" aria-hidden="true" focusable="false">
      <rect width="96" height="60" rx="5" fill={colours["--bg"]} />
      {other && <path d="M48 0h43a5 5 0 0 1 5 5v50a5 5 0 0 1-5 5H48z" fill={other["--bg"]} />}
      <rect x="0" y="0" width="24" height="60" rx="5" fill={colours["--surface"]} />
      <rect x="30" y="8" width="60" height="44" rx="3" fill={(other ?? colours)["--surface"]} />
      <rect x="36" y="16" width="40" height="4" rx="2" fill={colours["--border2"]} />
      <rect x="36" y="26" width="46" height="4" rx="2" fill={colours["--border2"]} />
      <rect x="36" y="36" width="30" height="4" rx="2" fill={(other ?? colours)["--gold"]} />
    </svg>
  );
}

export interface ThemeCardsProps {
  value: Theme;
  onChoose: (theme: Theme) => void;
}

/** "System", "Light" and "Dark": the chosen card is marked and carries a check mark. */
export function ThemeCards({ value, onChoose }: ThemeCardsProps) {
  return (
    <div className="theme-cards" role="group" aria-label="Theme">
      {THEME_CHOICES.map((choice) => {
        const chosen = choice.value === value;
        return (
          <button
            key={choice.value}
            type="button"
            aria-pressed={chosen}
            className={chosen ? "theme-card is-chosen" : "theme-card"}
            onClick={() => onChoose(choice.value)}
          >
            {choice.value === "system" ? <Preview palette="light" half="dark" /> : <Preview palette={choice.value} />}
            <span className="theme-card__label">
              {choice.label}
              {chosen && <span aria-hidden="true"> ✓</span>}
            </span>
          </button>
        );
      })}
    </div>
  );
}
