#!/usr/bin/env python3
"""Converts a 24- or 32-bit TrueColor XWD screen dump (as `xwd -root` writes it) to PNG: xwd-to-png.py IN OUT."""
import struct
import sys
import zlib

data = open(sys.argv[1], "rb").read()
fields = struct.unpack(">25I", data[:100])
header_size, width, height = fields[0], fields[4], fields[5]
byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
red_mask, green_mask, blue_mask, colors = fields[14], fields[15], fields[16], fields[19]
if bits_per_pixel not in (24, 32):
    sys.exit(f"xwd-to-png: {bits_per_pixel} bits per pixel are not supported")
step = bits_per_pixel // 8
pixels = data[header_size + 12 * colors:]
order = "<" if byte_order == 0 else ">"


def shift(mask):
    return (mask & -mask).bit_length() - 1


rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
rows = bytearray()
for y in range(height):
    rows.append(0)
    start = y * bytes_per_line
    for x in range(width):
        value = int.from_bytes(pixels[start + x * step:start + x * step + step], "little" if order == "<" else "big")
        rows += bytes(((value >> rs) & 255, (value >> gs) & 255, (value >> bs) & 255))


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
