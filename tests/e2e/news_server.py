#!/usr/bin/env python3
"""A tiny stand-in for the publisher's news server, for desktop tests.

    news_server.py answer|silent PORT_FILE

answer: every GET gets a well-formed reply of the news service.
silent: connections are accepted and never answered (a server that hangs).
The port it listens on (on 127.0.0.1) is written to PORT_FILE.
"""
import os
import socket
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MARKER = "<[Orvanta Direct - Data Service]>"
NEWS = MARKER + "\r\nhttp://news.test/\r\n5<|>http://news.test/5<|>Five\r\n"
SITES = MARKER + "\r\nhttp://sites.test/\r\nmoon<|>Moon\r\n"


class Answer(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def do_GET(self):
        body = (NEWS if "NewsBlock" in self.path else SITES).encode("latin-1")
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def silent(port_file):
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    write_port(port_file, listener.getsockname()[1])
    held = []
    while True:
        connection, _ = listener.accept()
        held.append(connection)  # kept open, never read or answered


def write_port(port_file, port):
    with open(port_file + ".tmp", "w") as f:
        f.write(str(port))
    # Renamed into place, so a reader never sees half a number.
    os.replace(port_file + ".tmp", port_file)


def main():
    mode, port_file = sys.argv[1], sys.argv[2]
    if mode == "silent":
        silent(port_file)
    elif mode == "answer":
        server = ThreadingHTTPServer(("127.0.0.1", 0), Answer)
        write_port(port_file, server.server_address[1])
        server.serve_forever()
    else:
        sys.exit("mode must be answer or silent")


if __name__ == "__main__":
    main()
