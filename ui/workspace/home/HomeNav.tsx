import type { ReactNode } from "react";
import { DriveIcon, RecentIcon, StarIcon, ToolsIcon } from "./HomeIcons";
import { HOME_VIEWS, type HomeView } from "./home-views";

const ICONS: Record<HomeView, () => ReactNode> = {
  Recent: RecentIcon,
  Starred: StarIcon,
  Drive: DriveIcon,
  "All tools": ToolsIcon,
};

export interface HomeNavProps {
  view: HomeView;
  onView: (view: HomeView) => void;
  /** The count beside each place; none is shown for zero or a missing count. */
  counts: Partial<Record<HomeView, number>>;
}

export function HomeNav({ view, onView, counts }: HomeNavProps) {
  return (
    <nav className="home-nav" aria-label="Home">
      {HOME_VIEWS.map((place) => {
        const Icon = ICONS[place];
        const count = counts[place] ?? 0;
        return (
          <button
            key={place}
            type="button"
            className={place === view ? "home-nav__item is-selected" : "home-nav__item"}
            aria-current={place === view ? "page" : undefined}
            onClick={() => onView(place)}
          >
            <Icon />
            <span className="home-nav__label">{place}</span>
            {count !== 0 && <span className="home-nav__count">{count}</span>}
          </button>
        );
      })}
    </nav>
  );
}
