#!/usr/bin/env bash
# Checks the count plugin's ARM920T model (arm920t_model.h) on small programs whose cost is worked
# out by hand in their comments (bench/cycle_model/*.S, each with a line "@ expect: INSTRUCTIONS
# BASE-CYCLES MEMORY-UNITS"), and that each ARMv5 instruction is charged what its ARMv4T form
# costs (armv4t_forms.S, one pair of programs per kind). Needs arm-linux-gnueabi-gcc and qemu-arm.
#
#   bash bench/cycle_model_test.sh PLUGIN.so [WORK-DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
plugin="$1"
work="${2:-$(mktemp -d)}"
mkdir -p "$work"
failed=0 passed=0

# The plugin's end line for a program: "INSTRUCTIONS BASE UNITS".
cost() {  # source, output name, extra assembler flags...
  local source="$1" name="$2"; shift 2
  arm-linux-gnueabi-gcc -nostdlib -static -Wl,--build-id=none "$@" -o "$work/$name" "$source"
  qemu-arm -cpu arm926 -plugin "$plugin,out=$work/$name.marks,model=arm920t" "$work/$name"
  awk '$1 == "end" {print $2, $3, $4}' "$work/$name.marks"
}

verdict() {  # same?, what was the same, what differed
  if [ "$1" = 1 ]; then
    echo "same   $2"
    passed=$((passed + 1))
  else
    echo "DIFFER $3"
    failed=$((failed + 1))
  fi
}

for source in "$here"/cycle_model/*.S; do
  name="$(basename "$source" .S)"
  [ "$name" = armv4t_forms ] && continue
  want="$(sed -n 's/^@ expect: //p' "$source")"
  got="$(cost "$source" "$name")"
  verdict "$([ "$got" = "$want" ] && echo 1)" "$name: $got (instructions, base cycles, memory units)" \
          "$name: worked out $want, modelled $got (instructions, base cycles, memory units)"
done

# Each kind's replacement against the instruction it replaces, 100 times: with the charge the
# ARMv5 program must cost the replacement's base cycles. What the charge should be is printed.
for kind in CLZ BLX_REGISTER BLX_IMMEDIATE LDRD STRD PLD DSP; do
  v5=($(cost "$here/cycle_model/armv4t_forms.S" "form-$kind-v5" "-DFORM_$kind"))
  v4=($(cost "$here/cycle_model/armv4t_forms.S" "form-$kind-v4t" "-DFORM_$kind" -DARMV4T))
  verdict "$([ "${v5[1]}" = "${v4[1]}" ] && echo 1)" "armv5 $kind: ${v5[1]} base cycles charged, as the ARMv4T form" \
          "armv5 $kind: ${v5[1]} base cycles charged, the ARMv4T form ${v4[1]}: charge $(( (v4[1] - v5[1]) / 100 )) more each"
done
echo "cycle model: $passed passed, $failed failed"
[ "$failed" = 0 ]
