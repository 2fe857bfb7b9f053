# SPDX-License-Identifier: GPL-2.0-or-later
# Usage: kwin_screenshot.py BUS-ADDRESS OUT.png
# Writes KWin's active screen at its native resolution to OUT.png (8-bit RGB), taken over D-Bus
# (org.kde.KWin.ScreenShot2, which writes the raw pixels into a pipe).
import os
import struct
import sys
import zlib

import dbus


def main():
    address, out = sys.argv[1], sys.argv[2]
    bus = dbus.bus.BusConnection(address)
    shooter = dbus.Interface(bus.get_object('org.kde.KWin', '/org/kde/KWin/ScreenShot2'),
                             'org.kde.KWin.ScreenShot2')
    read_end, write_end = os.pipe()
    result = shooter.CaptureActiveScreen({'native-resolution': True},
                                         dbus.types.UnixFd(write_end))
    os.close(write_end)
    data = bytearray()
    while chunk := os.read(read_end, 1 << 20):
        data += chunk
    width, height, stride = int(result['width']), int(result['height']), int(result['stride'])
    # QImage's 32-bit formats: 0xAARRGGBB words, little-endian here.
    rows = bytearray()
    for y in range(height):
        row = data[y * stride:y * stride + 4 * width]
        rgb = bytearray(3 * width)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b'\0' + rgb

    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body +
                struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff))

    with open(out, 'wb') as png:
        png.write(b'\x89PNG\r\n\x1a\n' +
                  chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
                  chunk(b'IDAT', zlib.compress(bytes(rows), 1)) + chunk(b'IEND', b''))


main()
