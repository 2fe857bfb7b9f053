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

# Save files written by hand, for the setups.

# int16_bytes N: N as two little-endian bytes.
int16_bytes() { printf "\\x$(printf %02x $(( $1 & 255 )))\\x$(printf %02x $(( ($1 >> 8) & 255 )))"; }

# text_bytes WIDTH TEXT: TEXT left-aligned, blank-padded to WIDTH.
text_bytes() { printf "%-$1.$1s" "$2"; }

# summary_record RECNO NAME DVNO DIFIC START TIME RMKS: one 58-byte summary record.
summary_record() {
  int16_bytes "$1"; text_bytes 30 "$2"; int16_bytes "$3"; int16_bytes "$4"
  text_bytes 10 "$5"; text_bytes 8 "$6"; text_bytes 4 "$7"
}

# cube_records N COLOUR...: the three 512-byte cube records of an n = N cube whose face f is all
# COLOUR number f.
cube_records() {
  local n=$1 f r c slot=0 row; shift
  local colours=("$@")
  for (( f = 0; f < 6; f++ )); do
    for (( r = 0; r < n; r++ )); do
      row=""
      for (( c = 0; c < n; c++ )); do row+=" ${colours[f]}"; done
      text_bytes 20 "$row"; slot=$(( slot + 1 ))
      if (( slot % 20 == 0 )); then head -c 112 /dev/zero; fi
    done
  done
  while (( slot < 60 )); do
    text_bytes 20 ""; slot=$(( slot + 1 ))
    if (( slot % 20 == 0 )); then head -c 112 /dev/zero; fi
  done
}

# cell_blank FILE ROW COLUMN: the text cell is all background.
cell_blank() {
  [ "$(png-pixel "$1" $(( ($3 - 1) * 8 )) $(( ($2 - 1) * 16 )) 8 16)" = 0 ] ||
    { echo "$1: text cell row $2, column $3 is not blank"; exit 1; }
}
