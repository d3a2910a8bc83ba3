#!/usr/bin/env bash
# Draws the six palette images of the two entry fields: a small white entry box
# holding right-aligned "1.5" (decimal field) or "12" (digits field), at 24, 36
# and 48 pixels. Written as 8-bit RGBA, not interlaced, without time stamps, so
# running it again gives the same files. Needs ImageMagick 6 (convert).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# calc EXPRESSION: the expression rounded to a whole number
calc() { awk "BEGIN { printf \"%d\", ($1) + 0.5 }"; }

draw() { # draw NAME TEXT SIZE
    local name=$1 text=$2 s=$3
    local f="$s / 24"
    # The box spans the width and rows 4 to 19 of the 24-pixel image. Frame and
    # inner face are filled on whole pixels, so the frame stays sharp.
    local top bottom frame radius
    top=$(calc "4 * $f"); bottom=$(calc "20 * $f - 1")
    frame=$(calc "$f"); radius=$(calc "2 * $f")
    convert -size "${s}x${s}" xc:none \
        -fill '#3c4a5c' -draw "roundrectangle 0,$top $((s - 1)),$bottom $radius,$radius" \
        -fill '#ffffff' -draw "rectangle $frame,$((top + frame)) $((s - 1 - frame)),$((bottom - frame))" \
        -fill '#0b3d91' -font DejaVu-Sans-Condensed-Bold -pointsize "$(calc "10 * $f")" \
        -gravity East -annotate "+$(calc "3 * $f")+0" "$text" \
        -strip -define png:color-type=6 -define png:bit-depth=8 -interlace none \
        "PNG32:$name.png"
}

for field in "TDECIMALNUMBEREDIT 1.5" "TNUMBEREDIT 12"; do
    set -- $field
    draw "$1" "$2" 24
    draw "$1_150" "$2" 36
    draw "$1_200" "$2" 48
done
