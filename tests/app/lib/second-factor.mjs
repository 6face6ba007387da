// Turns on an account's second factor through the service's website as a person would (sign
// in on the page, start, read the key shown as text, confirm with a code), and makes the
// six-digit codes an authenticator app would show.
import { createHmac } from "node:crypto";

const BASE32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

function decodeBase32(text) {
  const bytes = [];
  let buffer = 0;
  let bits = 0;
  for (const c of text.replace(/\s+/g, "")) {
    buffer = (buffer << 5) | BASE32.indexOf(c);
    bits += 5;
    if (bits >= 8) {
      bytes.push((buffer >> (bits - 8)) & 0xff);
      bits -= 8;
    }
  }
  return Buffer.from(bytes);
}

/** The RFC 6238 code (SHA-1, 6 digits, 30-second steps) for a base32 key at `when`. */
export function totpCode(base32Key, when = Date.now()) {
  const counter = Buffer.alloc(8);
  counter.writeBigUInt64BE(BigInt(Math.floor(when / 1000 / 30)));
  const mac = createHmac("sha1", decodeBase32(base32Key)).update(counter).digest();
  const offset = mac[mac.length - 1] & 0x0f;
  const value = (mac.readUInt32BE(offset) & 0x7fffffff) % 1_000_000;
  return String(value).padStart(6, "0");
}

/** A browser stand-in for the website's forms: keeps cookies and reads form tokens. */
class WebVisitor {
  constructor(origin) {
    this.origin = origin;
    this.cookies = new Map();
  }
  async request(pathname, form) {
    const response = await fetch(this.origin + pathname, {
      method: form ? "POST" : "GET",
      redirect: "manual",
      headers: {
        cookie: [...this.cookies].map(([k, v]) => `${k}=${v}`).join("; "),
        ...(form ? { "content-type": "application/x-www-form-urlencoded" } : {}),
      },
      body: form ? new URLSearchParams(form).toString() : undefined,
    });
    for (const line of response.headers.getSetCookie()) {
      const [pair] = line.split(";");
      const at = pair.indexOf("=");
      this.cookies.set(pair.slice(0, at), pair.slice(at + 1));
    }
    return { status: response.status, body: await response.text() };
  }
  async formToken(pathname) {
    const page = await this.request(pathname);
    const match = page.body.match(/name="csrf" value="([^"]+)"/);
    if (!match) throw new Error(`no form on ${pathname} (${page.status})`);
    return match[1];
  }
}

/** Signs in on the website and turns the second factor on; gives the base32 key and the code it took. */
export async function enableSecondFactor(origin, email, password) {
  const web = new WebVisitor(origin);
  const login = await web.request("/login", { csrf: await web.formToken("/login"), email, password });
  if (login.status !== 303) throw new Error(`website sign-in answered ${login.status}`);
  const csrf = await web.formToken("/account");
  const start = await web.request("/account/mfa/start", { csrf });
  const key = start.body.match(/<p class="secret">([A-Z2-7 ]+)<\/p>/)?.[1];
  if (!key) throw new Error("the account page showed no key");
  const code = totpCode(key);
  const done = await web.request("/account/mfa/confirm", { csrf, code });
  if (done.status !== 200) throw new Error(`confirming the code answered ${done.status}`);
  return { key, code };
}
