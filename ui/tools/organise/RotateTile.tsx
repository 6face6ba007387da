import { memo } from "react";
import { PageThumb } from "./PageThumb";

export interface RotateTileProps {
  page: number;
  rotation: number;
  image: string | undefined;
  /** One handler for all tiles, so that a tile redraws only when its own turn or image changes. */
  onTurn: (page: number, delta: -90 | 90) => void;
}

/** One page of the rotate grid: its thumbnail as it will be turned, and a quarter turn either way. */
export const RotateTile = memo(function RotateTile({ page, rotation, image, onTurn }: RotateTileProps) {
  return (
    <li className="pt-tile" data-position={page} aria-label={`Page ${page + 1}`}>
      <PageThumb image={image} rotation={rotation} alt={`Page ${page + 1}`} />
      <div className="pt-tile__bar">
        <button type="button" className="pt-icon" title="Rotate left" aria-label="Rotate left" onClick={() => onTurn(page, -90)}>
          ⟲
        </button>
        <span className="pt-tile__page">{page + 1}</span>
        <button type="button" className="pt-icon" title="Rotate right" aria-label="Rotate right" onClick={() => onTurn(page, 90)}>
          ⟳
        </button>
      </div>
    </li>
  );
});
