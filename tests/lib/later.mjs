// A stand-in for a value that a test hook makes (an app a `before` hook
// starts): declared with the tests, it reads each property from the value
// of the moment, and says so plainly when the hook has not made one yet.
export function laterValue(current, what) {
  const value = () => {
    const now = current();
    if (now === undefined) throw new Error(`${what} is not there: its before hook has not run`);
    return now;
  };
  return new Proxy(
    {},
    {
      // Not a promise (await and async returns look for `then`).
      get: (_, key) => (key === "then" ? undefined : Reflect.get(value(), key)),
      set: (_, key, newValue) => Reflect.set(value(), key, newValue),
      has: (_, key) => Reflect.has(value(), key),
    },
  );
}
