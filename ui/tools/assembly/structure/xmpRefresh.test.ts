import { describe, expect, test } from "vitest";
import { refreshXmp } from "./xmpRefresh";

const WHEN = new Date(Date.UTC(2024, 4, 6, 7, 8, 9, 500));

describe("refreshing an XMP packet", () => {
  test.each([
    {
      form: "elements",
      xml: "<r><xmp:ModifyDate>2001-01-01</xmp:ModifyDate><xmp:MetadataDate>2001</xmp:MetadataDate><pdf:Producer>Old</pdf:Producer><dc:title>T</dc:title></r>",
      expected: "<r><xmp:ModifyDate>2024-05-06T07:08:09Z</xmp:ModifyDate><xmp:MetadataDate>2024-05-06T07:08:09Z</xmp:MetadataDate><pdf:Producer>New &amp; &lt;better&gt;</pdf:Producer><dc:title>T</dc:title></r>",
    },
    {
      form: "attributes, old xap prefix",
      xml: `<rdf:Description xap:ModifyDate='2001' pdf:Producer="Old" xmp:CreateDate="1999"/>`,
      expected: `<rdf:Description xap:ModifyDate='2024-05-06T07:08:09Z' pdf:Producer="New &amp; &lt;better&gt;" xmp:CreateDate="1999"/>`,
    },
    { form: "a packet without those properties", xml: "<r><dc:title>T</dc:title></r>", expected: "<r><dc:title>T</dc:title></r>" },
  ])("$form", ({ xml, expected }) => {
    expect(refreshXmp(xml, "New & <better>", WHEN)).toBe(expected);
  });
});
