# Sourced by scripts/cross-armel.sh: its --count and --busiest modes, which count ARM instructions
# per frame of the armel battle runner and per 1/60 s of sound of the armel battle benchmark's
# mixer scenarios under qemu-arm (bench/insn_marks_plugin.cpp), and x86-64 instructions of the
# native build under callgrind. Uses the caller's root, out, native, armel and die.

# --- instructions per frame ---------------------------------------------------------------------
# A frame's cost is its update and its render: under qemu, from the entry of cBattle::Update to the
# entry of the watch's AfterFrame, plus from the entry of cDisplay::Render to the next frame's
# BeforeFrame (the runner's own bookkeeping between them is left out); under callgrind, what is
# collected inside the two calls between two BeforeFrame entries. Frames 1 to WARMUP_S*60 are
# warm-up. x86-64 is counted twice: by callgrind (the figure quoted) and by the same qemu plugin
# (qemu-x86_64), which splits update and render and checks the plugin against callgrind.
marks=(_ZN7cBattle6UpdateEi _ZN12cBattleWatch10AfterFrameEv _ZN8cDisplay6RenderEff _ZN12cBattleWatch11BeforeFrameEix)

# The insn_marks output -> "frame update render" lines.
frames_from_marks() {
  awk '$1 == "end" {next}
       $1 == 0 {f++; u0 = $2} $1 == 1 {up[f] = $2 - u0} $1 == 2 {r0 = $2}
       $1 == 3 && f > 0 {rn[f] = $2 - r0}
       END {for (i = 1; i <= f; i++) if (i in rn) print i, up[i], rn[i]}' "$1"
}

# stdin "frame cost" lines -> "median p99 max frame-of-max" (p99: the cost that 99% of the frames
# stay at or under).
stats() {
  sort -n -k2,2 | awk '{v[NR] = $2; f[NR] = $1}
    END {if (!NR) {print 0, 0, 0, 0; exit}
         p = int(NR * 0.99); if (p < NR * 0.99) p++
         print v[int((NR + 1) / 2)], v[p], v[NR], f[NR]}'
}

# A profile file -> its first lines, one "share name" per line, for the report.
profile_head() {  # file, lines
  awk -v n="$2" '/^#/ {next} {k++; if (k > n) exit; $1 = ""; $3 = ""; sub(/^ +/, ""); sub(/  +/, " "); print "    " $0}' "$1"
}

# --- the mixer's instructions per 1/60 s of sound -----------------------------------------------
# The battle benchmark's mixer scenarios drive the mixer's callback over a device of their own, a
# pass being 1/60 s of sound (bench/bench_mixer.h): under qemu, from each entry of the scenario's
# Pass to the end-of-pass mark after it (the warm-up passes have none); under callgrind, the
# scenario's window dump over its passes. Both builds' benchmarks read the native data folder.
mixer_scenarios=(mixer0 mixer1 mixer4 mixer8 mixer8-flat)
mixer_marks=(_ZN14cMixerScenario4PassEv _ZN6probes16CallgrindEndPassEv)
mixer_passes=600

