import { SCALE_STEPS, scaleLabel } from "./interface-size";

export interface SizeButtonsProps {
  value: number;
  onChoose: (step: number) => void;
}

/** The six interface sizes; the chosen one is marked and reported as pressed. */
export function SizeButtons({ value, onChoose }: SizeButtonsProps) {
  return (
    <div className="size-buttons" role="group" aria-label="Interface size">
      {SCALE_STEPS.map((step) => (
        <button
          key={step}
          type="button"
          className={step === value ? "size-buttons__step is-chosen" : "size-buttons__step"}
          aria-pressed={step === value}
          onClick={() => onChoose(step)}
        >
          {scaleLabel(step)}
        </button>
      ))}
    </div>
  );
}
