#!/usr/bin/env bash
# Fails on any include in the engine that runs from a lower layer to a
# higher one, naming the file, the line and the two layers. The layers, from
# the bottom: core (the vocabulary), simd (the vector layer), enumerator,
# search, reviews, game (the engine facade). A file may include its own
# folder and any folder below it.
set -euo pipefail
cd "$(dirname "$0")/../src/engine"

layers=(core simd enumerator search reviews game)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

failed=0
while IFS= read -r -d '' file; do
    folder=${file%%/*}
    if [[ -z ${rank[$folder]+set} ]]; then
        echo "$file: in no layer (add its folder to scripts/check-layers.sh)"
        failed=1
        continue
    fi
    while IFS=: read -r line target; do
        included=${target%%/*}
        [[ -z ${rank[$included]+set} ]] && continue
        if ((rank[$included] > rank[$folder])); then
            echo "$file:$line: $folder includes $target, a higher layer"
            failed=1
        fi
    done < <(grep -noE '^#include "[^"]+"' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)"/\1:\2/')
done < <(find . -mindepth 2 \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -printf '%P\0')

if ((failed)); then
    echo "check-layers: an include runs up the engine's layers" >&2
    exit 1
fi
