#!/usr/bin/env bash
# Refreshes translations/morvane_<code>.ts from every tr() text under src/.
# New texts arrive unfinished; texts gone from the code are dropped.
#
# lupdate does not expand macros, so two spellings that the code uses are
# spelled out in a scratch copy first:
#   - a one-argument macro defined as QT_TRANSLATE_NOOP("Context", text);
#   - Alias::tr(...) where "using Alias = Class;" names the class.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$here/../src"
LUPDATE=${LUPDATE:-$(command -v lupdate6 || echo /usr/lib/qt6/bin/lupdate)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$src" "$scratch/src"
find "$scratch/src" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 perl -0pi -e '
  my %macro; my %alias;
  while (/#\s*define\s+(\w+)\s*\(\s*(\w+)\s*\)\s*QT_TRANSLATE_NOOP\s*\(\s*("[^"]*")\s*,\s*\2\s*\)/g) { $macro{$1} = $3; }
  while (/\busing\s+(\w+)\s*=\s*(\w+)\s*;/g) { $alias{$1} = $2; }
  for my $m (keys %macro) { s/(?<!define )\b\Q$m\E\s*\(/QT_TRANSLATE_NOOP($macro{$m}, /g; }
  for my $a (keys %alias) { s/\b\Q$a\E::tr\s*\(/$alias{$a}::tr(/g; }
'

ts=()
for code in en fr es de it fi hu pl ro sv tr; do
  ts+=("$here/morvane_$code.ts")
done
"$LUPDATE" -silent -locations none -no-obsolete -source-language pt_PT "$scratch/src" -ts "${ts[@]}"
