#!/usr/bin/python3
"""Test FTP server for the FTP client tests: pyftpdlib on 127.0.0.1, port 0.

Prints "PORT <n>" on stdout once it listens, then serves until killed.
--throttle N   limits data transfers to N bytes per second each way
--refuse-data  answers PASV/EPSV with a port nobody listens on
--max-cons N   refuses more than N simultaneous clients with 421
--listing TEXT answers LIST with TEXT's lines (whatever the folder holds) and
               RETR of a file that does not exist with a few bytes, as a
               hostile server would
"""
import argparse
import logging
import os
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class RefusingDataHandler(FTPHandler):
    def ftp_PASV(self, line):
        port = free_port()
        self.respond("227 Entering passive mode (127,0,0,1,%d,%d)." % (port // 256, port % 256))

    def ftp_EPSV(self, line):
        self.respond("229 Entering extended passive mode (|||%d|)." % free_port())


class ListingHandler(FTPHandler):
    listing = b""

    def ftp_LIST(self, path):
        self.push_dtp_data(self.listing, isproducer=False, cmd="LIST")
        return path

    def ftp_RETR(self, file):
        if os.path.isfile(file):
            return FTPHandler.ftp_RETR(self, file)
        self.push_dtp_data(b"from a hostile server\r\n", isproducer=False, cmd="RETR")
        return file


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--refuse-data", action="store_true")
    parser.add_argument("--max-cons", type=int, default=0)
    parser.add_argument("--listing", default=None)
    args = parser.parse_args()

    logging.basicConfig(level=logging.CRITICAL)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    handler = RefusingDataHandler if args.refuse_data else FTPHandler
    if args.listing is not None:
        handler = ListingHandler
        handler.listing = "".join(line + "\r\n" for line in args.listing.split("\n")).encode()
    handler.authorizer = authorizer
    handler.banner = "Test server ready."
    handler.permit_privileged_ports = False
    if args.throttle:
        dtp = ThrottledDTPHandler
        dtp.read_limit = args.throttle
        dtp.write_limit = args.throttle
        handler.dtp_handler = dtp

    server = FTPServer(("127.0.0.1", 0), handler)
    if args.max_cons:
        # the listening socket counts as one
        server.max_cons = args.max_cons + 1
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
