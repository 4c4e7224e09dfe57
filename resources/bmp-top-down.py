#!/usr/bin/env python3
"""Rewrites an uncompressed 8-bit BMP with its rows stored top down (a negative height), so that
the program can use its pixels in place, without decoding or copying them.
usage: bmp-top-down.py FILE"""
import struct
import sys

path = sys.argv[1]
data = bytearray(open(path, "rb").read())
offset = struct.unpack_from("<I", data, 10)[0]
width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
if bits != 8 or compression != 0:
    raise SystemExit(f"{path}: not an uncompressed 8-bit BMP")
if height > 0:
    stride = (width + 3) & ~3
    rows = [data[offset + y * stride:offset + (y + 1) * stride] for y in range(height)]
    data[offset:offset + stride * height] = b"".join(reversed(rows))
    struct.pack_into("<i", data, 22, -height)
    open(path, "wb").write(data)
