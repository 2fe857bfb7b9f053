# Helpers for the .check scripts (sourced; png-pixel is on the PATH).

# pixel FILE X Y INDEX: the pixel has palette colour INDEX.
pixel() { [ "$(png-pixel "$1" "$2" "$3")" = "$4" ] || { echo "$1 ($2,$3) is not $4"; exit 1; }; }

# cell_shows FILE ROW COLUMN INDEX: some pixel of the text cell has colour INDEX (its glyph is
# drawn in that colour).
cell_shows() {
  png-pixel "$1" $(( ($3 - 1) * 8 )) $(( ($2 - 1) * 16 )) 8 16 | grep -qx "$4" ||
    { echo "$1: no pixel of colour $4 in text cell row $2, column $3"; exit 1; }
}

# field FILE OFFSET LENGTH: the bytes as text.
field() { dd if="$1" bs=1 skip="$2" count="$3" status=none; }

# int16 FILE OFFSET: the little-endian 16-bit number.
int16() { od -An -td2 -j "$2" -N 2 --endian=little "$1" | tr -d ' '; }

# size FILE: the file's size in bytes (0 when missing).
size() { if [ -f "$1" ]; then stat -c %s "$1"; else echo 0; fi; }
