#!/bin/sh
# usage: hardening_test.sh BINARY...
# Fails unless every binary is a position-independent executable (or shared
# object), built with the stack protector and fortified functions, with full
# RELRO and immediate binding.
set -eu
status=0
for binary in "$@"; do
    # Debian 12 builds its packages without control-flow protection.
    hardening-check --nocfprotection "$binary" || status=1
done
exit $status
