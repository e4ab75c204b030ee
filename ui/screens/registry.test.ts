import { describe, expect, it } from "vitest";
import { SCREENS } from "./registry";

describe("the screen registry", () => {
  it("gives every screen its own id and label", () => {
    for (const key of ["id", "label"] as const) {
      expect(new Set(SCREENS.map((screen) => screen[key])).size).toBe(SCREENS.length);
    }
  });
});
