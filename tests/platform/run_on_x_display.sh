#!/bin/sh
# Runs a test program on a fresh X server of its own. The X keyboard library hands strndup buffers without a
# terminating zero, which AddressSanitizer's strict string check reports, so that check is relaxed here.
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
exec xvfb-run -a "$@"
