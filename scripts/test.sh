#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test against throwaway
# PostgreSQL clusters on loopback (one per parallel test slot). Clusters are
# started only when a selected test reaches the database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
. "$root/scripts/pg.sh"

jobs=${LOMVARA_TEST_JOBS:-$(nproc)}
build=${LOMVARA_BUILD_DIR:-$root/build}

# LOMVARA_UNITY_BUILD=ON (the CI run) compiles in batches of files.
unity=()
if [ -n "${LOMVARA_UNITY_BUILD:-}" ]; then
  unity=(-DLOMVARA_UNITY_BUILD="$LOMVARA_UNITY_BUILD")
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "${unity[@]}" >/dev/null
cmake --build "$build" -j "${LOMVARA_BUILD_JOBS:-$(nproc)}"
cd "$build"

osa=$(sed -n 's/^LOMVARA_NAV_OSA:PATH=//p' CMakeCache.txt)
if [ ! -f "$osa/xsd/invoiceApi.xsd" ]; then
  echo "The online invoice interface package is missing ($osa): the tests that need its schemas and samples" \
    "are skipped. Put the package (nav-osa-3.0, with its xsd and samples folders) beside the source tree as" \
    "../shared/nav-osa-3.0, or name its folder in LOMVARA_NAV_OSA."
fi
adoellenorzes=$(sed -n 's/^LOMVARA_NAV_ADOELLENORZES:PATH=//p' CMakeCache.txt)
if [ ! -f "$adoellenorzes/szamla-2013.xsd" ]; then
  echo "The tax-audit file's official schema is missing ($adoellenorzes): the tax-audit export's tests are" \
    "skipped. Put its folder (nav-adoellenorzes, with szamla-2013.xsd) beside the source tree as" \
    "../shared/nav-adoellenorzes, or name it in LOMVARA_NAV_ADOELLENORZES."
fi

resources=()
adatbazisos=$(ctest -N -L '^adatbazis$' "$@" | sed -n 's/^Total Tests: //p')
if [ "${adatbazisos:-0}" -gt 0 ]; then
  pg_test_clusters lomvara-test "$jobs"
  slots=()
  for port in "${PG_TEST_PORTS[@]}"; do
    slots+=("{\"id\":\"$port\",\"slots\":1}")
  done
  spec="$PG_TEST_DIR/resources.json"
  printf '{"version":{"major":1,"minor":0},"local":[{"pg":[%s]}]}\n' "$(IFS=,; echo "${slots[*]}")" >"$spec"
  resources=(--resource-spec-file "$spec")
  export LOMVARA_TEST_SQLUSER=sa LOMVARA_TEST_SQLPASS="$PG_TEST_PASSWORD"
fi

export QT_QPA_PLATFORM=offscreen
ctest "${resources[@]}" -j "$jobs" --output-on-failure "$@"
