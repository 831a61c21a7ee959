#!/usr/bin/env python3
"""The update service of the online update tests: HTTPS on 127.0.0.1 only, and beside it the
same routes over plain HTTP (for image addresses that name http).

usage: update_server.py CERT KEY ROUTES LOG

Prints the chosen HTTPS port on a line of its own once it listens, then the HTTP port. ROUTES is a JSON file, read
again for every request, mapping a raw request path (without the query) to its answer:
  {"status": 200, "body": "text", "bodyFile": "path", "headers": {"Name": "value"},
   "cut": N  (declare the whole length, send N bytes, close),
   "hang": S (wait S seconds before answering)}
Every request is appended to LOG as one JSON line: {"path": raw path with query, "headers": {...}}.
"""
import http.server
import json
import os
import ssl
import sys
import threading
import time

cert, key, routes_path, log_path = sys.argv[1:5]
log_lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        with log_lock, open(log_path, "a") as log:
            log.write(json.dumps({"path": self.path, "headers": dict(self.headers)}) + "\n")
        with open(routes_path) as f:
            routes = json.load(f)
        route = routes.get(self.path.split("?", 1)[0], {"status": 404, "body": "no route"})
        if route.get("hang"):
            time.sleep(route["hang"])
        if "bodyFile" in route:
            size = os.path.getsize(route["bodyFile"])
        else:
            body = route.get("body", "").encode()
            size = len(body)
        self.send_response(route.get("status", 200))
        for name, value in route.get("headers", {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        limit = route.get("cut", size)
        if "bodyFile" in route:
            with open(route["bodyFile"], "rb") as f:
                sent = 0
                while sent < limit:
                    piece = f.read(min(65536, limit - sent))
                    if not piece:
                        break
                    self.wfile.write(piece)
                    sent += len(piece)
        else:
            self.wfile.write(body[:limit])
        self.wfile.flush()
        if limit < size:
            self.close_connection = True


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass   # a client that gave up (a time-out test) is no fault of the server


server = Server(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
plain = Server(("127.0.0.1", 0), Handler)
plain.daemon_threads = True
print(server.server_address[1], flush=True)
print(plain.server_address[1], flush=True)
threading.Thread(target=plain.serve_forever, daemon=True).start()
server.serve_forever()
