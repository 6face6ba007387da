import { describe, expect, test } from "vitest";
import { parseHexColor } from "./hexColor";

describe("parseHexColor", () => {
  test.each<[string, [number, number, number]]>([
    ["#abc", [0xaa / 255, 0xbb / 255, 0xcc / 255]],
    ["abc", [0xaa / 255, 0xbb / 255, 0xcc / 255]],
    ["#e03131", [0xe0 / 255, 0x31 / 255, 0x31 / 255]],
    ["1971C2", [0x19 / 255, 0x71 / 255, 0xc2 / 255]],
    ["#ffffff", [1, 1, 1]],
    ["#zzzzzz", [0, 0, 0]],
    ["red", [0, 0, 0]],
    ["", [0, 0, 0]],
    ["#12345", [0, 0, 0]],
    ["#-12345", [0, 0, 0]],
  ])("%s", (colour, [red, green, blue]) => {
    expect(parseHexColor(colour)).toEqual({ red, green, blue });
  });

  test("#abc is red 0.667, green 0.733, blue 0.8", () => {
    const { red, green, blue } = parseHexColor("#abc");
    expect([red, green, blue].map((channel) => Number(channel.toFixed(3)))).toEqual([0.667, 0.733, 0.8]);
  });
});
