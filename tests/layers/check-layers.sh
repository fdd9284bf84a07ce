#!/usr/bin/env bash
# The layer arrows of DESIGN.md section 1, checked on every project include: each
# "#include "..."" in a library or tool source must name a header of its own library
# or of one the table below lets it use. Prints every include that breaks an arrow
# (file, line, include) and fails when there is one. tests/, bench/ and fuzz/ may
# include anything and are not read.
#
# Usage: check-layers.sh [<repository root>]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

# The library a project path belongs to, in $lib; empty when the path is in no
# library of the table (a folder the table does not know yet).
library_of() {
  local path=$1 rest
  lib=
  case "$path" in
    platform/*/* | games/*/*) rest=${path#*/}; lib="${path%%/*}/${rest%%/*}" ;;
    services/GameConstant.* | services/tables/* | services/values/*) lib=services_content ;;
    services/containers/*) lib=services_containers ;;
    services/resources/*) lib=services_resources ;;
    services/effects/* | services/sound/* | services/scene/* | services/camera/* | \
      services/quality/* | services/settings/*) lib=services_presentation ;;
    services/log/*) lib=services_log ;;
    services/download/*) lib=services_download ;;
    services/config/*) lib=services_config ;;
    services/common/*) lib=services_common ;;
    services/sdk/*) lib=services_sdk ;;
    framework/* | protocol/* | lockstep/* | net/* | app/* | ui/* | tools/*) lib=${path%%/*} ;;
    tests/* | bench/* | fuzz/*) lib=${path%%/*} ;;
  esac
}

# What each library may include besides itself, bottom up: the order of section 1,
# platform libraries with only the platform pieces they are built on, the services
# split by what their code needs, and simulation code (fixmath, physics2d, lockstep,
# games) never above the services the simulation may read.
platform="platform/fixmath platform/physics2d platform/kcp platform/host platform/script"
services_sim="services_content services_containers services_resources services_presentation services_log"
services_all="$services_sim services_download services_config services_common services_sdk"
declare -A allowed=(
  [platform/fixmath]=""
  [platform/physics2d]="platform/fixmath"
  [platform/kcp]=""
  # The host's colliders live in the collision scene of their scene graph, and its
  # layer names are the collision library's table: so the host stands on physics2d
  # (whose headers carry the fixmath types of its interface).
  [platform/host]="platform/physics2d"
  [platform/script]=""
  [framework]="$platform"
  [protocol]="$platform framework"
  [services_content]="$platform framework protocol"
  [services_containers]=""
  [services_resources]="$platform framework protocol services_content"
  [services_presentation]="$platform framework protocol services_content services_resources"
  [services_log]="$platform framework protocol"
  [services_download]="$platform framework protocol"
  [services_config]="$platform framework protocol services_content services_resources"
  [services_common]="$platform framework protocol services_content services_resources services_config"
  [services_sdk]="$platform framework protocol services_content services_resources services_config services_download"
  [lockstep]="$platform framework protocol $services_sim"
  [games]="$platform framework protocol $services_sim lockstep"
  [net]="$platform framework protocol $services_all lockstep games"
  [app]="$platform framework protocol $services_all lockstep games net"
  [ui]="$platform framework protocol $services_all lockstep games net app"
  [tools]="$platform framework protocol $services_all lockstep games net app ui"
)

may_include() {
  local from=$1 to=$2 key=$1
  [ "$from" = "$to" ] && return 0
  # Every game has the same arrows, and none includes another game.
  [[ $from == games/* ]] && key=games
  [[ $to == games/* && $from == games/* ]] && return 1
  [[ $to == games/* ]] && to=games
  [[ " ${allowed[$key]} " == *" $to "* ]]
}

breaches=0
unknown=0
while IFS= read -r -d '' file; do
  library_of "$file"
  from=$lib
  key=$from
  [[ $from == games/* ]] && key=games
  if [ -z "$from" ] || [ -z "${allowed[$key]+x}" ]; then
    echo "$file: in no library of the layer table"
    unknown=$((unknown + 1))
    continue
  fi
  while IFS=: read -r line include; do
    include=${include#*\"}
    include=${include%%\"*}
    # Includes without a project folder are the file's own neighbours (or generated).
    [[ $include == */* ]] || continue
    library_of "$include"
    to=$lib
    [ -n "$to" ] || continue
    if ! may_include "$from" "$to"; then
      echo "$file:$line: includes \"$include\" ($from may not use $to)"
      breaches=$((breaches + 1))
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(for dir in platform framework protocol services lockstep games net app ui tools; do
           [ -d "$dir" ] || continue
           find "$dir" \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) -type f -print0
         done | sort -z)

if [ "$breaches" -ne 0 ] || [ "$unknown" -ne 0 ]; then
  echo "layers: $breaches include(s) against the arrows, $unknown file(s) outside the table"
  exit 1
fi
echo "layers: every include follows the arrows"
