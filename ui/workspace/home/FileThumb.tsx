import { PageIcon } from "./HomeIcons";

/** A file's thumbnail, or the page icon until one exists or when none can be made. */
export function FileThumb({ src }: { src: string | null | undefined }) {
  return src ? (
    <img className="home-thumb__img" src={src} alt="" draggable={false} />
  ) : (
    <span className="home-thumb__page">
      <PageIcon />
    </span>
  );
}
