#!/usr/bin/env bash
# The rights table against every code of the rights list: for each code the
# test seam takes out all of its checks and the walk of the commands whose
# rows name it must fail. A code that no row names (a right only the
# issuing frame's save asks) is tried on the issuing saves' rights table
# instead, which must fail too. Runs the codes in shards, one throwaway
# cluster each, in parallel; prints the codes no table fails for (none when
# the tables fail for all) with the reason, and exits non-zero then.
#   LOMVARA_TEST_JOBS  shards (default 4)
#   LOMVARA_JOGKODOK   comma-separated codes (default: the whole list)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
. "$root/scripts/pg.sh"

jobs=${LOMVARA_TEST_JOBS:-4}
build=${LOMVARA_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "${LOMVARA_BUILD_JOBS:-$(nproc)}" --target test_foablak test_mentesfegyelem

pg_test_clusters lomvara-jogkodok "$jobs"
work=$PG_TEST_DIR
password=$PG_TEST_PASSWORD
pids=()
for i in $(seq 0 $((jobs - 1))); do
  (cd "$build/tests" &&
    QT_QPA_PLATFORM=offscreen LOMVARA_TEST_PGPORT=${PG_TEST_PORTS[$i]} LOMVARA_TEST_SQLUSER=sa \
      LOMVARA_TEST_SQLPASS=$password LOMVARA_KIHAGYOTT_JOGKODOK="${LOMVARA_JOGKODOK:-*}" GTEST_TOTAL_SHARDS=$jobs \
      GTEST_SHARD_INDEX=$i ./test_foablak --gtest_filter='Kodonkent/JogkodKihagyasa.*' >"$work/shard$i.log" 2>&1 ||
    true) &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done

cat "$work"/shard*.log >"$work/all.log"
tested=$(grep -c '^\[ RUN      \] Kodonkent/' "$work/all.log" || true)
echo "codes tried: $tested"
if [ "$tested" -eq 0 ]; then
  echo "no code was tried:" >&2
  tail -n 20 "$work/all.log" >&2
  exit 1
fi
failed=$(sed -n 's/^\[  FAILED  \] Kodonkent\/JogkodKihagyasa\.TheTableFailsWithoutTheCodesChecks\/\([A-Z0-9_]*\),.*/\1/p' \
  "$work/all.log" | sort -u)
# The test's reason for a code: its first line naming what it found.
reason() {
  awk -v t="TheTableFailsWithoutTheCodesChecks/$1" '
    index($0, "[ RUN      ] ") && index($0, t) { on = 1; next }
    on && (index($0, "no row of the table") || index($0, "still refuses") || index($0, ": ")) &&
      !index($0, "Failure") && !index($0, "Value of") && !index($0, "Actual") && !index($0, "Expected") &&
      !index($0, "NOTICE") { print; exit }
    on && index($0, "[  FAILED  ]") { exit }' "$work/all.log"
}
# A code no row names: the issuing saves' table with the code taken out
# must fail (its refusals are expected there).
left=()
for k in $failed; do
  r=$(reason "$k")
  if [[ "$r" == *"no row of the table"* ]]; then
    if (cd "$build/tests" &&
      QT_QPA_PLATFORM=offscreen LOMVARA_TEST_PGPORT=${PG_TEST_PORTS[0]} LOMVARA_TEST_SQLUSER=sa \
        LOMVARA_TEST_SQLPASS=$password LOMVARA_KIHAGYOTT_JOGKOD=$k \
        ./test_mentesfegyelem --gtest_filter='MentesJogok.*' >"$work/kiallitas_$k.log" 2>&1); then
      left+=("$k: no row of the commands' table names it, and the issuing saves' table still passes without it")
    else
      echo "  $k: no row of the commands' table names it; the issuing saves' table fails without it"
    fi
  else
    left+=("$k: $r")
  fi
done
if [ ${#left[@]} -eq 0 ]; then
  echo "the tables fail for every code with its checks taken out"
  exit 0
fi
echo "codes no table fails for:"
for l in "${left[@]}"; do echo "  $l"; done
exit 1
