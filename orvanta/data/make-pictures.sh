#!/usr/bin/env bash
# Draws the program's own button and product pictures with ImageMagick.
# Run from this folder; the PNGs it writes are kept beside it.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold
btn() { convert -size 48x42 xc:none "$@" PNG32:"$out"; }

# Effect buttons (57 by 49 pixels fit the 855 by 735 twip buttons with their bevel).
out=eff-anim.png;        btn -fill '#303030' -draw 'rectangle 4,8 44,34' -fill white \
  -draw 'rectangle 7,11 10,14' -draw 'rectangle 7,28 10,31' -draw 'rectangle 38,11 41,14' -draw 'rectangle 38,28 41,31' \
  -fill '#ffb000' -draw 'rectangle 13,12 23,30' -fill '#30a0ff' -draw 'rectangle 25,12 35,30'
out=eff-animwizard.png;  btn -fill '#303030' -draw 'rectangle 4,14 36,36' -fill '#ffb000' -draw 'rectangle 8,18 18,32' \
  -fill '#30a0ff' -draw 'rectangle 21,18 31,32' -stroke '#7a4a10' -strokewidth 3 -draw 'line 30,12 44,2' \
  -stroke none -fill '#ffe000' -draw 'polygon 30,4 32,9 37,9 33,12 35,17 30,14 25,17 27,12 23,9 28,9'
out=eff-bbwizard.png;    btn -fill '#2050c0' -draw 'rectangle 3,6 45,26' -fill white -draw 'rectangle 7,10 30,13' \
  -draw 'rectangle 7,17 22,20' -fill '#ffb000' -draw 'polygon 33,9 41,16 33,23' -fill '#606060' \
  -draw 'rectangle 12,26 15,40' -draw 'rectangle 33,26 36,40'
out=eff-clock.png;       btn -fill white -stroke '#202080' -strokewidth 3 -draw 'circle 24,21 24,3' \
  -stroke '#202020' -strokewidth 3 -draw 'line 24,21 24,9' -strokewidth 2 -draw 'line 24,21 33,26' \
  -stroke none -fill '#c00000' -draw 'circle 24,21 24,23'
out=eff-dynabut.png;     btn -fill '#c0c0c0' -stroke '#707070' -draw 'roundrectangle 4,8 44,30 5,5' -stroke none \
  -fill '#20a020' -draw 'roundrectangle 8,12 40,26 4,4' -fill black -stroke white \
  -draw 'polygon 28,20 28,40 33,35 37,42 40,40 36,33 42,33'
out=eff-fade.png;        convert -size 42x36 gradient:'#ffffff-#3060ff' -rotate 90 -gravity center \
  -background none -extent 48x42 PNG32:"$out"
out=eff-imageeffects.png; btn -fill '#a0d8ff' -draw 'rectangle 4,4 44,24' -fill '#208020' -draw 'polygon 4,24 16,10 26,20 34,12 44,24' \
  -fill '#ffe000' -draw 'circle 38,8 38,11' -fill '#3070c0' -draw 'rectangle 4,25 44,38' -stroke '#a0d8ff' \
  -draw 'line 8,29 20,29' -draw 'line 24,33 40,33' -draw 'line 12,36 30,36'
out=eff-password.png;    btn -fill none -stroke '#606060' -strokewidth 4 -draw 'arc 14,4 34,28 180,360' \
  -draw 'line 14,16 14,20' -draw 'line 34,16 34,20' -stroke none -fill '#e0a000' -draw 'roundrectangle 9,18 39,39 3,3' \
  -fill '#402000' -draw 'circle 24,26 24,29' -draw 'rectangle 23,27 25,34'
out=eff-statusbar.png;   btn -fill white -stroke '#606060' -draw 'rectangle 3,4 45,38' -stroke none -fill '#2050c0' \
  -draw 'rectangle 4,5 44,10' -fill '#d0d0d0' -draw 'rectangle 4,31 44,37' -fill '#202020' \
  -draw 'rectangle 8,33 28,35' -fill '#c00000' -draw 'polygon 36,34 42,30 42,38'
out=eff-swirly.png;      btn -fill none -strokewidth 3 -stroke '#e02020' -draw 'arc 6,3 42,39 180,360' \
  -stroke '#20a020' -draw 'arc 12,9 42,39 0,180' -stroke '#2060e0' -draw 'arc 12,13 34,31 180,360' \
  -stroke '#e0a000' -draw 'arc 18,17 34,31 0,180'
out=eff-typer.png;       btn -fill '#404040' -draw 'roundrectangle 3,18 45,40 3,3' -fill '#e0e0e0' \
  -draw 'rectangle 7,22 13,27' -draw 'rectangle 16,22 22,27' -draw 'rectangle 25,22 31,27' -draw 'rectangle 34,22 40,27' \
  -draw 'rectangle 10,31 37,36' -fill white -stroke '#808080' -draw 'rectangle 10,2 38,17' -stroke none \
  -fill '#202020' -draw 'rectangle 14,6 30,8' -draw 'rectangle 14,11 24,13'
out=eff-smoothscroll.png; btn -fill '#202060' -draw 'rectangle 2,12 46,30' -fill '#ffff60' -draw 'rectangle 6,17 20,19' \
  -draw 'rectangle 24,17 40,19' -draw 'rectangle 10,23 34,25' -fill '#c00000' -draw 'polygon 4,36 16,32 16,40' \
  -draw 'rectangle 16,35 44,37'
