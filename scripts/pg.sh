# PostgreSQL cluster helpers, sourced by run.sh and test.sh.
# The server refuses to run as root, so root runs it as the postgres user.

PGBIN=${PGBIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}

as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# pg_port_free PORT: true when nothing listens on 127.0.0.1:PORT.
pg_port_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# pg_init DIR SUPERUSER PASSWORD: a new cluster with password authentication.
pg_init() {
  local dir=$1 user=$2 password=$3 pwfile
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
  chmod 700 "$dir"
  pwfile=$(mktemp)
  printf '%s\n' "$password" >"$pwfile"
  [ "$(id -u)" -eq 0 ] && chown postgres "$pwfile"
  chmod 600 "$pwfile"
  as_pg "$PGBIN/initdb" -D "$dir" -U "$user" --pwfile="$pwfile" \
    --auth=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 >/dev/null
  rm -f "$pwfile"
}

# pg_start DIR PORT [extra settings...]: starts the cluster on loopback.
pg_start() {
  local dir=$1 port=$2
  shift 2
  as_pg "$PGBIN/pg_ctl" -D "$dir" -l "$dir/server.log" -w -t 60 \
    -o "-p $port -c listen_addresses=127.0.0.1 -c unix_socket_directories=$dir $*" start >/dev/null
}

pg_stop() {
  [ -f "$1/postmaster.pid" ] && as_pg "$PGBIN/pg_ctl" -D "$1" -m immediate stop >/dev/null 2>&1
  return 0
}

# pg_start_free_port DIR [settings...]: starts on a free random port and prints it.
pg_start_free_port() {
  local dir=$1 port try
  shift
  for try in 1 2 3 4 5 6 7 8; do
    port=$((20000 + RANDOM % 40000))
    pg_port_free "$port" || continue
    if pg_start "$dir" "$port" "$@"; then
      echo "$port"
      return 0
    fi
  done
  echo "Could not start PostgreSQL in $dir" >&2
  cat "$dir/server.log" >&2 || true
  return 1
}
