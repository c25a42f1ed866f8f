#!/bin/sh
# Compiles a target with another compiler than the project's. CMake starts this as the
# target's compiler launcher:
#   compile-with.sh [ccache] <compiler> -- <project's compiler> <arguments...>
# The arguments are the project compiler's; the warning options only GCC knows are left out, and a
# precompiled header is made without its time stamp so that ccache can cache its users.
launcher=""
if [ "$2" = "--" ]; then
  compiler="$1"
  shift 2
else
  launcher="$1"
  compiler="$2"
  shift 3
fi
shift
header=""
output=""
next=""
for a in "$@"; do
  shift
  [ "$next" = "-o" ] && output="$a"
  next="$a"
  case "$a" in
    -Wno-subobject-linkage | -Wno-stringop-overflow | -Wno-restrict) ;;
    -Wno-error=stringop-overflow | -Wno-error=restrict | -Wno-error=stringop-overread) ;;
    c++-header) header=1; set -- "$@" "$a" ;;
    *) set -- "$@" "$a" ;;
  esac
done
if [ -n "$header" ]; then
  # Clang would take the header's previous precompiled form, the file being made, as an input.
  # It is also made without ccache, which could give back one made from the header's earlier
  # contents. The templates the header's code uses are instantiated once, in the header made:
  # left pending, every file compiled with it would instantiate them all again (about three
  # seconds a file, even an empty one).
  rm -f "$output"
  launcher=""
  set -- -Xclang -fno-pch-timestamp -Wno-pragma-system-header-outside-header \
    -fpch-instantiate-templates "$@"
fi
exec $launcher "$compiler" "$@"
