# PostgreSQL cluster helpers, sourced by run.sh, test.sh and the scripts
# that run tests.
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

# pg_new_password: a random password of letters and digits.
pg_new_password() {
  head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9'
}

# The settings of a cluster opened to the network (pg_open_network).
PG_NETWORK_CONF=lomvara_network.conf

# pg_start DIR PORT [extra settings...]: starts the cluster on loopback, or
# on the addresses that its network settings name.
pg_start() {
  local dir=$1 port=$2 listen="-c listen_addresses=127.0.0.1"
  shift 2
  [ -f "$dir/$PG_NETWORK_CONF" ] && listen=
  as_pg "$PGBIN/pg_ctl" -D "$dir" -l "$dir/server.log" -w -t 60 \
    -o "-p $port $listen -c unix_socket_directories=$dir $*" start >/dev/null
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

# pg_test_clusters NAME COUNT: COUNT throwaway clusters for the tests, each
# a copy of one new cluster whose superuser sa has a new password, started
# on a free loopback port with durability off, in a private folder
# /tmp/NAME.XXXXXX that is removed, its clusters stopped, when the script
# exits. Sets PG_TEST_DIR, PG_TEST_PASSWORD and PG_TEST_PORTS (a port per
# cluster, in order).
pg_test_clusters() {
  local name=$1 count=$2 i d port
  PG_TEST_DIR=$(mktemp -d "/tmp/$name.XXXXXX")
  chmod 755 "$PG_TEST_DIR"
  trap pg_test_cleanup EXIT
  PG_TEST_PORTS=()
  PG_TEST_PASSWORD=$(pg_new_password)
  pg_init "$PG_TEST_DIR/template" sa "$PG_TEST_PASSWORD"
  for i in $(seq 1 "$count"); do
    d="$PG_TEST_DIR/pg$i"
    cp -a "$PG_TEST_DIR/template" "$d"
    port=$(pg_start_free_port "$d" -c fsync=off -c synchronous_commit=off -c full_page_writes=off \
      -c max_connections=40)
    PG_TEST_PORTS+=("$port")
  done
}

# pg_test_cleanup: stops the clusters of pg_test_clusters, removes its folder.
pg_test_cleanup() {
  local d
  [ -n "${PG_TEST_DIR:-}" ] || return 0
  for d in "$PG_TEST_DIR"/pg*; do
    [ -d "$d" ] && pg_stop "$d"
  done
  rm -rf "$PG_TEST_DIR"
}

# pg_ip ADDRESS...: the addresses in their normal form, or fails.
pg_ip() {
  python3 -c 'import ipaddress, sys; print(" ".join(str(ipaddress.ip_address(a)) for a in sys.argv[1:]))' "$@" \
    2>/dev/null || { echo "Not an IP address: $*" >&2; return 1; }
}

# pg_network NETWORK: the network (192.168.1.0/24) in its normal form, or fails.
pg_network() {
  python3 -c 'import ipaddress, sys; print(ipaddress.ip_network(sys.argv[1], strict=False))' "$1" 2>/dev/null ||
    { echo "Not a network: $1 (for example 192.168.1.0/24)" >&2; return 1; }
}

# pg_machine_addresses NETWORK: this computer's addresses inside NETWORK.
pg_machine_addresses() {
  local network
  network=$(pg_network "$1") || return 1
  # shellcheck disable=SC2046
  python3 -c 'import ipaddress, sys
net = ipaddress.ip_network(sys.argv[1])
print(" ".join(a for a in sys.argv[2:] if ipaddress.ip_address(a.split("%")[0]) in net))' "$network" $(hostname -I)
}

# pg_as_owner DIR FILE: FILE (written by us) belongs to the server's user.
pg_as_owner() {
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$1/$2"
  chmod 600 "$1/$2"
}

# pg_certificates DIR NAMES ADDRESSES: a CA (kept once made: the workstations
# trust its lomvara-ca.crt) and a server certificate signed by it for the
# comma-separated host NAMES and the ADDRESSES.
pg_certificates() {
  local dir=$1 names=$2 addresses=$3 san= n a
  for n in ${names//,/ }; do san+=",DNS:$n"; done
  for a in $addresses; do san+=",IP:$a"; done
  if [ ! -f "$dir/lomvara-ca.crt" ]; then
    as_pg openssl req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 \
      -subj "/CN=Lomvara CA ${names%%,*}" -addext basicConstraints=critical,CA:TRUE \
      -addext keyUsage=critical,keyCertSign,cRLSign \
      -keyout "$dir/lomvara-ca.key" -out "$dir/lomvara-ca.crt" 2>/dev/null || return 1
  fi
  printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' \
    "${san#,}" >"$dir/server.ext"
  pg_as_owner "$dir" server.ext
  as_pg openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=${names%%,*}" \
    -keyout "$dir/server.key" -out "$dir/server.csr" 2>/dev/null &&
    as_pg openssl x509 -req -in "$dir/server.csr" -CA "$dir/lomvara-ca.crt" -CAkey "$dir/lomvara-ca.key" \
      -set_serial "0x$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')" -days 3650 \
      -extfile "$dir/server.ext" -out "$dir/server.crt" 2>/dev/null
  local ok=$?
  rm -f "$dir/server.csr" "$dir/server.ext"
  return $ok
}

# pg_open_network DIR NETWORK NAMES ADDRESS...: lets the workstations of
# NETWORK log in with a password over TLS (hostssl ... scram-sha-256; the
# same network without TLS is refused), and opens nothing else: the server
# listens on loopback and on the ADDRESSes of this computer, with a
# certificate for the comma-separated host NAMES of this computer. Running it
# again replaces the network and keeps the CA. Takes effect at the next start.
pg_open_network() {
  local dir=$1 network names=$3 addresses tmp
  network=$(pg_network "$2") || return 1
  shift 3
  addresses=$(pg_ip "$@") || return 1
  if [ -z "$addresses" ] || ! [[ $names =~ ^[A-Za-z0-9][A-Za-z0-9.-]*(,[A-Za-z0-9][A-Za-z0-9.-]*)*$ ]]; then
    echo "pg_open_network: host names (a,b) and addresses are needed" >&2
    return 1
  fi
  pg_certificates "$dir" "$names" "$addresses" || { echo "Could not make the certificates in $dir" >&2; return 1; }
  # The network's rules come first, so that no broader rule below takes its
  # connections without TLS.
  tmp=$(mktemp)
  { printf 'hostssl all all %s scram-sha-256 # lomvara-network\n' "$network"
    printf 'hostnossl all all %s reject # lomvara-network\n' "$network"
    grep -v '# lomvara-network$' "$dir/pg_hba.conf" || true; } >"$tmp"
  cat "$tmp" >"$dir/pg_hba.conf"
  rm -f "$tmp"
  printf "listen_addresses = '127.0.0.1,%s'\nssl = on\nssl_cert_file = 'server.crt'\nssl_key_file = 'server.key'\n" \
    "${addresses// /,}" >"$dir/$PG_NETWORK_CONF"
  pg_as_owner "$dir" "$PG_NETWORK_CONF"
  grep -q "^include_if_exists = '$PG_NETWORK_CONF'" "$dir/postgresql.conf" ||
    echo "include_if_exists = '$PG_NETWORK_CONF'" >>"$dir/postgresql.conf"
}