out=eff-fademsg.png;     btn -fill '#1040a0' -draw 'rectangle 4,8 12,34' -fill '#5078c0' -draw 'rectangle 16,8 24,34' \
  -fill '#90b0e0' -draw 'rectangle 28,8 36,34' -fill '#d0e0f8' -draw 'rectangle 40,8 44,34'
out=eff-navticker.png;   btn -fill black -draw 'rectangle 2,13 46,29' -fill '#40ff40' -draw 'rectangle 5,19 14,22' \
  -draw 'rectangle 17,19 22,22' -fill '#40c0ff' -draw 'rectangle 25,19 36,22' -fill '#40ff40' -draw 'rectangle 39,19 44,22' \
  -fill '#40c0ff' -draw 'rectangle 25,24 36,25'
out=eff-pulldown.png;    btn -fill white -stroke '#606060' -draw 'rectangle 4,4 44,13' -stroke none -fill '#c0c0c0' \
  -draw 'rectangle 35,5 43,12' -fill black -draw 'polygon 36,7 42,7 39,11' -fill white -stroke '#606060' \
  -draw 'rectangle 4,14 34,39' -stroke none -fill '#2050c0' -draw 'rectangle 5,22 33,29' -fill '#404040' \
  -draw 'rectangle 8,17 26,19' -draw 'rectangle 8,33 24,35' -fill white -draw 'rectangle 8,25 28,27'
out=eff-sound.png;       btn -fill '#404040' -draw 'polygon 6,15 14,15 24,6 24,36 14,27 6,27' -fill none -stroke '#2060e0' \
  -strokewidth 3 -draw 'arc 20,12 32,30 -60,60' -draw 'arc 20,6 40,36 -60,60'

# Side bar of the preview (885 by 750 twip buttons: 59 by 50 pixels).
sb() { convert -size 50x42 xc:none "$@" PNG32:"$out"; }
out=pv-preview.png;  sb -fill white -stroke '#606060' -draw 'rectangle 4,4 46,38' -stroke none -fill '#2050c0' \
  -draw 'rectangle 5,5 45,10' -fill none -stroke '#202020' -strokewidth 3 -draw 'circle 22,23 22,15' \
  -draw 'line 28,29 36,36'
out=pv-edit.png;     sb -fill white -stroke '#606060' -draw 'rectangle 6,3 36,39' -stroke none -fill '#808080' \
  -draw 'rectangle 10,9 30,10' -draw 'rectangle 10,15 30,16' -draw 'rectangle 10,21 24,22' -stroke '#d08000' \
  -strokewidth 5 -draw 'line 22,34 42,12' -stroke none -fill '#303030' -draw 'polygon 19,37 20,31 25,36'
out=pv-manual.png;   sb -fill white -stroke '#606060' -draw 'rectangle 4,6 24,36' -draw 'rectangle 26,6 46,36' \
  -stroke none -fill '#2060e0' -draw 'rectangle 8,12 20,14' -draw 'rectangle 8,18 20,20' -fill '#c00000' \
  -draw 'polygon 22,26 30,21 30,31'
out=pv-autocopy.png; sb -fill '#e0b040' -stroke '#806020' -draw 'polygon 4,12 18,12 21,16 46,16 46,38 4,38' \
  -stroke none -fill white -draw 'rectangle 14,4 30,22' -fill '#20a020' -draw 'polygon 24,22 36,22 30,30' \
  -draw 'rectangle 27,10 33,22'
out=pv-return.png;   sb -fill '#2050c0' -draw 'polygon 4,20 18,8 18,15 40,15 40,25 18,25 18,32' \
  -fill '#606060' -draw 'rectangle 40,15 44,34' -draw 'rectangle 22,30 44,34'

# Small buttons of the manual-copy panel and the dialogs' help button.
sm() { convert -size 16x16 xc:none "$@" PNG32:"$out"; }
out=cut.png;   sm -fill none -stroke '#303030' -draw 'circle 4,12 4,14' -draw 'circle 11,12 11,14' \
  -draw 'line 5,10 11,1' -draw 'line 10,10 4,1'
out=copy.png;  sm -fill white -stroke '#303030' -draw 'rectangle 1,1 9,11' -draw 'rectangle 6,4 14,14' \
  -stroke '#2060e0' -draw 'line 8,8 12,8' -draw 'line 8,11 12,11'
out=paste.png; sm -fill '#c08040' -stroke '#604020' -draw 'rectangle 1,2 11,14' -fill '#c0c0c0' \
  -draw 'rectangle 4,1 8,3' -fill white -stroke '#303030' -draw 'rectangle 7,6 14,15'
out=delete.png; sm -fill none -stroke '#c02020' -strokewidth 2 -draw 'line 3,3 13,13' -draw 'line 13,3 3,13'
out=help.png;  convert -size 16x16 xc:none -fill '#2050c0' -font "$font" -pointsize 15 -gravity center \
  -annotate +0+0 '?' PNG32:"$out"

# Product picture of the splash and the About box (240 by 72 pixels: 3600 by 1080 twips).
convert -size 240x72 xc:none -fill '#2050c0' -draw 'circle 36,36 36,4' -fill '#30a0ff' -draw 'circle 36,36 36,13' \
  -fill '#ffb000' -draw 'polygon 36,15 41,29 56,29 44,38 49,53 36,44 23,53 28,38 16,29 31,29' \
  -fill '#2050c0' -font "$font" -pointsize 34 -annotate +78+48 'Orvanta' PNG32:product.png
