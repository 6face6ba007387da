import { memo, type DragEvent, type KeyboardEvent } from "react";
import type { OrganizeTile } from "./organiseState";
import { PageThumb } from "./PageThumb";

/** What the grid does for a tile; one object for all tiles, so that a tile redraws only when its own data changes. */
export interface TileHandlers {
  move(position: number, delta: -1 | 1): void;
  rotate(position: number): void;
  remove(position: number): void;
  keyDown(position: number, event: KeyboardEvent<HTMLLIElement>): void;
  dragStart(position: number): void;
  dragOver(position: number, event: DragEvent<HTMLLIElement>): void;
  drop(position: number, event: DragEvent<HTMLLIElement>): void;
  dragEnd(): void;
}

export interface OrganiseTileProps {
  tile: OrganizeTile;
  position: number;
  isLast: boolean;
  image: string | undefined;
  /** A tile is being dragged over this one. */
  dropTarget: boolean;
  handlers: TileHandlers;
}

/** One page of the organise grid: where it stands, its thumbnail, and its four actions. */
export const OrganiseTile = memo(function OrganiseTile({ tile, position, isLast, image, dropTarget, handlers }: OrganiseTileProps) {
  const shown = position + 1;
  return (
    <li
      className={dropTarget ? "pt-tile is-drop-target" : "pt-tile"}
      tabIndex={0}
      data-position={position}
      draggable
      aria-label={`Position ${shown}, page ${tile.pageIndex + 1}`}
      onKeyDown={(event) => handlers.keyDown(position, event)}
      onDragStart={(event) => {
        event.dataTransfer.effectAllowed = "move";
        event.dataTransfer.setData("text/plain", tile.id);
        handlers.dragStart(position);
      }}
      onDragOver={(event) => handlers.dragOver(position, event)}
      onDrop={(event) => handlers.drop(position, event)}
      onDragEnd={handlers.dragEnd}
    >
      <span className="pt-tile__number" aria-hidden="true">
        {shown}
      </span>
      <PageThumb image={image} rotation={tile.rotation} alt={`Page ${shown}`} />
      <div className="pt-tile__bar">
        <button type="button" className="pt-icon" title="Move left" aria-label="Move left" disabled={position === 0} onClick={() => handlers.move(position, -1)}>
          ←
        </button>
        <button type="button" className="pt-icon" title="Move right" aria-label="Move right" disabled={isLast} onClick={() => handlers.move(position, 1)}>
          →
        </button>
        <button type="button" className="pt-icon" title="Rotate" aria-label="Rotate" onClick={() => handlers.rotate(position)}>
          ⟳
        </button>
        <button type="button" className="pt-icon" title="Delete" aria-label="Delete" onClick={() => handlers.remove(position)}>
          ✕
        </button>
      </div>
    </li>
  );
});
