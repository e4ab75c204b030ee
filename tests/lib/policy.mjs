// The content-security policy a served document must carry: the four
// configured directives, with the script bundle added to script-src by its
// SHA-256. Directives are compared as a map: their order is not fixed.
import { createHash } from "node:crypto";

const CONFIGURED =
  "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'";

// A policy header as a map of directive name to its sources.
export function directives(policy) {
  return new Map(
    policy.split(";").map((part) => {
      const [name, ...sources] = part.trim().split(/\s+/);
      return [name, sources];
    }),
  );
}

// The hash source of a script's bytes.
export const hashSource = (bytes) =>
  `'sha256-${createHash("sha256").update(bytes).digest("base64")}'`;

// The directives of a document whose module script has these bytes.
export function expectedDirectives(scriptBytes) {
  const expected = directives(CONFIGURED);
  expected.get("script-src").push(hashSource(scriptBytes));
  return expected;
}