# Prints the table of the mixer's instructions per pass, a row per scenario: name, ARM, x86-64.
count_mixer() {  # dir
  local dir="$1" s m
  local -A mixer_arm mixer_x86
  cmake --build "$native" -j"$jobs" --target battle_bench >/dev/null
  local symbols
  symbols="$(arm-linux-gnueabi-nm "$out/bench/battle_bench")"
  for m in "${mixer_marks[@]}"; do
    grep -q " T $m\$" <<<"$symbols" || die "no $m in the armel benchmark"
  done
  local plugin="$out/insn_marks.so,out=$dir/mixer-marks.txt"
  for m in "${mixer_marks[@]}"; do plugin+=",mark=$m"; done
  local args=(--data "$native/fixture" --audio closed --startup 0 --warmup 60 --frames "$mixer_passes")
  for s in "${mixer_scenarios[@]}"; do
    echo "== mixer: $s" >&2
    armel -plugin "$plugin" "$out/bench/battle_bench" "${args[@]}" --scenario "$s" >"$dir/$s-armel.txt"
    mixer_arm[$s]="$(awk '$1 == 0 {start = $2} $1 == 1 && start {sum += $2 - start; n++; start = 0}
                          END {printf "%.0f", n ? sum / n : 0}' "$dir/mixer-marks.txt")"
    local cg="$dir/callgrind-mixer"
    rm -rf "$cg" && mkdir -p "$cg"
    valgrind --tool=callgrind --instr-atstart=no --dump-instr=no --callgrind-out-file="$cg/cg.out" \
             "$native/bench/battle_bench" "${args[@]}" --scenario "$s" --callgrind window >"$dir/$s-x86.txt" \
             2>"$cg/valgrind.txt" || { cat "$cg/valgrind.txt" >&2; die "callgrind failed on $s"; }
    mixer_x86[$s]="$(awk -v want="$s window" -v n="$mixer_passes" '
      /^desc: Trigger: Client Request: / {d = $0; sub(/^desc: Trigger: Client Request: /, "", d)}
      /^totals: / && d == want {printf "%.0f", $2 / n}' "$cg"/cg.out*)"
    rm -rf "$cg"
  done
  rm -f "$dir/mixer-marks.txt"
  echo "The mixer: instructions per 1/60 s of sound (music and N effects at battlefield positions; -flat:"
  echo "the same 8 effects without any position effect, the mixer's own mixing alone)"
  printf '%-12s %12s %12s\n' scenario ARM x86-64
  for s in "${mixer_scenarios[@]}"; do printf '%-12s %12s %12s\n' "$s" "${mixer_arm[$s]}" "${mixer_x86[$s]}"; done
}

# The table's ARM figure for 8 positioned effects, which both modes add to the busiest frame.
mixer8_of() { awk '$1 == "mixer8" {print $2}' <<<"$1"; }

build_plugin() {
  g++ -std=c++17 -O2 -Wall -Wextra -Werror -shared -fPIC -o "$out/insn_marks.so" "$root/bench/insn_marks_plugin.cpp"
}

