#!/usr/bin/env python3
"""A loopback stand-in for the ad configuration server, for the ad tests.

Binds 127.0.0.1 on a free port and prints "PORT <n>" once it listens. The test
sets what each path answers through POST /_control/route with a JSON body:

    {"path": "/cfg/Pub/Android_Ver.txt", "status": 200, "body": "3",
     "delay": 0.0, "mode": "normal", "location": "", "size": 0}

mode "normal" answers status and body after `delay` seconds; "truncate"
promises more bytes than it sends, then closes; "hang" never answers and
waits for the client to give up; "redirect" answers 302 to `location`.
A `size` above 0 makes the body that many "x" bytes. Unset paths get 404.
GET /_control/hits gives {"hits": {path: n}, "aborted": {path: n}};
POST /_control/clear forgets routes and counts.

The server ends when its standard input closes, after a lifetime limit, or
after a request limit, so it never outlives its test.
"""

import json
import select
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MAX_LIFETIME_SECONDS = 300
MAX_REQUESTS = 2000
MAX_HANG_SECONDS = 20
MAX_DELAY_SECONDS = 10

lock = threading.Lock()
routes = {}
hits = {}
aborted = {}
requests_seen = 0


def count(table, path):
    with lock:
        table[path] = table.get(path, 0) + 1


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, status, body, content_type="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True

    def count_request(self):
        global requests_seen
        with lock:
            requests_seen += 1
            over = requests_seen > MAX_REQUESTS
        if over:
            threading.Thread(target=self.server.shutdown, daemon=True).start()
        return not over

    def do_POST(self):
        if not self.count_request():
            return
        length = int(self.headers.get("Content-Length", "0"))
        data = self.rfile.read(length) if length > 0 else b""
        if self.path == "/_control/route":
            route = json.loads(data.decode("utf-8"))
            with lock:
                routes[route["path"]] = route
            self.send_body(200, b"ok")
        elif self.path == "/_control/clear":
            with lock:
                routes.clear()
                hits.clear()
                aborted.clear()
            self.send_body(200, b"ok")
        else:
            self.send_body(404, b"no such control")

    def do_GET(self):
        if not self.count_request():
            return
        if self.path == "/_control/hits":
            with lock:
                answer = json.dumps({"hits": hits, "aborted": aborted})
            self.send_body(200, answer.encode("utf-8"), "application/json")
            return
        count(hits, self.path)
        with lock:
            route = dict(routes.get(self.path, {}))
        if not route:
            self.send_body(404, b"<html><body>404 Not Found</body></html>", "text/html")
            return
        body = route.get("body", "").encode("utf-8")
        if route.get("size", 0) > 0:
            body = b"x" * int(route["size"])
        time.sleep(min(float(route.get("delay", 0.0)), MAX_DELAY_SECONDS))
        mode = route.get("mode", "normal")
        if mode == "hang":
            self.wait_for_client_to_leave()
        elif mode == "truncate":
            self.send_response(int(route.get("status", 200)))
            self.send_header("Content-Length", str(len(body) + 100))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
            self.wfile.flush()
            self.close_connection = True
        elif mode == "redirect":
            self.send_response(302)
            self.send_header("Location", route.get("location", "/"))
            self.send_header("Content-Length", "0")
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
        else:
            self.send_body(int(route.get("status", 200)), body)

    def wait_for_client_to_leave(self):
        deadline = time.monotonic() + MAX_HANG_SECONDS
        while time.monotonic() < deadline:
            readable, _, _ = select.select([self.connection], [], [], 0.05)
            if readable and not self.connection.recv(1):
                count(aborted, self.path)
                break
        self.close_connection = True


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that give up mid-answer are what some tests are about.
        pass


def main():
    server = Server(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.server_address[1], flush=True)

    def stop_when_parent_leaves():
        sys.stdin.read()
        server.shutdown()

    threading.Thread(target=stop_when_parent_leaves, daemon=True).start()
    lifetime = threading.Timer(MAX_LIFETIME_SECONDS, server.shutdown)
    lifetime.daemon = True
    lifetime.start()
    server.serve_forever()
    server.server_close()
    sys.exit(0)


if __name__ == "__main__":
    main()
