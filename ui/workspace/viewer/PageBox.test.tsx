// @vitest-environment happy-dom
import { act, cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { DrawnPage, LinkActions, PageRenderer } from "../../engine";
import { createPagePictures, type PagePictures } from "./page-pictures";
import { PageBox } from "./PageBox";
import { createRenderScheduler, type RenderScheduler } from "./render-scheduler";

afterEach(cleanup);

interface Asked {
  index: number;
  width: number;
  signal: AbortSignal;
  resolve: (page: DrawnPage) => void;
  reject: (e: Error) => void;
}

/** A renderer whose drawings finish or fail when the test says so. */
function controlledRenderer() {
  const asked: Asked[] = [];
  const renderer: PageRenderer = {
    meta: [],
    width: 1600,
    render: () => Promise.reject(new Error("not for the screen")),
    draw: (index, width, signal) => new Promise((resolve, reject) => asked.push({ index, width, signal: signal!, resolve, reject })),
    destroy: () => undefined,
  };
  return { renderer, asked };
}

function drawnPage(width = 400, height = 520): DrawnPage & { released: boolean } {
  const canvas = document.createElement("canvas");
  const page = { canvas, width, height, released: false, release: () => (page.released = true) };
  return page;
}

interface Setup {
  renderer: PageRenderer;
  pictures: PagePictures<DrawnPage>;
  scheduler: RenderScheduler;
}

function setup(): Setup & { asked: Asked[] } {
  const { renderer, asked } = controlledRenderer();
  const pictures = createPagePictures<DrawnPage>(7, 10_000_000, (p) => p.canvas.isConnected);
  return { renderer, asked, pictures, scheduler: createRenderScheduler() };
}

const box = ({ renderer, pictures, scheduler }: Setup, index = 2, overlay: React.ReactNode = null, links: LinkActions | null = null) => (
  <PageBox
    renderer={renderer}
    pictures={pictures}
    scheduler={scheduler}
    index={index}
    top={100}
    width={400}
    height={520}
    drawWidth={400}
    priority={0}
    delayMs={0}
    overlay={overlay}
    links={links}
  />
);

const shownCanvas = (container: HTMLElement) => container.querySelector("canvas");

describe("page box", () => {
  it("shows a spinner while drawing, then the page's canvas labelled for assistive technology", async () => {
    const s = setup();
    const view = render(box(s));
    expect(s.asked.map(({ index, width }) => [index, width])).toEqual([[2, 400]]);
    expect(view.container.textContent).toBe(" Page 3");
    expect(view.container.querySelector(".tk-spinner")).not.toBeNull();

    const page = drawnPage();
    await act(async () => s.asked[0]!.resolve(page));
    const canvas = shownCanvas(view.container)!;
    expect(canvas).toBe(page.canvas);
    expect([canvas.getAttribute("role"), canvas.getAttribute("aria-label")]).toEqual(["img", "Page 3"]);
    expect(view.container.querySelector(".tk-spinner")).toBeNull();
  });

  it("made again after it was unmounted, shows the held picture at once without drawing", async () => {
    const s = setup();
    const first = render(box(s));
    const page = drawnPage();
    await act(async () => s.asked[0]!.resolve(page));
    first.unmount();
    expect(page.released).toBe(false);

    const again = render(box(s));
    expect(shownCanvas(again.container)).toBe(page.canvas);
    expect(again.container.querySelector(".tk-spinner")).toBeNull();
    expect(s.asked).toHaveLength(1);
  });

  it("cancels its drawing when unmounted; a cancelled drawing never lands on another page", async () => {
    const s = setup();
    const gone = render(box(s, 2));
    gone.unmount();
    expect(s.asked[0]!.signal.aborted).toBe(true);

    const other = render(box(s, 5));
    // The drawing of page 3 finishes anyway, late: it must show nowhere and be held nowhere.
    const late = drawnPage();
    await act(async () => s.asked[0]!.resolve(late));
    expect(shownCanvas(other.container)).toBeNull();
    expect(s.pictures.get("page", 2)).toBeUndefined();
    expect(s.pictures.get("page", 5)).toBeUndefined();

    const own = drawnPage();
    await act(async () => s.asked[1]!.resolve(own));
    expect(s.asked[1]!.index).toBe(5);
    expect(shownCanvas(other.container)).toBe(own.canvas);
  });

  it("says when the page cannot be drawn", async () => {
    const s = setup();
    const view = render(box(s));
    await act(async () => s.asked[0]!.reject(new Error("timed out")));
    expect(view.container.textContent).toBe("Could not render page 3");
    expect(shownCanvas(view.container)).toBeNull();
  });

  it("lays the overlay over the box, whether or not the picture has arrived", () => {
    const s = setup();
    const view = render(box(s, 0, <span className="mark" />));
    expect(view.container.querySelector(".page-box__overlay .mark")).not.toBeNull();
    const style = (view.container.firstElementChild as HTMLElement).style;
    expect([style.top, style.width, style.height]).toEqual(["100px", "400px", "520px"]);
  });

  it("lays the page's text and links only once its picture is shown, so pages flown past read nothing", async () => {
    const s = setup();
    const laid: string[] = [];
    const task = () => ({ done: Promise.resolve(), cancel: () => undefined });
    const reading = {
      textLayer: (index: number) => (laid.push(`text ${index}`), task()),
      linkLayer: (index: number) => (laid.push(`links ${index}`), task()),
      outline: async () => [],
    };
    const links = { goToPage: () => undefined, openWeb: () => undefined };
    const readable = (index: number) => box({ ...s, renderer: { ...s.renderer, reading } }, index, null, links);
    const flownPast = render(readable(2));
    await act(async () => undefined);
    expect(flownPast.container.querySelector(".textLayer")).toBeNull();
    flownPast.unmount();
    expect(laid).toEqual([]);

    const stays = render(readable(4));
    await act(async () => s.asked[1]!.resolve(drawnPage()));
    await act(async () => new Promise((r) => setTimeout(r, 0)));
    expect(stays.container.querySelector(".textLayer")).not.toBeNull();
    expect(laid.sort()).toEqual(["links 4", "text 4"]);
  });
});
