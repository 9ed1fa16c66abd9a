#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need,
# but only those that are missing, so a second run costs nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format-14
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  texlive-luatex texlive-latex-recommended texlive-lang-cyrillic latexmk
  poppler-utils desktop-file-utils appstream shared-mime-info dpkg-dev file xdg-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  # LuaLaTeX's font database, built once here so that the documents' first
  # builds, which run in parallel, do not each start to build it.
  if [[ " ${missing[*]} " == *" texlive-luatex "* || " ${missing[*]} " == *" fonts-dejavu-extra "* ]]; then
    "${as_root[@]}" luaotfload-tool --update
  fi
fi
