#!/usr/bin/env bash
# check-includes.sh [SRC_DIR [ARCHITECTURE_MD]]
# Fails when a file under src/ includes a header of a folder that its own
# folder may not use. The allowed directions are the floor-plan table of
# docs/ARCHITECTURE.md (between the floor-plan markers): each row names a
# folder, then the folders it may include. A folder missing from the table
# may include nothing of ours, and an include of a folder the table does not
# know fails too.
# Also fails when a file outside src/platform/ tests the operating system
# (#if…Q_OS_…, _WIN32, __linux__) or includes a system header, which belong
# behind platform/'s interfaces.
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
src=${1:-$here/src}
doc=${2:-$here/docs/ARCHITECTURE.md}

declare -A allowed
while IFS= read -r line; do
  names=$(grep -o '`[a-z0-9]*`' <<<"$line" | tr -d '`')
  [ -n "$names" ] || continue
  folder=$(head -n 1 <<<"$names")
  allowed[$folder]=" $(tail -n +2 <<<"$names" | tr '\n' ' ') "
done < <(sed -n '/<!-- floor-plan -->/,/<!-- \/floor-plan -->/p' "$doc" | grep '^|')

if [ ${#allowed[@]} -eq 0 ]; then
  echo "check-includes: no floor-plan table in $doc" >&2
  exit 2
fi

bad=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  folder=${rel%%/*}
  [ "$folder" != "$rel" ] || continue # files directly under src/
  while IFS= read -r hit; do
    target=$(sed -E 's/.*#include "([a-z0-9]+)\/.*/\1/' <<<"$hit")
    [ "$target" = "$folder" ] && continue
    if [ -z "${allowed[$target]+x}" ] || [[ "${allowed[$folder]- }" != *" $target "* ]]; then
      echo "src/$rel: includes $target/ (${hit#*:}), which $folder/ may not use"
      bad=1
    fi
  done < <(grep -nE '^\s*#\s*include\s+"[a-z0-9]+/' "$file")
  if [ "$folder" != platform ]; then
    while IFS= read -r hit; do
      echo "src/$rel:$hit: system-specific code outside platform/"
      bad=1
    done < <(grep -nE '^\s*#\s*(if|ifdef|ifndef|elif).*(Q_OS_|_WIN32|__linux__|WIN32)|^\s*#\s*include\s*<(sys/|unistd\.h|fcntl\.h|poll\.h|signal\.h|errno\.h|windows\.h|xcb/|X11/)' "$file")
  fi
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ $bad -ne 0 ]; then
  echo "check-includes: see the floor plan in docs/ARCHITECTURE.md" >&2
fi
exit $bad
