#!/usr/bin/env bash
# Disassembles the object files of an armel build and fails on any instruction that the
# handheld's ARMv4T core (the ARM920T) lacks, naming the function and the file: clz, blx,
# ldrd/strd, pld, the DSP multiplies and saturating sums of ARMv5TE, anything of ARMv6 and later,
# Thumb-2 and floating point. The instructions an ARMv4T core has in ARM state are listed below;
# anything else is refused.
#
#   bash scripts/check-armv4t.sh BUILD-DIR        (scripts/cross-armel.sh runs it)
#   bash scripts/check-armv4t.sh --objects FILE.o...
#   bash scripts/check-armv4t.sh --self-test      (it refuses what it should, passes the rest)
set -euo pipefail
die() { echo "check-armv4t: $*" >&2; exit 1; }
[ $# -gt 0 ] || die "usage: check-armv4t.sh BUILD-DIR | --objects FILE.o... | --self-test"
if [ "$1" = --self-test ]; then
  # The check must refuse each kind it names, in the function that holds it, and pass the
  # ARMv4T forms of the same work.
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  printf '%s\n' '.syntax unified' .arm '.global v5' '.type v5, %function' 'v5:' 'clz r0, r1' 'blx r2' 'blx v5' 'ldrd r2, r3, [r0]' \
         'strd r2, r3, [r0]' 'pld [r0]' 'smulbb r0, r1, r2' 'qadd r0, r1, r2' 'bx lr' >"$work/v5.s"
  printf '%s\n' '.syntax unified' .arm '.global v4' '.type v4, %function' 'v4:' 'mov lr, pc' 'bx r2' 'ldr r2, [r0]' 'ldrh r3, [r0, #4]' \
         'ldrsb r3, [r0, #6]' 'strb r3, [r0]' 'stmia r0!, {r2, r3}' 'ldmfd sp!, {r4, pc}' 'umull r0, r1, r2, r3' \
         'movne r0, r1, lsl r2' 'addseq r0, r0, #1' 'swp r0, r1, [r2]' 'mov r0, r0' 'bx lr' >"$work/v4.s"
  arm-linux-gnueabi-as -march=armv5te "$work/v5.s" -o "$work/v5.o"
  arm-linux-gnueabi-as -march=armv4t "$work/v4.s" -o "$work/v4.o"
  refused="$(bash "$0" --objects "$work/v5.o" 2>&1 || true)"
  [ "$(grep -c ': v5: ' <<<"$refused")" = 8 ] || die "the self-test's 8 ARMv5 instructions were not all refused: $refused"
  bash "$0" --objects "$work/v4.o" >/dev/null || die "the self-test's ARMv4T forms were refused"
  echo "ARMv4T check: refuses the 8 ARMv5 instructions of its self-test, passes their ARMv4T forms"
  exit 0
fi
if [ "$1" = --objects ]; then
  shift
  objects=("$@")
else
  # The build's own objects, not those CMake compiles to try the compiler.
  mapfile -t objects < <(find "$1" -name '*.o' -not -path '*/CMakeFiles/[0-9]*/*' -not -path '*/sysroot/*' | sort)
fi
[ ${#objects[@]} -gt 0 ] || die "no object files to check"
command -v arm-linux-gnueabi-objdump >/dev/null || die "no arm-linux-gnueabi-objdump (apt-get install binutils-arm-linux-gnueabi)"

# An ARMv4T mnemonic in ARM state, with its condition and flag-setting suffixes as objdump
# prints them; nop is objdump's name for mov r0, r0, which the check allows by its encoding.
cond='(eq|ne|cs|hs|cc|lo|mi|pl|vs|vc|hi|ls|ge|lt|gt|le|al)?'
allowed="^((and|eor|sub|rsb|add|adc|sbc|rsc|orr|mov|bic|mvn|lsl|lsr|asr|ror|rrx|mul|mla|umull|umlal|smull|smlal)s?$cond"
allowed+="|(and|eor|sub|rsb|add|adc|sbc|rsc|orr|mov|bic|mvn|mul|mla|umull|umlal|smull|smlal)${cond}s"
allowed+="|(cmp|cmn|tst|teq|b|bl|bx|adr|push|pop|mrs|msr|svc|swi|swp|swpb|mcr|mrc|ldc|stc|cdp)$cond"
allowed+="|(ldr|str)(b|h|sb|sh|t|bt)?$cond|(ldr|str)${cond}(b|h|sb|sh|t|bt)"
allowed+="|(ldm|stm)(ia|ib|da|db|fd|fa|ed|ea)?$cond|(ldm|stm)${cond}(ia|ib|da|db|fd|fa|ed|ea)"
allowed+="|\\.word|\\.short|\\.byte)\$"

found=0 instructions=0
for object in "${objects[@]}"; do
  report="$(arm-linux-gnueabi-objdump -d -C "$object")"
  out="$(awk -v allowed="$allowed" -v file="$object" '
    /^[0-9a-f]+ <.*>:$/ {fn = $0; sub(/^[0-9a-f]+ </, "", fn); sub(/>:$/, "", fn); next}
    /^ *[0-9a-f]+:\t/ {
      n = split($0, part, "\t")
      if (n < 3) next
      word = part[2]; gsub(/ /, "", word)
      mnemonic = part[3]; gsub(/ /, "", mnemonic)
      count++
      if (length(word) != 8) {print "  " file ": " fn ": Thumb code: " part[3] " " part[4]; bad++; next}
      if (mnemonic == "nop" && word == "e1a00000") next
      if (mnemonic !~ allowed) {print "  " file ": " fn ": " mnemonic " " part[4]; bad++}
    }
    END {print "count", count + 0, bad + 0}' <<<"$report")"
  instructions=$((instructions + $(tail -1 <<<"$out" | cut -d' ' -f2)))
  if [ "$(tail -1 <<<"$out" | cut -d' ' -f3)" != 0 ]; then
    sed '$d' <<<"$out"
    found=$((found + $(tail -1 <<<"$out" | cut -d' ' -f3)))
  fi
done
if [ "$found" != 0 ]; then
  echo "ARMv4T: $found instructions the handheld's core lacks, in ${#objects[@]} object files" >&2
  exit 1
fi
echo "ARMv4T: ${#objects[@]} object files, $instructions instructions, none the core lacks"
