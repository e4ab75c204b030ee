// A loopback HTTP listener that records every request it gets: the address
// foreign content would reach out to. A test that expects nothing to leave
// the app checks that the record stays empty.
import http from "node:http";

export async function startListener() {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(`${request.method} ${request.url}`);
    response.writeHead(200, { "content-type": "text/html" });
    response.end("<!doctype html><title>foreign</title><p>foreign page</p>");
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    url: (path) => `${origin}/${path}`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
