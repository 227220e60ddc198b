#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what .clang-format makes of it
# (checked only with clang-format 14, the version the style was written for: other
# versions format some constructs differently; without it the check says so and skips
# the formatting, never the rest), or when an include crosses the toolkit's lines: Qt and toolkit/qt/ are included only
# inside toolkit/qt/, toolkit/private/ only inside toolkit/. The bare Qt program of
# bench/bare/ is the start-up benchmark's yardstick, outside the program's layers.
# Also fails when a layer includes one above it: the layers, in order, are toolkit/,
# data/, tree/, view/ and app/, and each includes only those before it and itself.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every check reads the files through git: outside a git checkout it fails here.
git rev-parse --git-dir >/dev/null
# clang-format 14 under its versioned name, else the plain one when it is 14.
formatter=
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null &&
    "$candidate" --version | grep -qE 'clang-format version 14\.'; then
    formatter=$candidate
    break
  fi
done
if [[ -n $formatter ]]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run -Werror
else
  echo 'check-format: clang-format 14 not found (the style is written for it);' \
    'formatting not checked, the include and layer checks still run' >&2
fi

status=0
if git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*(<Q|"toolkit/qt/)' \
  -- '*.cpp' '*.h' ':!toolkit/qt/' ':!bench/bare/'; then
  echo 'error: the lines above include Qt or toolkit/qt/ outside toolkit/qt/;' \
    'move the Qt side into toolkit/qt/' >&2
  status=1
fi
if git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"toolkit/private/' \
  -- '*.cpp' '*.h' ':!toolkit/'; then
  echo 'error: the lines above include toolkit/private/ outside toolkit/;' \
    'use a public toolkit header' >&2
  status=1
fi

layers=(toolkit data tree view app)
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
  layer=${layers[i]}
  above=$(IFS='|'; echo "${layers[*]:i+1}")
  if git grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($above)/" -- "$layer/"; then
    echo "error: the lines above include a layer above $layer/ (order:" \
      'toolkit/ < data/ < tree/ < view/ < app/); move what they use down into' \
      "$layer/ or a layer before it, or the including code up" >&2
    status=1
  fi
done
exit "$status"
