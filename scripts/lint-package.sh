#!/usr/bin/env bash
# lint-package.sh BUILD_DIR
# Checks BUILD_DIR/packaging/morvane_*.deb (scripts/build-package.sh makes
# it) with lintian, and checks the shape of its copyright file, which lintian
# reads as machine-readable only in a source package.
#
# lintian shows every tag down to the informational ones, and those the
# package overrides (packaging/lintian-overrides, each with its reason).
# An error or a warning fails: each warning is fixed or, where it does not
# apply, overridden. Exit code 0 when clean, 1 when not, 77 when lintian is
# missing (scripts/install-deps.sh installs it).
set -u

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1

command -v lintian >/dev/null || {
  echo "lint-package: lintian is missing (apt-get install lintian)" >&2
  exit 77
}
debs=("$build"/packaging/morvane_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "lint-package: expected one package in $build/packaging (scripts/build-package.sh $build makes it)" >&2
  exit 1
fi
deb=${debs[0]}
rc=0

echo "== lintian $deb"
# Its exit code counts the overridden tags it is asked to show, so the
# verdict is read from the tags: E: errors, W: warnings (O: overridden, I:
# informational, N: notes). 2 is its exit code for tags found, others for
# failing itself.
out=$(lintian --display-info --show-overrides --fail-on error,warning "$deb")
status=$?
printf '%s\n' "$out"
if [ $status -ne 0 ] && [ $status -ne 2 ]; then
  echo "lint-package: lintian failed (exit code $status)"
  rc=1
elif grep -q '^[EW]: ' <<<"$out"; then
  echo "lint-package: lintian found errors or warnings"
  rc=1
else
  echo "PASS: lintian, no errors or warnings"
fi

# The copyright file in Debian's machine-readable format: the Format line,
# then paragraphs, each Files paragraph with its Copyright and License, and
# each licence named there given its text in a License paragraph of its own.
echo "== copyright file"
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/morvane/copyright 2>/dev/null)
problems=$(awk '
  function end_paragraph() {
    if (files != "" && (copyright == "" || license == ""))
      print "paragraph of Files: " files " lacks Copyright: or License:"
    if (files != "" && license != "") used[license] = 1
    if (files == "" && license != "" && has_text) given[license] = 1
    files = ""; copyright = ""; license = ""; has_text = 0
  }
  NR == 1 && $0 != "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" {
    print "the first line is not the Format line: " $0
  }
  /^[[:space:]]*$/ { end_paragraph(); next }
  /^Files:/ { files = $2 }
  /^Copyright:/ { copyright = 1 }
  /^License:/ { license = $2 }
  /^ / { has_text = 1 }
  END {
    end_paragraph()
    for (l in used) if (!(l in given)) print "no License paragraph with the text of " l
  }' <<<"$copyright")
if [ -z "$copyright" ]; then
  echo "FAIL: the package has no /usr/share/doc/morvane/copyright"
  rc=1
elif [ -n "$problems" ]; then
  echo "FAIL: /usr/share/doc/morvane/copyright"
  printf '%s\n' "$problems" | sed 's/^/    /'
  rc=1
else
  echo "PASS: /usr/share/doc/morvane/copyright is machine-readable"
fi
exit $rc
