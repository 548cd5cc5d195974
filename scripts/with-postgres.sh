#!/usr/bin/env bash
# with-postgres.sh <command> [arguments...]
#
# Runs the command beside a throwaway PostgreSQL cluster: its data folder in a temporary
# directory, listening on a free port of 127.0.0.1 only, stopped and deleted when the command
# ends, however it ends. Debian's own cluster (port 5432) is never touched. The command finds
# the cluster in its environment:
#   ZELVO_TEST_PG_PORT      the port on 127.0.0.1
#   ZELVO_TEST_PG_PASSWORD  the password of the superuser "postgres"
#   ZELVO_TEST_PG_DATA      the data folder, for stopping and starting the server mid-test
#   ZELVO_TEST_PG_BIN       the folder of initdb, pg_ctl and psql
#   ZELVO_TEST_PG_AS        the account that runs the server
# Run as root, the server runs as "postgres"; run as anyone else, as that user.
set -euo pipefail

bin=/usr/lib/postgresql/15/bin
[ -x "$bin/initdb" ] || { echo "with-postgres.sh: $bin/initdb is missing (Debian package postgresql)" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  as_owner() { runuser -u postgres -- "$@"; }
else
  owner=$(id -un)
  as_owner() { "$@"; }
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/zelvo-pg.XXXXXX")
chown "$owner" "$dir"
chmod 700 "$dir"
stop_cluster() {
  as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop_cluster EXIT

password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
printf '%s\n' "$password" >"$dir/password"
chown "$owner" "$dir/password"
as_owner "$bin/initdb" -D "$dir/data" -U postgres --auth=scram-sha-256 \
  --pwfile="$dir/password" -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }
rm -f "$dir/password"

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

started=
for _ in $(seq 1 20); do
  port=$((20000 + RANDOM % 40000))
  port_in_use "$port" && continue
  cat >>"$dir/data/postgresql.conf" <<CONF
port = $port
listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir'
fsync = off
CONF
  # Another run may take the port between the check and the start: then try another.
  if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null; then
    started=1
    break
  fi
done
[ -n "$started" ] || { echo "with-postgres.sh: the cluster did not start" >&2; cat "$dir/server.log" >&2; exit 1; }

export ZELVO_TEST_PG_PORT=$port ZELVO_TEST_PG_PASSWORD=$password ZELVO_TEST_PG_DATA=$dir/data \
  ZELVO_TEST_PG_BIN=$bin ZELVO_TEST_PG_AS=$owner
set +e
"$@"
status=$?
set -e
exit $status
