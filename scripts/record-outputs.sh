#!/usr/bin/env bash
# Records what velkaris-calc writes, standard output, standard error and
# exit status, for every command and option in several locales and both
# languages, into DIR, one file a run; with a third argument, the pictures
# of the windows too (build/tests/screenshots, on Xvfb's display $DISPLAY).
# Two records compare with diff -r: a change that means to keep every
# output shows none.
#   scripts/record-outputs.sh build /tmp/before [pictures]
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
calc="$build/cli/velkaris-calc"
mkdir -p "$out"

runs=(
  "days 94,5 92,5 365,25" "days 94.5 92.5 365.25" "angles 93;9 91;11 365;14,48" "--notation --seasons --anomaly days 94,5 92,5 365,25"
  "--dataset hipparchus days" "--dataset battani days" "--dataset callippus days" "days 1 2 0" "days 90 90 360" "angles 80 90 365"
  "split 65,42878366868" "split -0.0001" "join 1 2 3 4 5 6" "anomaly days 94,5 92,5 365,25" "--notation --step 3 anomaly --eks2 0,04"
  "seasons 0,041 65,4" "--notation seasons 0,041 65,4 365,2422" "steps days 94,5 92,5 365,25" "--ptolemy steps days 94,5 92,5 365,25"
  "--ptolemy --places 3 --cut steps days 94,5 92,5 365,25" "--ptolemy --format markdown --dataset hipparchus steps"
  "--ptolemy --format html steps angles 80 90 365" "--format markdown steps days 94,5 92,5 365,25" "datasets" "dataset hipparchus"
  "dataset battani" "epoch 2000" "epoch -1000" "epochs -1000 3000 500" "date 'Nabonassar 880 Athyr 7 2h'" "date 'JD 0'"
  "--calendar julian date '1582-10-10 12:00'" "date 'Philip 456 Athyr 7 23,99999999h'" "sun 'Nabonassar 880 Athyr 7 2h'"
  "--notation sun '132-09-25 12:00'" "--model eccentric 2;30 65;30 365;14,48 --equinox autumn 'Nabonassar 880 Athyr 7 2h' sun 'JD 1769600'"
  "--model days 94,5 92,5 365,25 --equinox spring '-140-03-24 06:00' --notation sun '-140-09-26 18:00'"
  "--model dataset battani --equinox autumn '880-09-19 00:00' sun '900-01-01 00:00'"
  "suns 'JD 1769539' 'JD 1769549' 1" "--notation --model eccentric 2.5 65.5 365.25 --equinox summer 'JD 1769539' suns 'JD 1769539' 'JD 1769541' 0,5"
  "steps sun 'Nabonassar 880 Athyr 7 2h'" "--places 2 --cut steps sun 'Nabonassar 880 Athyr 7 2h'"
  "--format html --model eccentric 2;30 65;30 365;14,48 --equinox autumn 'Nabonassar 880 Athyr 7 2h' steps sun 'JD 1769600'"
  "equinoxes 132" "equinoxes 2600" "--calendar julian equinoxes 3000" "--model eccentric 2.5 65.5 300 --equinox autumn 'JD 1769539' equinoxes 132"
  "sun yesterday" "sun 'JD 5000000'" "date 'Nabonassar 880 Athyr 7 24h'" "--places 2 sun X" "--calendar julian steps days 1 2 3"
  "--model eccentric 2.5 65.5 --equinox autumn X sun X" "suns 'JD 0' 'JD 10' 1e-300" "suns 'JD 10' 'JD 0' 1" "frobnicate" "--help" "--version"
)
table="$out/table.tsv"
printf 'mode\tspring\tsummer\tyear\ndays\t94,5\t92,5\t365,25\nangles\t93;9\t91;11\t365;14,48\ndays\tx\t1\t2\ndays\t90\t90\t360\n' > "$table"

n=0
for locale in C.UTF-8 ru_RU.UTF-8 de_DE.UTF-8 ar_EG.UTF-8; do
  for language in en ru; do
    for run in "${runs[@]}" "table $table" "--notation --seasons --anomaly table $table"; do
      n=$((n + 1))
      file="$out/$(printf '%04d' $n)"
      { printf '%s | %s | %s\n' "$locale" "$language" "${run//$table/TABLE}"
        eval "LC_ALL=$locale LANGUAGE=$language \"$calc\" $run" 2>&1; echo "status $?"; } > "$file" || true
    done
  done
done
echo "$n runs recorded in $out"
if [ $# -ge 3 ]; then
  for language in ru en; do
    mkdir -p "$out/pictures-$language"
    LANGUAGE=$language LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
      "$build/tests/screenshots" "$out/pictures-$language" 2>/dev/null
  done
  echo "pictures recorded in $out/pictures-ru and $out/pictures-en"
fi
