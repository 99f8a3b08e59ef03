#!/usr/bin/python3
"""A scripted FTP peer on 127.0.0.1 that misbehaves in one chosen way, for the
faults a well-kept server never shows. It logs in anyone, answers the usual
commands plainly and prints "PORT <n>" once it listens.

--scenario reset         RETR sends --bytes bytes, resets the data connection, then says 226
--scenario close         the same with an orderly close (the control case)
--scenario slow-reply    PWD gets a multi-line reply, one line every 0.3 s, never ending
--scenario quit-flood    QUIT gets "150" lines, one every 0.05 s, never a 221
--scenario listing       LIST sends --bytes bytes of one-character lines
--scenario long-line     RETR gets a "150" reply line of --bytes bytes
--scenario endless-reply RETR gets a multi-line "150" reply whose lines come as fast as
                         they can and never end it
--scenario pasv-elsewhere PASV names another host (192.0.2.1) with the port this peer
                         listens on at 127.0.0.1; RETR sends --bytes bytes there
"""
import argparse
import socket
import struct
import sys
import threading
import time


def serve_control(conn, args):
    try:
        converse(conn, args)
    except OSError:
        pass  # the client went away, as clients do


def converse(conn, args):
    data_listener = None

    def reply(text):
        conn.sendall((text + "\r\n").encode())

    def data_connection():
        s, _ = data_listener.accept()
        return s

    reply("220 Hostile peer ready.")
    buffer = b""
    while True:
        chunk = conn.recv(65536)
        if not chunk:
            return
        buffer += chunk
        while b"\n" in buffer:
            line, buffer = buffer.split(b"\n", 1)
            line = line.decode(errors="replace").strip()
            verb = line.split(" ")[0].upper()
            if verb == "USER":
                reply("331 Password please.")
            elif verb == "PASS":
                reply("230 Logged in.")
            elif verb == "PWD":
                if args.scenario == "slow-reply":
                    reply('257-"/" is where you are, and more follows')
                    while True:
                        time.sleep(0.3)
                        reply(" still going")
                reply('257 "/" is the current folder.')
            elif verb in ("TYPE", "NOOP", "MODE", "STRU"):
                reply("200 OK.")
            elif verb == "CWD":
                reply("250 OK.")
            elif verb == "SIZE":
                reply("502 SIZE is not offered here.")
            elif verb == "PASV":
                data_listener = socket.socket()
                data_listener.bind(("127.0.0.1", 0))
                data_listener.listen(1)
                port = data_listener.getsockname()[1]
                host = "192,0,2,1" if args.scenario == "pasv-elsewhere" else "127,0,0,1"
                reply("227 Entering passive mode (%s,%d,%d)." % (host, port // 256, port % 256))
            elif verb == "RETR" and args.scenario == "long-line":
                conn.sendall(b"150 " + b"x" * args.bytes + b"\r\n")
            elif verb == "RETR" and args.scenario == "endless-reply":
                reply("150-Sending the file, after a few words")
                while True:
                    conn.sendall(b" and more words\r\n" * 1000)
            elif verb == "RETR":
                reply("150 Sending the file.")
                data = data_connection()
                data.sendall(b"page line\r\n" * (args.bytes // 11))
                if args.scenario == "reset":
                    data.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                data.close()
                time.sleep(0.2)
                reply("226 Transfer complete.")
            elif verb == "LIST":
                reply("150 Here comes the listing.")
                data = data_connection()
                block = b"x\r\n" * 65536
                sent = 0
                while sent < args.bytes:
                    data.sendall(block)
                    sent += len(block)
                data.close()
                reply("226 Listing sent.")
            elif verb == "QUIT":
                if args.scenario == "quit-flood":
                    while True:
                        reply("150 Still here.")
                        time.sleep(0.05)
                reply("221 Bye.")
                conn.close()
                return
            else:
                reply("502 Not offered here.")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--bytes", type=int, default=200000)
    args = parser.parse_args()
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    print("PORT %d" % listener.getsockname()[1], flush=True)
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve_control, args=(conn, args), daemon=True).start()


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (BrokenPipeError, ConnectionResetError, KeyboardInterrupt):
        pass
