// The service's website driven like a browser would: cookies kept, forms posted with their
// CSRF field and the site's own Origin. Used to turn on the second factor and to approve a
// browser sign-in in tests.
import { createHmac } from "node:crypto";

export interface WebsiteClient {
  get(path: string): Promise<Response>;
  post(path: string, fields: Record<string, string>): Promise<Response>;
  signIn(email: string, password: string): Promise<void>;
}

function csrfOf(html: string): string {
  const match = /name="csrf" value="([^"]+)"/.exec(html);
  if (!match?.[1]) throw new Error("the page has no form token");
  return match[1];
}

export function websiteClient(origin: string): WebsiteClient {
  const cookies = new Map<string, string>();
  const keep = (response: Response) => {
    for (const line of response.headers.getSetCookie()) {
      const [pair] = line.split(";");
      const at = pair?.indexOf("=") ?? -1;
      if (pair && at > 0) cookies.set(pair.slice(0, at), pair.slice(at + 1));
    }
    return response;
  };
  const cookieHeader = () => [...cookies].map(([name, value]) => `${name}=${value}`).join("; ");
  const client: WebsiteClient = {
    async get(path) {
      return keep(await fetch(`${origin}${path}`, { headers: { Cookie: cookieHeader() }, redirect: "manual" }));
    },
    async post(path, fields) {
      return keep(
        await fetch(`${origin}${path}`, {
          method: "POST",
          headers: { Cookie: cookieHeader(), Origin: origin, "Content-Type": "application/x-www-form-urlencoded" },
          body: new URLSearchParams(fields).toString(),
          redirect: "manual",
        }),
      );
    },
    async signIn(email, password) {
      const csrf = csrfOf(await (await client.get("/login")).text());
      const answer = await client.post("/login", { csrf, email, password, next: "/account" });
      if (answer.status !== 302 && answer.status !== 303) throw new Error(`website sign-in answered ${answer.status}`);
    },
  };
  return client;
}

function base32Decode(text: string): Buffer {
  const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  let bits = "";
  for (const char of text.replace(/[\s=]/g, "").toUpperCase()) bits += alphabet.indexOf(char).toString(2).padStart(5, "0");
  const bytes: number[] = [];
  for (let at = 0; at + 8 <= bits.length; at += 8) bytes.push(parseInt(bits.slice(at, at + 8), 2));
  return Buffer.from(bytes);
}

/** RFC 6238 with SHA-1, 6 digits and 30-second steps. */
export function totpCode(secret: Buffer, atSeconds = Date.now() / 1000): string {
  const counter = Buffer.alloc(8);
  counter.writeBigUInt64BE(BigInt(Math.floor(atSeconds / 30)));
  const digest = createHmac("sha1", secret).update(counter).digest();
  const offset = (digest[digest.length - 1] ?? 0) & 0x0f;
  const value = (digest.readUInt32BE(offset) & 0x7fffffff) % 1_000_000;
  return value.toString().padStart(6, "0");
}

/** Turns on the second factor for a signed-in website client; gives the secret. */
export async function enrolSecondFactor(web: WebsiteClient): Promise<Buffer> {
  const csrf = csrfOf(await (await web.get("/account")).text());
  const page = await (await web.post("/account/mfa/start", { csrf })).text();
  const match = /<p class="secret">([A-Z2-7 ]+)<\/p>/.exec(page);
  if (!match?.[1]) throw new Error("the enrolment page shows no secret");
  const secret = base32Decode(match[1]);
  const confirmed = await web.post("/account/mfa/confirm", { csrf: csrfOf(page), code: totpCode(secret) });
  if (confirmed.status !== 200) throw new Error(`second factor not confirmed: ${confirmed.status}`);
  return secret;
}

/**
 * Approves a browser sign-in on the website for a signed-in client and gives the address the
 * browser would be sent back to.
 */
export async function approveDesktopSignIn(web: WebsiteClient, pageUrl: string): Promise<string> {
  const url = new URL(pageUrl);
  const page = await web.get(`${url.pathname}${url.search}`);
  if (page.status !== 200) throw new Error(`the sign-in page answered ${page.status}`);
  const fields: Record<string, string> = { csrf: csrfOf(await page.text()) };
  for (const name of ["port", "state", "code_challenge"]) fields[name] = url.searchParams.get(name) ?? "";
  const answer = await web.post("/desktop-auth", fields);
  const location = answer.headers.get("location");
  if (!location) throw new Error(`the approval answered ${answer.status} without a return address`);
  return location;
}
