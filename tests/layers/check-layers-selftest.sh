#!/usr/bin/env bash
# Runs the layer check on a small tree of its own: allowed arrows pass, and every
# kind of breach is reported with its file and include.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() { mkdir -p "$tree/$(dirname "$1")"; printf '%s\n' "${@:2}" >"$tree/$1"; }
put platform/physics2d/Shape.h '#include "platform/fixmath/Fix64.h"'
put protocol/Head.cpp '#include "protocol/Head.h"' '#include "framework/Pool.h"' '#include "proto/common.pb.h"'
put lockstep/World.cpp '#include "services/tables/Skin_Table.h"' '#include "platform/host/engine/Engine.h"'
put net/Link.cpp '#include "services/config/GameConfig.h"' '#include "lockstep/World.h"'
put tools/run/Main.cpp '#include "app/Entry.h"'

# Every arrow above is allowed.
out=$(bash "$check" "$tree") || { echo "allowed arrows refused:"; echo "$out"; exit 1; }

# Each of these breaks one arrow.
put protocol/Envelope.cpp '#include "services/GameConstant.h"'
put lockstep/Link.cpp '#include "net/KcpNetWorkManager.h"'
put lockstep/Config.cpp '#include "services/config/GameConfig.h"'
put platform/host/Scene.h '#include "framework/Singleton.h"'
put platform/fixmath/Vec.h '#include "platform/physics2d/Shape.h"'
put games/cowboy/World.cpp '#include "games/pelloc/World.h"'
put framework/Task.cpp '#include "tests/support/Fake.h"'
put services/tables/Row.h '#include "services/resources/AssetItem.h"'
put services/newthing/Thing.h ''
expected=(
  'protocol/Envelope.cpp:1: includes "services/GameConstant.h"'
  'lockstep/Link.cpp:1: includes "net/KcpNetWorkManager.h"'
  'lockstep/Config.cpp:1: includes "services/config/GameConfig.h"'
  'platform/host/Scene.h:1: includes "framework/Singleton.h"'
  'platform/fixmath/Vec.h:1: includes "platform/physics2d/Shape.h"'
  'games/cowboy/World.cpp:1: includes "games/pelloc/World.h"'
  'framework/Task.cpp:1: includes "tests/support/Fake.h"'
  'services/tables/Row.h:1: includes "services/resources/AssetItem.h"'
  'services/newthing/Thing.h: in no library of the layer table'
)
if out=$(bash "$check" "$tree"); then
  echo "breaches passed the check:"; echo "$out"; exit 1
fi
status=0
for line in "${expected[@]}"; do
  grep -qF "$line" <<<"$out" || { echo "not reported: $line"; status=1; }
done
reported=$(grep -c -e ': includes ' -e 'in no library' <<<"$out")
if [ "$reported" -ne "${#expected[@]}" ]; then
  echo "reported $reported lines, expected ${#expected[@]}:"; echo "$out"; status=1
fi
exit "$status"
