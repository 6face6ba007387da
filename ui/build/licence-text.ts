// Turns the list of modules that went into the bundle into the licence notices shipped with
// the program: one section per npm package, with the package's own licence text.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

export interface PackageRef {
  name: string;
  dir: string;
}

export interface Notice {
  title: string;
  licence: string;
  homepage: string;
  text: string;
}

// A module id such as "/x/node_modules/@pdf-lib/upng/UPNG.js?commonjs" or
// "C:\\x\\node_modules\\react\\index.js" → the package it belongs to (the innermost
// node_modules wins, so nested copies count as their own package).
export function packageOfModuleId(id: string): PackageRef | null {
  const path = id.replace(/^\0+/, "").split("?")[0].replace(/\\/g, "/");
  const marker = "/node_modules/";
  const at = path.lastIndexOf(marker);
  if (at < 0) return null;
  const rest = path.slice(at + marker.length).split("/");
  const nameParts = rest[0]?.startsWith("@") ? rest.slice(0, 2) : rest.slice(0, 1);
  if (nameParts.length === 0 || nameParts.some((part) => !part) || (rest[0].startsWith("@") && nameParts.length < 2)) {
    return null;
  }
  const name = nameParts.join("/");
  return { name, dir: path.slice(0, at + marker.length) + name };
}

export function packagesOfModules(moduleIds: Iterable<string>): PackageRef[] {
  const byDir = new Map<string, PackageRef>();
  for (const id of moduleIds) {
    const ref = packageOfModuleId(id);
    if (ref && !byDir.has(ref.dir)) byDir.set(ref.dir, ref);
  }
  return [...byDir.values()].sort((a, b) => a.name.localeCompare(b.name) || a.dir.localeCompare(b.dir));
}

const licenceFilePattern = /^(licen[cs]e|copying)(\.(md|txt|markdown))?$/i;

export function findLicenceFile(dir: string): string | null {
  let names: string[];
  try {
    names = readdirSync(dir);
  } catch {
    return null;
  }
  const match = names.filter((name) => licenceFilePattern.test(name)).sort()[0];
  return match ? join(dir, match) : null;
}

function repositoryUrl(pkg: Record<string, unknown>): string {
  const repo = pkg.repository;
  const url = typeof repo === "string" ? repo : typeof repo === "object" && repo ? (repo as { url?: unknown }).url : undefined;
  if (typeof pkg.homepage === "string") return pkg.homepage;
  if (typeof url !== "string") return "";
  return url.replace(/^git\+/, "").replace(/\.git$/, "").replace(/^git:\/\//, "https://");
}

export function readPackageNotice(ref: PackageRef): Notice {
  const manifestPath = join(ref.dir, "package.json");
  const pkg: Record<string, unknown> = existsSync(manifestPath) ? JSON.parse(readFileSync(manifestPath, "utf8")) : {};
  const version = typeof pkg.version === "string" ? pkg.version : "";
  const licence = typeof pkg.license === "string" ? pkg.license : "";
  const file = findLicenceFile(ref.dir);
  const text = file
    ? readFileSync(file, "utf8").trim()
    : `This package ships no licence file; its package description names the ${licence || "unstated"} licence.`;
  return {
    title: version ? `${ref.name} ${version}` : ref.name,
    licence,
    homepage: repositoryUrl(pkg),
    text,
  };
}

export function formatNotices(notices: readonly Notice[]): string {
  const sections = notices.map((notice) => {
    const head = [notice.title];
    if (notice.licence) head.push(`License: ${notice.licence}`);
    if (notice.homepage) head.push(notice.homepage);
    return `${head.join("\n")}\n\n${notice.text}`;
  });
  const rule = "\n\n" + "-".repeat(72) + "\n\n";
  return `Quillet PDF includes the following third-party software.${rule}${sections.join(rule)}\n`;
}
