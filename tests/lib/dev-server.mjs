// Where the development build looks for Vite's dev server: the loopback
// interface, on the port package.json gives (config.devPort), which Vite,
// tools/dev.sh and the shell's development build read too.
import fs from "node:fs";

const packageJson = JSON.parse(
  fs.readFileSync(new URL("../../package.json", import.meta.url), "utf8"),
);

export const DEV_PORT = packageJson.config.devPort;
export const DEV_URL = `http://127.0.0.1:${DEV_PORT}/`;
