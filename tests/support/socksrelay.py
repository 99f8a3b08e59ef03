#!/usr/bin/python3
"""A firewall for the FTP client tests, on 127.0.0.1, port 0.

Speaks SOCKS 4/4a and SOCKS 5 (no authentication, or user name and password
when --user/--password are given), or with --pipe HOST:PORT forwards every
connection unchanged to one place. Prints "PORT <n>" once it listens and
"CONNECT host:port" for every connection it relays.
"""
import argparse
import asyncio
import struct
import sys

args = None


async def pump(reader, writer):
    try:
        while True:
            data = await reader.read(262144)
            if not data:
                break
            writer.write(data)
            await writer.drain()
    except (ConnectionError, asyncio.CancelledError):
        pass
    finally:
        try:
            writer.close()
        except Exception:
            pass


async def relay(reader, writer, host, port):
    print("CONNECT %s:%d" % (host, port), flush=True)
    r2, w2 = await asyncio.open_connection(host, port)
    await asyncio.gather(pump(reader, w2), pump(r2, writer))


async def socks4(reader, writer):
    head = await reader.readexactly(7)
    port, = struct.unpack(">H", head[1:3])
    ip = head[3:7]
    await reader.readuntil(b"\0")
    host = ".".join(str(b) for b in ip)
    if ip[:3] == b"\0\0\0" and ip[3] != 0:
        host = (await reader.readuntil(b"\0"))[:-1].decode()
    try:
        r2, w2 = await asyncio.open_connection(host, port)
    except OSError:
        writer.write(b"\0\x5b" + b"\0" * 6)
        await writer.drain()
        writer.close()
        return
    print("CONNECT %s:%d" % (host, port), flush=True)
    writer.write(b"\0\x5a" + b"\0" * 6)
    await writer.drain()
    await asyncio.gather(pump(reader, w2), pump(r2, writer))


async def socks5(reader, writer):
    n = (await reader.readexactly(1))[0]
    methods = await reader.readexactly(n)
    if args.user:
        if 2 not in methods:
            writer.write(b"\5\xff")
            return
        writer.write(b"\5\2")
        await reader.readexactly(1)
        user = (await reader.readexactly((await reader.readexactly(1))[0])).decode()
        password = (await reader.readexactly((await reader.readexactly(1))[0])).decode()
        ok = user == args.user and password == args.password
        writer.write(b"\1\0" if ok else b"\1\1")
        if not ok:
            writer.close()
            return
    else:
        writer.write(b"\5\0")
    ver, cmd, _, atyp = await reader.readexactly(4)
    if atyp == 1:
        host = ".".join(str(b) for b in await reader.readexactly(4))
    elif atyp == 3:
        host = (await reader.readexactly((await reader.readexactly(1))[0])).decode()
    else:
        writer.close()
        return
    port, = struct.unpack(">H", await reader.readexactly(2))
    try:
        r2, w2 = await asyncio.open_connection(host, port)
    except OSError:
        writer.write(b"\5\5\0\1" + b"\0" * 6)
        writer.close()
        return
    print("CONNECT %s:%d" % (host, port), flush=True)
    writer.write(b"\5\0\0\1" + b"\x7f\0\0\1" + struct.pack(">H", 0))
    await writer.drain()
    await asyncio.gather(pump(reader, w2), pump(r2, writer))


async def handle(reader, writer):
    try:
        if args.pipe:
            host, port = args.pipe.rsplit(":", 1)
            await relay(reader, writer, host, int(port))
            return
        version = (await reader.readexactly(1))[0]
        if version == 4:
            await socks4(reader, writer)
        elif version == 5:
            await socks5(reader, writer)
        else:
            writer.close()
    except (asyncio.IncompleteReadError, ConnectionError):
        writer.close()


async def main():
    server = await asyncio.start_server(handle, "127.0.0.1", 0)
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--pipe")
    parser.add_argument("--user")
    parser.add_argument("--password")
    args = parser.parse_args()
    sys.exit(asyncio.run(main()))
