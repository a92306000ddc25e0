// Serves what http-check.cpp asks for on the loopback address, then runs it
// (build/web-build/vantle_http_check.js) in this process, under Node's fetch().
import http from "node:http";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const hanging = [];
const server = http.createServer((request, response) => {
  if (request.url === "/hello") return response.end("hello");
  if (request.url === "/big") return response.end("x".repeat(2000));
  if (request.url === "/never") { hanging.push(response); return; }
  if (request.url === "/echo") {
    let body = "";
    request.on("data", (chunk) => (body += chunk));
    request.on("end", () => response.end(`${body} ${request.headers["x-check"] || ""}`));
    return;
  }
  response.writeHead(404).end("missing");
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
// The program reads its arguments from the command line and ends the process
// itself (with its exit status) once every request has finished.
process.argv = [process.argv[0], "vantle_http_check", `http://127.0.0.1:${server.address().port}`];
createRequire(import.meta.url)(path.join(root, "build/web-build/vantle_http_check.js"));
