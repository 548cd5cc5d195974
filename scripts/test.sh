#!/usr/bin/env bash
# Set-up, build, check the formatting and run every test through CTest (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/check-format.sh
unset DISPLAY
cd build
# The central log's tests talk to a real PostgreSQL server: a throwaway cluster of their own.
export ZELVO_REQUIRE_PG=1
bash ../scripts/with-postgres.sh ctest --output-on-failure --timeout 600 -j2
