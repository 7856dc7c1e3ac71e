#!/usr/bin/env python3
"""Checks that a PNG is WIDTHxHEIGHT and shows a rendered screen, not a blank or single-colour one.

Usage: png_check.py [--size-only] FILE WIDTH HEIGHT (--size-only: only the size, for icons). Reads 8-bit RGB and RGBA PNGs (what Qt writes) with the
standard library alone.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, header, idat = 8, None, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None:
        raise ValueError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        raise ValueError(f"unsupported PNG (bit depth {depth}, colour type {colour}, interlace {interlace})")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    if len(raw) != height * (stride + 1):
        raise ValueError("image data has the wrong length")
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        elif kind != 0:
            raise ValueError(f"unknown row filter {kind}")
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def png_size(path):
    with open(path, "rb") as f:
        data = f.read(24)
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    return struct.unpack(">II", data[16:24])


def main():
    args = sys.argv[1:]
    size_only = args[:1] == ["--size-only"]
    if size_only:
        args = args[1:]
    if len(args) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    path, want_w, want_h = args[0], int(args[1]), int(args[2])
    if size_only:
        try:
            size = png_size(path)
        except (OSError, ValueError, struct.error) as e:
            print(f"{path}: {e}", file=sys.stderr)
            return 1
        if size != (want_w, want_h):
            print(f"{path}: {size[0]}x{size[1]}, expected {want_w}x{want_h}", file=sys.stderr)
            return 1
        return 0
    try:
        width, height, channels, rows = read_png(path)
    except (OSError, ValueError, zlib.error, struct.error) as e:
        print(f"{path}: {e}", file=sys.stderr)
        return 1
    if (width, height) != (want_w, want_h):
        print(f"{path}: {width}x{height}, expected {want_w}x{want_h}", file=sys.stderr)
        return 1
    counts = {}
    for row in rows:
        for i in range(0, len(row), channels):
            pixel = row[i:i + channels]
            counts[pixel] = counts.get(pixel, 0) + 1
    commonest = max(counts.values())
    # A rendered screen has text (anti-aliased: many shades) and panels of several colours.
    if len(counts) < 16 or commonest > 0.97 * width * height:
        print(f"{path}: looks blank ({len(counts)} colours, the commonest on "
              f"{100 * commonest / (width * height):.1f}% of the pixels)", file=sys.stderr)
        return 1
    print(f"{path}: {width}x{height}, {len(counts)} colours")
    return 0


if __name__ == "__main__":
    sys.exit(main())
