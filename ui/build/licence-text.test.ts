import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { formatNotices, packageOfModuleId, packagesOfModules, readPackageNotice } from "./licence-text";

describe("packageOfModuleId", () => {
  it.each([
    ["/w/ui/node_modules/react/index.js", "react", "/w/ui/node_modules/react"],
    ["/w/ui/node_modules/@pdf-lib/upng/UPNG.js", "@pdf-lib/upng", "/w/ui/node_modules/@pdf-lib/upng"],
    ["/w/ui/node_modules/a/node_modules/b/lib/x.js", "b", "/w/ui/node_modules/a/node_modules/b"],
    ["\0/w/ui/node_modules/react-dom/client.js?commonjs-proxy", "react-dom", "/w/ui/node_modules/react-dom"],
    ["C:\\w\\ui\\node_modules\\pako\\index.js", "pako", "C:/w/ui/node_modules/pako"],
  ])("%s belongs to %s", (id, name, dir) => {
    expect(packageOfModuleId(id)).toEqual({ name, dir });
  });

  it.each([["/w/ui/app/main.tsx"], ["\0virtual:product"], ["/w/ui/node_modules/@scope"], ["/w/ui/node_modules/"]])(
    "%s belongs to no package",
    (id) => {
      expect(packageOfModuleId(id)).toBeNull();
    },
  );

  it("lists each package once, sorted by name", () => {
    const refs = packagesOfModules([
      "/n/node_modules/react/a.js",
      "/n/node_modules/@pdf-lib/upng/x.js",
      "/n/node_modules/react/b.js",
      "/n/app/App.tsx",
      "/n/node_modules/pako/lib/zlib.js",
    ]);
    expect(refs.map((ref) => ref.name)).toEqual(["@pdf-lib/upng", "pako", "react"]);
  });
});

describe("notices", () => {
  const root = mkdtempSync(join(tmpdir(), "licences-"));
  afterAll(() => rmSync(root, { recursive: true, force: true }));

  function fakePackage(name: string, manifest: object, files: Record<string, string>) {
    const dir = join(root, "node_modules", name);
    mkdirSync(dir, { recursive: true });
    writeFileSync(join(dir, "package.json"), JSON.stringify({ name, ...manifest }));
    for (const [file, text] of Object.entries(files)) writeFileSync(join(dir, file), text);
    return { name, dir };
  }

  it("takes the package's own licence file, version and address", () => {
    const ref = fakePackage(
      "with-file",
      { version: "2.0.1", license: "MIT", repository: { url: "git+https://github.com/x/with-file.git" } },
      { "LICENSE.md": "MIT License\n\nCopyright (c) 2020 Someone\n", "README.md": "not this" },
    );
    expect(readPackageNotice(ref)).toEqual({
      title: "with-file 2.0.1",
      licence: "MIT",
      homepage: "https://github.com/x/with-file",
      text: "MIT License\n\nCopyright (c) 2020 Someone",
    });
  });

  it.each([["LICENCE"], ["license.txt"], ["COPYING"]])("finds a licence file named %s", (file) => {
    const ref = fakePackage(`named-${file.replace(".", "-")}`, { version: "1.0.0" }, { [file]: "the terms" });
    expect(readPackageNotice(ref).text).toBe("the terms");
  });

  it("says so when a package ships no licence file", () => {
    const ref = fakePackage("no-file", { version: "1.1.1", license: "MIT" }, {});
    expect(readPackageNotice(ref).text).toBe("This package ships no licence file; its package description names the MIT licence.");
  });

  it("formats one section per notice with its heading lines", () => {
    const text = formatNotices([
      { title: "a 1.0.0", licence: "MIT", homepage: "https://a.example", text: "A terms" },
      { title: "decoder", licence: "", homepage: "", text: "D terms" },
    ]);
    const sections = text.split(/\n-{72}\n/).map((part) => part.trim());
    expect(sections).toEqual([
      "Quillet PDF includes the following third-party software.",
      "a 1.0.0\nLicense: MIT\nhttps://a.example\n\nA terms",
      "decoder\n\nD terms",
    ]);
  });
});
