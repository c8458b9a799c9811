"""Reads the window dumps of xwd (ZPixmap, 24 or 32 bits per pixel). Pixels
stay in the server's own format, so that rectangles of two dumps from the
same server compare as bytes; PNG files are written for a look at a run."""

import struct
import zlib


class Image:
    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
         _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask,
         green_mask, blue_mask, _bits_rgb, _entries, ncolors) = fields[:20]
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise ValueError("unsupported xwd dump: format %d, %d bits"
                             % (pixmap_format, bits_per_pixel))
        self.width = width
        self.height = height
        self._data = data
        self._offset = header_size + ncolors * 12
        self._line = bytes_per_line
        self._step = bits_per_pixel // 8
        self._order = "little" if byte_order == 0 else "big"
        self._masks = (red_mask, green_mask, blue_mask)

    def __eq__(self, other):
        """The same size and the same pixels (compared as the server gave them)."""
        return isinstance(other, Image) and (self.width, self.height) == (
            other.width, other.height) and self.region(0, 0, self.width, self.height) == \
            other.region(0, 0, other.width, other.height)

    __hash__ = None

    def region(self, x, y, w, h):
        """The raw pixels of a rectangle, clipped to the image."""
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        rows = []
        for row in range(y0, y1):
            start = self._offset + row * self._line + x0 * self._step
            rows.append(self._data[start:start + (x1 - x0) * self._step])
        return b"".join(rows)

    def pixel(self, x, y):
        """The RGB triple of one pixel."""
        start = self._offset + y * self._line + x * self._step
        v = int.from_bytes(self._data[start:start + self._step], self._order)
        return tuple((v & m) >> ((m & -m).bit_length() - 1) for m in self._masks)

    def write_png(self, path):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                raw.extend(self.pixel(x, y))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body)))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                    chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def read_xwd(data):
    return Image(data)
