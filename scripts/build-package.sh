#!/usr/bin/env bash
# build-package.sh BUILD_DIR
# Builds the Debian package of the program from a configured build folder
# (cmake/Packaging.cmake says what goes in) and leaves it as
# BUILD_DIR/packaging/morvane_<version>_<arch>.deb, the only .deb there.
# Needs dpkg-shlibdeps (dpkg-dev) for the dependencies.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "build-package: $build is not a configured build folder" >&2
  exit 2
fi
for tool in cpack dpkg-shlibdeps dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "build-package: $tool is missing (cpack: cmake; the others: dpkg-dev)" >&2
    exit 1
  fi
done

# The program with its help files, its compressed changelog and manual page,
# and the probe whose dependencies stand for the decoder libraries the program
# loads at run time. Nothing else of the build folder: not the tests.
cmake --build "$build" --target morvane morvane_package_docs morvane_decoder_deps

out="$build/packaging"
mkdir -p "$out"
rm -f "$out"/*.deb
(cd "$build" && cpack --config CPackConfig.cmake -G DEB)

debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "build-package: expected one package in $out, found: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}

echo
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends Recommends
echo
dpkg-deb --contents "$deb"
echo
echo "Package: $deb"
