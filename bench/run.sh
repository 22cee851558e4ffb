#!/usr/bin/env bash
# Builds the benchmarks, starts a PostgreSQL cluster of their own, generates
# the large company when it is missing (or with --generate), and runs the
# benchmarks with the covering indexes and without them.
#   bench/run.sh [--generate] [--meret X] [--mag N] [--csak] [program...] [-- benchmark flags]
# Programs named (eladotttetelek, or lomvara_eladotttetelek_bench) run alone,
# without the pass over the dropped indexes; --csak runs none (generation
# only). Flags after -- go to every program (--benchmark_filter=...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/pg.sh"

build=${LOMVARA_BUILD_DIR:-$root/build-bench}
data=${LOMVARA_BENCH_DIR:-$build/benchdb}
generalas=0
gen_args=()
programok=()
bench_args=()
csak=0
while [ $# -gt 0 ]; do
  case $1 in
    --generate) generalas=1 ;;
    --meret|--mag) gen_args+=("$1" "$2"); shift ;;
    --csak) csak=1 ;;
    --) shift; bench_args=("$@"); break ;;
    *) nev=${1#lomvara_}; programok+=("lomvara_${nev%_bench}_bench") ;;
  esac
  shift
done

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DLOMVARA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${LOMVARA_BUILD_JOBS:-3}" --target lomvara_benchmarks navcomm

mkdir -p "$data"
chmod 755 "$data"
if [ ! -f "$data/jelszo" ]; then
  (umask 077; pg_new_password >"$data/jelszo")
  pg_init "$data/pg" sa "$(cat "$data/jelszo")"
  generalas=1
fi
# A fast stop writes a checkpoint: the next start need not replay the
# gigabytes of WAL that the generation left, which outlasts pg_start's wait.
trap 'if [ -f "$data/pg/postmaster.pid" ]; then as_pg "$PGBIN/pg_ctl" -D "$data/pg" -m fast stop >/dev/null; fi' EXIT
port=$(pg_start_free_port "$data/pg" -c shared_buffers=2GB -c work_mem=64MB -c maintenance_work_mem=1GB \
  -c max_wal_size=8GB -c fsync=off -c synchronous_commit=off -c full_page_writes=off)

export LOMVARA_BENCH_PGPORT=$port LOMVARA_BENCH_SQLUSER=sa LOMVARA_BENCH_SQLPASS=$(cat "$data/jelszo")
[ "$generalas" = 1 ] && "$build/bench/lomvara_nagyceg" "${gen_args[@]}"
echo "cores: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg)"
# A failing program does not stop the others; the run fails at the end. A
# benchmark that reports an error ("ERROR OCCURRED") fails its program, which
# itself still exits 0.
failed=()
kimenet=$(mktemp)
trap 'rm -f "$kimenet"; if [ -f "$data/pg/postmaster.pid" ]; then as_pg "$PGBIN/pg_ctl" -D "$data/pg" -m fast stop >/dev/null; fi' EXIT
futtatas() {
  local nev=$1
  shift
  if ! "$@" 2>&1 | tee "$kimenet" || grep -q "ERROR OCCURRED" "$kimenet"; then
    failed+=("$nev")
  fi
}
if [ "$csak" = 1 ]; then
  exit 0
elif [ ${#programok[@]} -gt 0 ]; then
  for program in "${programok[@]}"; do
    futtatas "$program" "$build/bench/$program" "${bench_args[@]}"
  done
else
  for program in "$build"/bench/lomvara_*_bench; do
    futtatas "$(basename "$program")" "$program" "${bench_args[@]}"
  done
  # The stock sums once more without their covering indexes.
  futtatas "lomvara_keszlet_bench (nelkul)" env LOMVARA_BENCH_INDEX=nelkul "$build/bench/lomvara_keszlet_bench" \
    "${bench_args[@]}"
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
