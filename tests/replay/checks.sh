# SPDX-License-Identifier: GPL-2.0-or-later
# Helpers for the .check scripts (sourced; png-pixel is on the PATH) and the .setup scripts.
#
# Each assertion below is one command that ends the script with a message when it does not
# hold. Write one assertion per line: under `bash -e` a failing command on the left of && or
# ||, after !, or inside an `if` condition does not end the script.
set -o pipefail
shopt -s inherit_errexit
trap 'echo "${BASH_SOURCE[0]##*/}, line $LINENO: failed: $BASH_COMMAND" >&2' ERR

# check_failed MESSAGE: ends the check with MESSAGE.
check_failed() {
  echo "$*" >&2
  exit 1
}

# pixel FILE X Y INDEX: the pixel has palette colour INDEX.
pixel() {
  [[ $4 =~ ^[0-9]+$ ]] || check_failed "pixel: '$4' is not a palette index"
  local got
  got=$(png-pixel "$1" "$2" "$3") || check_failed "$1: no pixel ($2,$3)"
  [ "$got" = "$4" ] || check_failed "$1 ($2,$3) is $got, not $4"
}

# pixel_not FILE X Y INDEX: the pixel has some colour other than palette colour INDEX.
pixel_not() {
  [[ $4 =~ ^[0-9]+$ ]] || check_failed "pixel_not: '$4' is not a palette index"
  local got
  got=$(png-pixel "$1" "$2" "$3") || check_failed "$1: no pixel ($2,$3)"
  [ "$got" != "$4" ] || check_failed "$1 ($2,$3) is $4"
}

# cell_colours FILE ROW COLUMN: the distinct colours of the 8x16 text cell, one a line.
cell_colours() {
  png-pixel "$1" $(( ($3 - 1) * 8 )) $(( ($2 - 1) * 16 )) 8 16 ||
    check_failed "$1: no text cell row $2, column $3"
}

# cell_shows FILE ROW COLUMN INDEX: some pixel of the text cell has colour INDEX (its glyph is
# drawn in that colour).
cell_shows() {
  [[ $4 =~ ^[0-9]+$ ]] || check_failed "cell_shows: '$4' is not a palette index"
  local colours
  colours=$(cell_colours "$1" "$2" "$3") || exit 1
  grep -qx "$4" <<<"$colours" ||
    check_failed "$1: no pixel of colour $4 in text cell row $2, column $3"
}

# cell_blank FILE ROW COLUMN: the text cell is all background.
cell_blank() {
  local colours
  colours=$(cell_colours "$1" "$2" "$3") || exit 1
  [ "$colours" = 0 ] || check_failed "$1: text cell row $2, column $3 is not blank"
}

# size FILE: the file's size in bytes (0 when missing).
size() { if [ -f "$1" ]; then stat -c %s "$1"; else echo 0; fi; }

# size_is FILE N: the file has N bytes (0: it is empty or missing).
size_is() {
  local got
  got=$(size "$1")
  [ "$got" = "$2" ] || check_failed "$1 has $got bytes, not $2"
}

# has_bytes FILE OFFSET LENGTH: the file reaches to OFFSET + LENGTH.
has_bytes() {
  local got
  got=$(size "$1")
  (( got >= $2 + $3 )) || check_failed "$1 has $got bytes, none at $2..$(( $2 + $3 - 1 ))"
}

# field FILE OFFSET LENGTH: the bytes (the file must hold them all).
field() {
  has_bytes "$1" "$2" "$3"
  dd if="$1" bs=1 skip="$2" count="$3" status=none
}

# text_is FILE OFFSET LENGTH TEXT: the LENGTH bytes at OFFSET are TEXT, blank-padded.
text_is() {
  (( ${#4} <= $3 )) || check_failed "text_is: '$4' is longer than $3"
  local got want
  want=$(printf "%-$3s" "$4")
  got=$(field "$1" "$2" "$3") || exit 1
  [ "$got" = "$want" ] || check_failed "$1 bytes $2..$(( $2 + $3 - 1 )): '$got', not '$want'"
}

# int16 FILE OFFSET: the little-endian 16-bit number.
int16() {
  has_bytes "$1" "$2" 2
  od -An -td2 -j "$2" -N 2 --endian=little "$1" | tr -d ' '
}

# int16_is FILE OFFSET N: the little-endian 16-bit number at OFFSET is N.
int16_is() {
  local got
  got=$(int16 "$1" "$2") || exit 1
  [ "$got" = "$3" ] || check_failed "$1 at $2: $got, not $3"
}

# same_bytes FILE1 OFFSET1 FILE2 OFFSET2 LENGTH: the two runs of LENGTH bytes are equal.
same_bytes() {
  has_bytes "$1" "$2" "$5"
  has_bytes "$3" "$4" "$5"
  cmp -n "$5" -i "$2:$4" "$1" "$3" >&2 ||
    check_failed "$1 from $2 and $3 from $4 differ in their $5 bytes"
}

# same_file FILE1 FILE2: the two files hold the same bytes.
same_file() {
  size_is "$2" "$(size "$1")"
  cmp "$1" "$2" >&2 || check_failed "$1 and $2 differ"
}

# log_is TEXT: the runner's output (log.txt) is TEXT.
log_is() {
  local got
  got=$(cat log.txt) || check_failed "no log.txt"
  [ "$got" = "$1" ] || check_failed "log.txt is '$got', not '$1'"
}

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
