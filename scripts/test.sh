#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test against throwaway
# PostgreSQL clusters on loopback (one per parallel test slot).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
. "$root/scripts/pg.sh"

jobs=${LOMVARA_TEST_JOBS:-$(nproc)}
build=${LOMVARA_BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "${LOMVARA_BUILD_JOBS:-$(nproc)}"

work=$(mktemp -d /tmp/lomvara-test.XXXXXX)
chmod 755 "$work"
dirs=()
cleanup() {
  for d in "${dirs[@]}"; do pg_stop "$d"; done
  rm -rf "$work"
}
trap cleanup EXIT

password=$(pg_new_password)
pg_init "$work/template" sa "$password"
slots=()
for i in $(seq 1 "$jobs"); do
  d="$work/pg$i"
  cp -a "$work/template" "$d"
  dirs+=("$d")
  port=$(pg_start_free_port "$d" -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=40)
  slots+=("{\"id\":\"$port\",\"slots\":1}")
done
spec="$work/resources.json"
printf '{"version":{"major":1,"minor":0},"local":[{"pg":[%s]}]}\n' "$(IFS=,; echo "${slots[*]}")" >"$spec"

export LOMVARA_TEST_SQLUSER=sa LOMVARA_TEST_SQLPASS="$password" QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --resource-spec-file "$spec" -j "$jobs" --output-on-failure "$@"