# --- the busiest frames of whole demonstrations ---------------------------------------------------
# Each map with each seed, MINUTES of demonstration at the 60 Hz frame times under qemu-arm, side
# by side: the median and the busiest frame, and the busiest with the mixer's 8 effects added.
busiest() {
  native_runner
  local maps=("$@")
  [ ${#maps[@]} -gt 0 ] || maps=(0 1 2 3 4)
  local seeds=(${SEEDS:-1 9 23}) minutes="${MINUTES:-20}" dir="$out/counts" m
  mkdir -p "$dir"
  build_plugin
  local mixer_table mixer8
  mixer_table="$(count_mixer "$dir")"
  mixer8="$(mixer8_of "$mixer_table")"
  # Past the last frame, so that its render ends at a mark.
  local run_minutes
  run_minutes="$(awk -v m="$minutes" 'BEGIN {printf "%.6f", m + 0.05 / 60}')"
  local map seed pids=()
  for map in "${maps[@]}"; do
    for seed in "${seeds[@]}"; do
      local plugin="$out/insn_marks.so,out=$dir/busiest-$map-$seed.marks"
      for m in "${marks[@]}"; do plugin+=",mark=$m"; done
      armel -plugin "$plugin" "$out/bench/battle_runner" --data "$native/fixture" --map "$map" --seed "$seed" \
            --minutes "$run_minutes" >"$dir/busiest-$map-$seed.txt" &
      pids+=($!)
    done
  done
  for m in "${pids[@]}"; do wait "$m" || die "an armel demonstration failed"; done
  local report="$dir/busiest.txt" worst=0 worst_with=0
  {
    echo "Busiest ARM frames (update + render) of $minutes-minute demonstrations at the 60 Hz frame times"
    printf '%-4s %-5s %10s %22s %30s\n' map seed median "busiest [frame]" "busiest + mixer with 8 effects"
  } >"$report"
  for map in "${maps[@]}"; do
    for seed in "${seeds[@]}"; do
      local f="$dir/busiest-$map-$seed" at
      grep -q '^digest' "$f.txt" || die "the armel runner did not finish map $map seed $seed"
      frames_from_marks "$f.marks" | awk -v last="$((minutes * 3600))" '$1 <= last' >"$f-frames.txt"
      rm -f "$f.marks"
      at=($(awk '{print $1, $2 + $3}' "$f-frames.txt" | stats))
      printf '%-4s %-5s %10s %22s %30s\n' "$map" "$seed" "${at[0]}" "${at[2]} [${at[3]}]" \
             "$((at[2] + mixer8))" >>"$report"
      [ "${at[2]}" -gt "$worst" ] && worst="${at[2]}"
    done
  done
  worst_with=$((worst + mixer8))
  {
    echo "busiest of all: $worst; with the mixer's 8 effects ($mixer8): $worst_with"
    echo "Goals: busiest frame at most 1300000, with the mixer at most 1550000."
    echo
    echo "$mixer_table"
  } >>"$report"
  cat "$report"
}

count() {
  command -v valgrind >/dev/null || die "no valgrind (apt-get install valgrind)"
  native_runner
  local maps=("$@")
  [ ${#maps[@]} -gt 0 ] || maps=(0 1 2 3 4)
  local seed="${SEED:-1}" warmup="${WARMUP_S:-10}" measure="${MEASURE_S:-60}"
  local first=$((warmup * 60 + 1)) last=$(((warmup + measure) * 60))
  # Past the last measured frame, so that its render ends at a mark.
  local minutes
  minutes="$(awk -v s="$((warmup + measure))" 'BEGIN {printf "%.6f", (s + 0.05) / 60}')"
  local dir="$out/counts"
  mkdir -p "$dir"
  local m symbols
  symbols="$(arm-linux-gnueabi-nm "$out/bench/battle_runner")"
  for m in "${marks[@]}"; do
    grep -q " T $m\$" <<<"$symbols" || die "no $m in the armel runner"
  done
  build_plugin
  local mixer_table mixer8
  mixer_table="$(count_mixer "$dir")"
  mixer8="$(mixer8_of "$mixer_table")"
  local plugin="$out/insn_marks.so,out=$dir/marks.txt"
  for m in "${marks[@]}"; do plugin+=",mark=$m"; done
  local runner_args=(--data "$native/fixture" --seed "$seed" --minutes "$minutes")
  local window="\$1 >= $first && \$1 <= $last"

  local report="$dir/report.txt" busiest_count="${BUSIEST:-10}" profiles=""
  {
    echo "Instructions per frame (update + render): median / 99th percentile / busiest, busiest frame in brackets"
    echo "demonstration, seed $seed, frames $first-$last ($measure s of game time after $warmup s of warm-up), 60 Hz frame times"
    printf '%-4s %-16s %25s %25s %35s %35s %11s %14s\n' map name "ARM update" "ARM render" "ARM total" \
           "x86-64 total (callgrind)" "ARM/x86-64" "busiest frame + mixer with 8 effects"
  } >"$report"
  local map
  for map in "${maps[@]}"; do
    local f="$dir/map$map"
    echo "== map $map: armel under qemu-arm" >&2
    armel -plugin "$plugin" "$out/bench/battle_runner" --map "$map" "${runner_args[@]}" >"$f-armel.txt"
    grep -q '^digest' "$f-armel.txt" || die "the armel runner did not finish on map $map"
    frames_from_marks "$dir/marks.txt" | awk "$window" >"$f-armel-frames.txt"

    # The same run again (it repeats exactly), profiling the update and render of every frame,
    # then of the busiest frames alone.
    echo "== map $map: armel profiles" >&2
    armel -plugin "$plugin,span=0:1,span=2:3,profile=$dir/profile.txt" "$out/bench/battle_runner" --map "$map" \
          "${runner_args[@]}" >/dev/null
    c++filt <"$dir/profile.txt" >"$f-armel-profile.txt"
    local busiest
    # awk reads to the end where head would not: under pipefail a sort cut off by SIGPIPE fails.
    busiest="$(awk '{print $1, $2 + $3}' "$f-armel-frames.txt" | sort -k2,2nr | awk -v n="$busiest_count" 'NR <= n' |
               awk '{printf ",frame=%s", $1}')"
    armel -plugin "$plugin,span=0:1,span=2:3$busiest,profile=$dir/profile.txt" "$out/bench/battle_runner" \
          --map "$map" "${runner_args[@]}" >/dev/null
    c++filt <"$dir/profile.txt" >"$f-busiest-profile.txt" && rm "$dir/profile.txt"

    echo "== map $map: x86-64 under qemu-x86_64" >&2
    qemu-x86_64 -plugin "$plugin" "$native/bench/battle_runner" --map "$map" "${runner_args[@]}" >"$f-x86.txt"
    frames_from_marks "$dir/marks.txt" | awk "$window" >"$f-x86-qemu-frames.txt"

    echo "== map $map: x86-64 under callgrind" >&2
    local cg="$dir/callgrind"
    rm -rf "$cg" && mkdir -p "$cg"
    # A dump before each frame: dump k holds frame k-1; the final dump at exit is left out.
    valgrind --tool=callgrind --collect-atstart=no --dump-instr=no \
             "--toggle-collect=cBattle::Update(int)" "--toggle-collect=cDisplay::Render(float, float)" \
             "--dump-before=cBattleWatch::BeforeFrame(int, long long)" --callgrind-out-file="$cg/cg.out" \
             "$native/bench/battle_runner" --map "$map" "${runner_args[@]}" >"$f-callgrind.txt" 2>"$cg/valgrind.txt" ||
      { cat "$cg/valgrind.txt" >&2; die "callgrind failed on map $map"; }
    awk 'FNR == 1 {k = FILENAME; sub(/.*\./, "", k); k -= 1} /^summary:/ {print k, $2}' "$cg"/cg.out.* |
      awk "$window" | sort -n >"$f-x86-frames.txt"
    rm -rf "$cg"

    local run
    for run in x86 callgrind; do
      cmp -s "$f-armel.txt" "$f-$run.txt" || echo "warning: map $map: the armel and $run runs printed different lines" >&2
    done
    # The plugin's x86-64 total against callgrind's, frame by frame.
    join "$f-x86-frames.txt" "$f-x86-qemu-frames.txt" |
      awk -v map="$map" '{d = $3 + $4 - $2; if (d < 0) d = -d; if (d / $2 > w) w = d / $2}
                         END {if (w > 0.01) printf "warning: map %s: qemu-x86_64 and callgrind differ by up to %.1f%% in a frame\n", map, 100 * w}' >&2

    local au ar at xt name
    au=($(awk '{print $1, $2}' "$f-armel-frames.txt" | stats))
    ar=($(awk '{print $1, $3}' "$f-armel-frames.txt" | stats))
    at=($(awk '{print $1, $2 + $3}' "$f-armel-frames.txt" | stats))
    xt=($(stats <"$f-x86-frames.txt"))
    name="$(sed -n 's/^summary: map [0-9]* "\(.*\)" seed.*/\1/p' "$f-armel.txt")"
    printf '%-4s %-16s %25s %25s %35s %35s %11s %14s\n' "$map" "$name" \
           "${au[0]} / ${au[1]} / ${au[2]}" "${ar[0]} / ${ar[1]} / ${ar[2]}" \
           "${at[0]} / ${at[1]} / ${at[2]} [${at[3]}]" "${xt[0]} / ${xt[1]} / ${xt[2]} [${xt[3]}]" \
           "$(awk -v a="${at[0]}" -v b="${at[2]}" -v x="${xt[0]}" -v y="${xt[2]}" \
                  'BEGIN {printf "%.2f / %.2f", a / x, b / y}')" "$((at[2] + mixer8))" >>"$report"
    profiles+="map $map, its $busiest_count busiest ARM frames: share with the library code called, name"$'\n'
    profiles+="$(profile_head "$f-busiest-profile.txt" 8)"$'\n'
  done
  rm -f "$dir/marks.txt"
  {
    echo "ARM: armel build under qemu-arm -cpu arm926 (insn_marks plugin); x86-64: native build under callgrind."
    echo "Goals: busiest ARM frame at most 1300000; with the mixer's 8 effects at most 1550000."
    echo
    echo "$mixer_table"
    echo
    printf '%s' "$profiles"
    echo
    echo "Per-frame figures (frame, update, render): $dir/map*-frames.txt; ARM profiles of every frame's update"
    echo "and render: $dir/map*-armel-profile.txt, of the busiest frames: $dir/map*-busiest-profile.txt"
  } >>"$report"
  cat "$report"
}

