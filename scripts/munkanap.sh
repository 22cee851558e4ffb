#!/usr/bin/env bash
# The simulated working day, longer than the build's: days with fresh seeds
# (or one seed replayed), more workstations and operations, one day after
# the other until the time is up or a day breaks a rule. Each day prints its
# seed; a broken day prints its workstations' logs and keeps them.
#
#   scripts/munkanap.sh [-p minutes] [-a workstations] [-m operations] [-s seed] [-k skipped]
#
#   -p  how long to keep playing days (default 60 minutes)
#   -a  workstations of a day (default 10)
#   -m  operations of each workstation (default 150)
#   -s  the seed of every day (default: a fresh one each day)
#   -k  operations left out, comma-separated (default: none, as in the build; see
#       tests/munkanap/munkanap_test.cpp)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

perc=60
allomasok=10
muveletek=150
mag=uj
kihagyott=
while getopts "p:a:m:s:k:" o; do
  case $o in
    p) perc=$OPTARG ;;
    a) allomasok=$OPTARG ;;
    m) muveletek=$OPTARG ;;
    s) mag=$OPTARG ;;
    k) kihagyott=$OPTARG ;;
    *) sed -n '2,16p' "$0"; exit 2 ;;
  esac
done

export LOMVARA_MUNKANAP_MAG=$mag LOMVARA_MUNKANAP_ALLOMASOK=$allomasok LOMVARA_MUNKANAP_MUVELETEK=$muveletek
[ -n "$kihagyott" ] && export LOMVARA_MUNKANAP_KIHAGYOTT=$kihagyott
# A day of many workstations takes a server of its own with room for their
# connections; the build's clusters are started by the test script.
export LOMVARA_TEST_JOBS=1
vege=$(( $(date +%s) + perc * 60 ))
napok=0
ido=0
while [ "$(date +%s)" -lt "$vege" ]; do
  kezdet=$(date +%s)
  set +e
  "$root/scripts/test.sh" -R '^Munkanap\.EgyNap' --timeout 7200 -V 2>&1 |
    grep -E '^[0-9]+: (munkanap:|seed |workstation |  |#|HIBA|at the end|invoice|\[  )'
  eredmeny=${PIPESTATUS[0]}
  set -e
  napok=$((napok + 1))
  ido=$((ido + $(date +%s) - kezdet))
  echo "munkanap.sh: day $napok done in $(( $(date +%s) - kezdet )) s, $((ido / 60)) min of days so far"
  if [ "$eredmeny" -ne 0 ]; then
    echo "munkanap.sh: day $napok broke a rule (its seed above replays it)"
    exit 1
  fi
done
echo "munkanap.sh: $napok days of $allomasok workstations x $muveletek operations, $((ido / 60)) min, no rule broken"
