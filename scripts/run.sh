#!/usr/bin/env bash
# Installs what is missing, builds, prepares a local PostgreSQL server when
# none runs, and starts the program. Arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LOMVARA_BUILD_DIR:-$root/build}

# The package check runs when the list changed or packages were installed or
# removed since it last passed; the build when a file of the tree is newer
# than the last build that passed.
deps_stamp=$build/.run-deps
build_stamp=$build/.run-build
packages_sum=$(sha256sum "$root/scripts/packages.txt" | cut -d' ' -f1)
if [ "$(cat "$deps_stamp" 2>/dev/null)" != "$packages_sum" ] || [ /var/lib/dpkg/status -nt "$deps_stamp" ]; then
  "$root/scripts/deps.sh"
  mkdir -p "$build"
  echo "$packages_sum" >"$deps_stamp"
fi
. "$root/scripts/pg.sh"

tree_changed() {
  [ ! -x "$build/lomvara" ] || [ ! -f "$build_stamp" ] ||
    [ -n "$(find "$root" \( -path "$build" -o -name '.git' -o -name 'build*' \) -prune -o -type f \
      -newer "$build_stamp" -print -quit)" ]
}
if tree_changed; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target lomvara
  touch "$build_stamp"
fi

export LOMVARA_CONFIG_DIR=${LOMVARA_CONFIG_DIR:-$HOME/.config/lomvara}
mkdir -p "$LOMVARA_CONFIG_DIR"
chmod 700 "$LOMVARA_CONFIG_DIR"
ini="$LOMVARA_CONFIG_DIR/machine.ini"

ini_get() { [ -f "$ini" ] && awk -F= -v k="$1" '$1==k {sub(/^[^=]*=/, ""); print; exit}' "$ini" || true; }
ini_set() {
  local tmp
  tmp=$(mktemp)
  if [ -f "$ini" ]; then
    # The value goes through the environment: a password never stands on a
    # command line that other users can see.
    k=$1 v=$2 awk '
      BEGIN { k = ENVIRON["k"]; v = ENVIRON["v"]; done = 0 }
      /^\[/ { if (section == "[General]" && !done) { print k "=" v; done = 1 } section = $0 }
      { if (section == "[General]" && index($0, k "=") == 1) { if (!done) print k "=" v; done = 1; next } print }
      END { if (!done) { if (section != "[General]") print "[General]"; print k "=" v } }' "$ini" >"$tmp"
  else
    printf '[General]\n%s=%s\n' "$1" "$2" >"$tmp"
  fi
  mv "$tmp" "$ini"
  chmod 600 "$ini"
}

# open_to_network DIR NETWORK: lets the workstations of NETWORK log in to the
# cluster over TLS, listening on this computer's addresses inside NETWORK; a
# running cluster is restarted for it.
open_to_network() {
  local addresses names
  addresses=$(pg_machine_addresses "$2") || exit 1
  if [ -z "$addresses" ]; then
    echo "No address of this computer lies in $2" >&2
    exit 1
  fi
  names=$(hostname)
  [ "$(hostname -f 2>/dev/null || hostname)" = "$names" ] || names+=",$(hostname -f)"
  if as_pg "$PGBIN/pg_ctl" -D "$1" status >/dev/null 2>&1; then
    as_pg "$PGBIN/pg_ctl" -D "$1" -m fast -w stop >/dev/null
  fi
  pg_open_network "$1" "$2" "$names" $addresses || exit 1
  echo "The server takes TLS logins from $2 on $addresses as $names;"
  echo "the workstations need its CA file $1/lomvara-ca.crt"
}

# The installation's default SQL login and passwords.
[ -n "$(ini_get SQLUSER)" ] || ini_set SQLUSER sa
[ -n "$(ini_get SQLPASS_ALAPERTELMEZETT)" ] || ini_set SQLPASS_ALAPERTELMEZETT Qorbelindaxy7
[ -n "$(ini_get OLDSQLPASS_ALAPERTELMEZETT)" ] || ini_set OLDSQLPASS_ALAPERTELMEZETT morbelintaxe

# A local server of our own, unless LOMVARA_NO_LOCAL_SERVER=1.
if [ "${LOMVARA_NO_LOCAL_SERVER:-0}" != 1 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    data=/var/lib/lomvara/pgdata
    mkdir -p /var/lib/lomvara
  else
    data=$HOME/.local/share/lomvara/pgdata
    mkdir -p "$(dirname "$data")"
  fi
  if [ ! -f "$data/PG_VERSION" ]; then
    echo "Preparing a local PostgreSQL server in $data"
    # A password of its own; one set for this machine already stays in force.
    [ -n "$(ini_get SQLPASS)" ] || ini_set SQLPASS "$(pg_new_password)"
    pg_init "$data" "$(ini_get SQLUSER)" "$(ini_get SQLPASS)"
  fi
  if [ -n "${LOMVARA_NETWORK:-}" ]; then
    open_to_network "$data" "$LOMVARA_NETWORK"
  fi
  port=$(ini_get SQLPORT)
  port=${port:-5432}
  if ! as_pg "$PGBIN/pg_ctl" -D "$data" status >/dev/null 2>&1; then
    if ! pg_port_free "$port"; then
      port=5433
      while ! pg_port_free "$port"; do port=$((port + 1)); done
    fi
    pg_start "$data" "$port"
  fi
  ini_set SQLPORT "$port"
  ini_set SQLADATMAPPA "$data"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: set DISPLAY (or run under xvfb-run) to see the program's windows." >&2
fi
exec "$build/lomvara" "$@"
