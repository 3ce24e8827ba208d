#!/usr/bin/env bash
# Fails when clang-format (with the repository's .clang-format) would change any tracked C++ file.
set -euo pipefail
source "$(dirname "$0")/common.sh"

"$ROOT/scripts/install-deps.sh" clang-format
cd "$ROOT"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
