import { Spinner } from "../../workspace/tool-kit";

/** Quarter turns are shrunk so that the turned image still fits its tile. */
function transformFor(rotation: number): string | undefined {
  if (rotation === 0) return undefined;
  return rotation === 90 || rotation === 270 ? `rotate(${rotation}deg) scale(0.78)` : `rotate(${rotation}deg)`;
}

/** A page's thumbnail turned on screen by its extra rotation, or a spinner until it is drawn. */
export function PageThumb({ image, rotation, alt }: { image: string | undefined; rotation: number; alt: string }) {
  return (
    <div className="pt-thumb">
      {image ? (
        <img className="pt-thumb__image" src={image} alt={alt} draggable={false} style={{ transform: transformFor(rotation) }} />
      ) : (
        <Spinner size={20} />
      )}
    </div>
  );
}
