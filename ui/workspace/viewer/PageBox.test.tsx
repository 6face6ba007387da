// @vitest-environment happy-dom
import { act, cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { PageRenderer } from "../../engine";
import { PageBox } from "./PageBox";

afterEach(cleanup);

/** A renderer whose drawings finish or fail when the test says so. */
function controlledRenderer() {
  const asked: { index: number; width: number | undefined; resolve: (src: string) => void; reject: (e: Error) => void }[] = [];
  const renderer: PageRenderer = {
    meta: [],
    width: 1600,
    render: (index, width) => new Promise((resolve, reject) => asked.push({ index, width, resolve, reject })),
    destroy: () => undefined,
  };
  return { renderer, asked };
}

const box = (renderer: PageRenderer, near: boolean) => (
  <PageBox renderer={renderer} index={2} top={100} width={400} height={520} near={near} overlay={null} />
);

describe("page box", () => {
  it("asks for nothing and shows no spinner until it comes near; then draws once at the renderer's width", async () => {
    const { renderer, asked } = controlledRenderer();
    const view = render(box(renderer, false));
    expect(asked).toEqual([]);
    expect(view.container.textContent).toBe("");

    view.rerender(box(renderer, true));
    expect(asked.map(({ index, width }) => [index, width])).toEqual([[2, undefined]]);
    expect(view.container.textContent).toBe(" Page 3");
    expect(view.container.querySelector(".tk-spinner")).not.toBeNull();

    await act(async () => asked[0]!.resolve("data:image/png;base64,AAAA"));
    const img = view.container.querySelector("img")!;
    expect([img.getAttribute("alt"), img.getAttribute("src"), img.getAttribute("draggable")]).toEqual([
      "Page 3",
      "data:image/png;base64,AAAA",
      "false",
    ]);
    expect(view.container.querySelector(".tk-spinner")).toBeNull();
    view.rerender(box(renderer, true));
    expect(asked).toHaveLength(1);
  });

  it("says when the page cannot be drawn", async () => {
    const { renderer, asked } = controlledRenderer();
    const view = render(box(renderer, true));
    await act(async () => asked[0]!.reject(new Error("timed out")));
    expect(view.container.textContent).toBe("Could not render page 3");
    expect(view.container.querySelector("img")).toBeNull();
  });

  it("lays the overlay over the box, whether or not the image has arrived", () => {
    const { renderer } = controlledRenderer();
    const view = render(
      <PageBox renderer={renderer} index={0} top={32} width={400} height={520} near overlay={<span className="mark" />} />,
    );
    expect(view.container.querySelector(".page-box__overlay .mark")).not.toBeNull();
    const style = (view.container.firstElementChild as HTMLElement).style;
    expect([style.top, style.width, style.height]).toEqual(["32px", "400px", "520px"]);
  });
});
