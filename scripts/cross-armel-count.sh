# Sourced by scripts/cross-armel.sh: its --count and --busiest modes, which count ARM instructions
# and the ARM920T's modelled cycles per frame of the armel battle runner and per 1/60 s of sound
# of the armel battle benchmark's mixer scenarios under qemu-arm (bench/insn_marks_plugin.cpp),
# and x86-64 instructions of the native build under callgrind. Uses the caller's root, out,
# native, jobs, armel and die.

# --- the handheld's budget: the one place the goals are set ---------------------------------------
# A 60 Hz frame of the 200 MHz ARM920T is 3,333,333 cycles, and the mixer runs beside the frame on
# the audio thread: the busiest frame plus the mixer with 8 positioned effects may take at most
# 2,500,000 of them (75 %) at a 40-cycle line fill. Cycles are reported at each fill below.
frame_cycles=3333333
budget_cycles=2500000
budget_fill=40
fills=(20 40)

budget_line() {
  awk -v b="$budget_cycles" -v f="$budget_fill" -v c="$frame_cycles" \
    'BEGIN {printf "Goal: the busiest frame plus the mixer with 8 effects at most %d cycles at a %d-cycle fill (%.1f %% of the %d-cycle 60 Hz frame).\n", b, f, 100 * b / c, c}'
}

# The share of the 60 Hz frame that a number of cycles takes, "75.0 %".
share() { awk -v n="$1" -v c="$frame_cycles" 'BEGIN {printf "%.1f %%", 100 * n / c}'; }

# The folder the counts play, its images/ and maps/: the fixture maps that the pinned figures were
# made on, beside the data folder's images and sounds (COUNT_DATA=build/data counts the shipped
# maps), and the maps it holds.
count_data="${COUNT_DATA:-$native/fixture}"
count_maps() {
  local f
  for f in "$count_data"/maps/map*.map; do
    [ -e "$f" ] || die "no maps in $count_data/maps"
    f="${f##*/map}"
    echo $((10#${f%.map}))
  done
}

# --- instructions and cycles per frame --------------------------------------------------------------
# A frame's cost is its update and its render: under qemu, from the entry of cBattle::Update to the
# entry of the watch's AfterFrame, plus from the entry of cDisplay::Render to the next frame's
# BeforeFrame (the runner's own bookkeeping between them is left out); under callgrind, what is
# collected inside the two calls between two BeforeFrame entries. Frames 1 to WARMUP_S*60 are
# warm-up. x86-64 is counted twice: by callgrind (the figure quoted) and by the same qemu plugin
# (qemu-x86_64), which splits update and render and checks the plugin against callgrind.
marks=(_ZN7cBattle6UpdateEi _ZN12cBattleWatch10AfterFrameEv _ZN8cDisplay6RenderEff _ZN12cBattleWatch11BeforeFrameEix)

# The plugin's arguments for the armel runner: the marks and the ARM920T model, told where the
# screen lies.
armel_plugin() {  # marks file
  local plugin="$out/insn_marks.so,out=$1,model=arm920t" m
  for m in "${marks[@]}"; do plugin+=",mark=$m"; done
  plugin+=",screen=$(arm-linux-gnueabi-nm "$out/bench/battle_runner" | awk '/ShowScreenToCounter/ {print $3}')"
  for m in "${fills[@]}"; do plugin+=",fill=$m"; done
  echo "$plugin"
}

# The insn_marks output -> "frame update render" lines, and with the model's figures the frame's
# cycles at each fill after them.
frames_from_marks() {
  awk -v fills="${fills[*]}" '
    BEGIN {nf = split(fills, fill, " ")}
    $1 == "end" {next}
    $1 == 0 {f++; u0 = $2; ub = $3; uu = $4} $1 == 1 {up[f] = $2 - u0; base[f] = $3 - ub; units[f] = $4 - uu}
    $1 == 2 {r0 = $2; rb = $3; ru = $4}
    $1 == 3 && f > 0 {rn[f] = $2 - r0; base[f] += $3 - rb; units[f] += $4 - ru; model = NF > 2}
    END {for (i = 1; i <= f; i++) if (i in rn) {
           line = i " " up[i] " " rn[i]
           if (model) for (k = 1; k <= nf; k++) line = line " " int(base[i] + units[i] * fill[k] / 8 + 0.5)
           print line}}' "$1"
}

# stdin "frame cost" lines -> "median p99 max frame-of-max" (p99: the cost that 99% of the frames
# stay at or under).
stats() {
  sort -n -k2,2 | awk '{v[NR] = $2; f[NR] = $1}
    END {if (!NR) {print 0, 0, 0, 0; exit}
         p = int(NR * 0.99); if (p < NR * 0.99) p++
         print v[int((NR + 1) / 2)], v[p], v[NR], f[NR]}'
}

# Where the cycles at a fill stand among the fills, 0 for the first.
fill_index() {  # fill
  local i
  for i in "${!fills[@]}"; do
    [ "${fills[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  die "no fill of $1 cycles among ${fills[*]}"
}

# The stats of a frames file's instructions (update and render, "insns") or cycles at a fill.
column_stats() {  # file, insns | fill
  if [ "$2" = insns ]; then
    awk '{print $1, $2 + $3}' "$1" | stats
    return
  fi
  awk -v c="$((4 + $(fill_index "$2")))" '{print $1, $c}' "$1" | stats
}

# A profile file -> its first lines, for the report: the share of the cycles at the budget's fill,
# the cycles and instructions, the two largest parts of the function's own cycles, and the name.
profile_head() {  # file, lines
  awk -v n="$2" '/^#/ {if ($0 ~ /^# per function/) {split($0, h, ": "); sub(/;.*/, "", h[3]); split(h[3], names, " ")}; next}
    {k++; if (k > n) exit
     best = 0; second = 0; bn = ""; sn = ""
     for (i = 6; i <= 12; i++) {
       if ($i > best) {second = best; sn = bn; best = $i; bn = names[i - 5]}
       else if ($i > second) {second = $i; sn = names[i - 5]}}
     name = $0; for (i = 1; i <= 12; i++) sub(/^[^ ]+ /, "", name)
     printf "    %6s %9s cycles %9s insns  own: %s %s, %s %s  %s\n", $3, $2, $4, bn, best, sn, second, name}' "$1"
}

# --- the mixer's instructions and cycles per 1/60 s of sound --------------------------------------
# The battle benchmark's mixer scenarios drive the mixer's callback over a device of their own, a
# pass being 1/60 s of sound (bench/bench_mixer.h): under qemu, from each entry of the scenario's
# Pass to the end-of-pass mark after it (the warm-up passes have none); under callgrind, the
# scenario's window dump over its passes. Both builds' benchmarks read the folder played.
mixer_scenarios=(mixer0 mixer1 mixer4 mixer8 mixer8-flat)
mixer_marks=(_ZN14cMixerScenario4PassEv _ZN6probes16CallgrindEndPassEv)
mixer_passes=600

# Prints the table of the mixer's cost per pass, a row per scenario: name, ARM instructions, ARM
# cycles at each fill, x86-64 instructions.
count_mixer() {  # dir
  local dir="$1" s m
  local -A mixer_arm mixer_x86
  cmake --build "$native" -j"$jobs" --target battle_bench >/dev/null
  local symbols
  symbols="$(arm-linux-gnueabi-nm "$out/bench/battle_bench")"
  for m in "${mixer_marks[@]}"; do
    grep -q " T $m\$" <<<"$symbols" || die "no $m in the armel benchmark"
  done
  local plugin="$out/insn_marks.so,out=$dir/mixer-marks.txt,model=arm920t"
  for m in "${mixer_marks[@]}"; do plugin+=",mark=$m"; done
  local args=(--data "$count_data" --audio closed --startup 0 --warmup 60 --frames "$mixer_passes")
  for s in "${mixer_scenarios[@]}"; do
    echo "== mixer: $s" >&2
    armel -plugin "$plugin" "$out/bench/battle_bench" "${args[@]}" --scenario "$s" >"$dir/$s-armel.txt"
    mixer_arm[$s]="$(awk -v fills="${fills[*]}" '
      BEGIN {nf = split(fills, fill, " ")}
      $1 == 0 {start = $2; b = $3; u = $4}
      $1 == 1 && start {sum += $2 - start; base += $3 - b; units += $4 - u; n++; start = 0}
      END {printf "%.0f", n ? sum / n : 0
           for (k = 1; k <= nf; k++) printf " %.0f", n ? (base + units * fill[k] / 8) / n : 0}' "$dir/mixer-marks.txt")"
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
  echo "The mixer per 1/60 s of sound (music and N effects at battlefield positions; -flat: the same 8"
  echo "effects without any position effect, the mixer's own mixing alone): ARM instructions, ARM920T"
  echo "cycles at each line fill, x86-64 instructions"
  local format='%-12s %10s' header=(scenario ARM) k
  for k in "${fills[@]}"; do
    format+=' %10s'
    header+=("cycles@$k")
  done
  format+=' %10s\n'
  printf "$format" "${header[@]}" x86-64
  for s in "${mixer_scenarios[@]}"; do
    # shellcheck disable=SC2086
    printf "$format" "$s" ${mixer_arm[$s]} "${mixer_x86[$s]}"
  done
}

# The table's figure for 8 positioned effects: its instructions, or its cycles at a fill.
mixer8_of() {  # table, insns | fill
  local col=2
  [ "$2" = insns ] || col=$((3 + $(fill_index "$2")))
  awk -v c="$col" '$1 == "mixer8" {print $c}' <<<"$1"
}

build_plugin() {
  g++ -std=c++17 -O2 -Wall -Wextra -Werror -shared -fPIC -o "$out/insn_marks.so" \
      "$root/bench/insn_marks_plugin.cpp" "$root/bench/arm920t_model.cpp"
}

# The budget's verdict on a busiest frame's cycles at the budget's fill plus the mixer's.
verdict() {  # cycles with the mixer
  if [ "$1" -le "$budget_cycles" ]; then echo "met"; else echo "NOT met"; fi
}

# --- the busiest frames of whole demonstrations ---------------------------------------------------
# Each map with each seed, MINUTES of demonstration at the 60 Hz frame times under qemu-arm, ROTORFRONT_JOBS
# at a time: the median and the busiest frame in instructions and in cycles at each fill, and the
# busiest with the mixer's 8 effects added, against the budget.
busiest() {
  native_runner
  local maps=("$@")
  [ ${#maps[@]} -gt 0 ] || mapfile -t maps < <(count_maps)
  local seeds=(${SEEDS:-1 9 23}) minutes="${MINUTES:-20}" dir="$out/counts" m k
  mkdir -p "$dir"
  build_plugin
  local mixer_table
  mixer_table="$(count_mixer "$dir")"
  # Past the last frame, so that its render ends at a mark.
  local run_minutes
  run_minutes="$(awk -v m="$minutes" 'BEGIN {printf "%.6f", m + 0.05 / 60}')"
  local map seed running=0
  for map in "${maps[@]}"; do
    for seed in "${seeds[@]}"; do
      if [ "$running" -ge "$jobs" ]; then wait -n || die "an armel demonstration failed"; running=$((running - 1)); fi
      echo "== busiest: map $map seed $seed" >&2
      armel -plugin "$(armel_plugin "$dir/busiest-$map-$seed.marks")" "$out/bench/battle_runner" \
            --data "$count_data" --map "$map" --seed "$seed" --minutes "$run_minutes" >"$dir/busiest-$map-$seed.txt" &
      running=$((running + 1))
    done
  done
  while [ "$running" -gt 0 ]; do wait -n || die "an armel demonstration failed"; running=$((running - 1)); done
  local report="$dir/busiest.txt"
  {
    echo "Busiest ARM frames (update + render) of $minutes-minute demonstrations at the 60 Hz frame times, in"
    echo "instructions and in modelled ARM920T cycles at a line fill of ${fills[*]} cycles ($count_data)"
    printf '%-4s %-5s %9s %18s' map seed median "busiest [frame]"
    for k in "${fills[@]}"; do printf ' %12s %20s' "median@$k" "busiest@$k [frame]"; done
    printf ' %22s\n' "busiest@$budget_fill + mixer8"
  } >"$report"
  local worst_i=0 worst_i_at="" best_line
  local -A worst worst_at
  for k in "${fills[@]}"; do worst[$k]=0; done
  for map in "${maps[@]}"; do
    for seed in "${seeds[@]}"; do
      local f="$dir/busiest-$map-$seed" at
      grep -q '^digest' "$f.txt" || die "the armel runner did not finish map $map seed $seed"
      frames_from_marks "$f.marks" | awk -v last="$((minutes * 3600))" '$1 <= last' >"$f-frames.txt"
      rm -f "$f.marks"
      at=($(column_stats "$f-frames.txt" insns))
      best_line="$(printf '%-4s %-5s %9s %18s' "$map" "$seed" "${at[0]}" "${at[2]} [${at[3]}]")"
      [ "${at[2]}" -gt "$worst_i" ] && { worst_i="${at[2]}"; worst_i_at="map $map seed $seed frame ${at[3]}"; }
      for k in "${fills[@]}"; do
        at=($(column_stats "$f-frames.txt" "$k"))
        best_line+="$(printf ' %12s %20s' "${at[0]}" "${at[2]} [${at[3]}]")"
        [ "${at[2]}" -gt "${worst[$k]}" ] && { worst[$k]="${at[2]}"; worst_at[$k]="map $map seed $seed frame ${at[3]}"; }
        [ "$k" = "$budget_fill" ] && best_line+="$(printf ' %22s' "$((at[2] + $(mixer8_of "$mixer_table" "$k")))")"
      done
      echo "$best_line" >>"$report"
    done
  done
  {
    local with=$((worst_i + $(mixer8_of "$mixer_table" insns)))
    echo
    echo "busiest of all in instructions: $worst_i ($worst_i_at); with the mixer's 8 effects: $with"
    for k in "${fills[@]}"; do
      with=$((worst[$k] + $(mixer8_of "$mixer_table" "$k")))
      echo "busiest of all in cycles at a $k-cycle fill: ${worst[$k]} (${worst_at[$k]}, $(share "${worst[$k]}") of the frame);" \
           "with the mixer's 8 effects: $with ($(share "$with"))"
      [ "$k" = "$budget_fill" ] && echo "$(budget_line) $(verdict "$with")."
    done
    echo
    echo "$mixer_table"
  } >>"$report"
  cat "$report"
}

count() {
  command -v valgrind >/dev/null || die "no valgrind (apt-get install valgrind)"
  native_runner
  local maps=("$@")
  [ ${#maps[@]} -gt 0 ] || mapfile -t maps < <(count_maps)
  local seed="${SEED:-1}" warmup="${WARMUP_S:-10}" measure="${MEASURE_S:-60}"
  local first=$((warmup * 60 + 1)) last=$(((warmup + measure) * 60))
  # Past the last measured frame, so that its render ends at a mark.
  local minutes
  minutes="$(awk -v s="$((warmup + measure))" 'BEGIN {printf "%.6f", (s + 0.05) / 60}')"
  local dir="$out/counts"
  mkdir -p "$dir"
  local m k symbols
  symbols="$(arm-linux-gnueabi-nm "$out/bench/battle_runner")"
  for m in "${marks[@]}"; do
    grep -q " T $m\$" <<<"$symbols" || die "no $m in the armel runner"
  done
  build_plugin
  local mixer_table
  mixer_table="$(count_mixer "$dir")"
  local plugin x86_plugin="$out/insn_marks.so,out=$dir/marks.txt"
  plugin="$(armel_plugin "$dir/marks.txt")"
  for m in "${marks[@]}"; do x86_plugin+=",mark=$m"; done
  local runner_args=(--data "$count_data" --seed "$seed" --minutes "$minutes")
  local window="\$1 >= $first && \$1 <= $last"

  local report="$dir/report.txt" busiest_count="${BUSIEST:-10}" profiles="" cycles=""
  {
    echo "Instructions per frame (update + render): median / 99th percentile / busiest, busiest frame in brackets"
    echo "demonstration, seed $seed, frames $first-$last ($measure s of game time after $warmup s of warm-up), 60 Hz frame times, $count_data"
    printf '%-4s %-16s %25s %25s %35s %35s %11s %14s\n' map name "ARM update" "ARM render" "ARM total" \
           "x86-64 total (callgrind)" "ARM/x86-64" "busiest frame + mixer with 8 effects"
  } >"$report"
  local map
  for map in "${maps[@]}"; do
    local f="$dir/map$map"
    # The marks and a profile of every frame's update and render in one run; then the same run
    # again (it repeats exactly), profiling the busiest frames alone, by their cycles at the
    # budget's fill.
    echo "== map $map: armel under qemu-arm, with the profile of every frame" >&2
    armel -plugin "$plugin,span=0:1,span=2:3,profile=$dir/profile.txt" "$out/bench/battle_runner" --map "$map" \
          "${runner_args[@]}" >"$f-armel.txt"
    grep -q '^digest' "$f-armel.txt" || die "the armel runner did not finish on map $map"
    c++filt <"$dir/profile.txt" >"$f-armel-profile.txt"
    frames_from_marks "$dir/marks.txt" | awk "$window" >"$f-armel-frames.txt"
    local busiest
    # awk reads to the end where head would not: under pipefail a sort cut off by SIGPIPE fails.
    busiest="$(awk -v c="$((4 + $(fill_index "$budget_fill")))" '{print $1, $c}' "$f-armel-frames.txt" | sort -k2,2nr | awk -v n="$busiest_count" 'NR <= n' |
               awk '{printf ",frame=%s", $1}')"
    echo "== map $map: armel, the busiest frames' profile" >&2
    armel -plugin "$plugin,span=0:1,span=2:3$busiest,profile=$dir/profile.txt" "$out/bench/battle_runner" \
          --map "$map" "${runner_args[@]}" >/dev/null
    c++filt <"$dir/profile.txt" >"$f-busiest-profile.txt" && rm "$dir/profile.txt"

    echo "== map $map: x86-64 under qemu-x86_64" >&2
    qemu-x86_64 -plugin "$x86_plugin" "$native/bench/battle_runner" --map "$map" "${runner_args[@]}" >"$f-x86.txt"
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
    at=($(column_stats "$f-armel-frames.txt" insns))
    xt=($(stats <"$f-x86-frames.txt"))
    name="$(sed -n 's/^summary: map [0-9]* "\(.*\)" seed.*/\1/p' "$f-armel.txt")"
    printf '%-4s %-16s %25s %25s %35s %35s %11s %14s\n' "$map" "$name" \
           "${au[0]} / ${au[1]} / ${au[2]}" "${ar[0]} / ${ar[1]} / ${ar[2]}" \
           "${at[0]} / ${at[1]} / ${at[2]} [${at[3]}]" "${xt[0]} / ${xt[1]} / ${xt[2]} [${xt[3]}]" \
           "$(awk -v a="${at[0]}" -v b="${at[2]}" -v x="${xt[0]}" -v y="${xt[2]}" \
                  'BEGIN {printf "%.2f / %.2f", a / x, b / y}')" "$((at[2] + $(mixer8_of "$mixer_table" insns)))" >>"$report"
    cycles+="$(printf '%-4s %-16s' "$map" "$name")"
    for k in "${fills[@]}"; do
      at=($(column_stats "$f-armel-frames.txt" "$k"))
      cycles+="$(printf ' %32s' "${at[0]} / ${at[1]} / ${at[2]} [${at[3]}]")"
      if [ "$k" = "$budget_fill" ]; then
        local with=$((at[2] + $(mixer8_of "$mixer_table" "$k")))
        cycles+="$(printf ' %10s %8s' "$with" "$(share "$with")")"
      fi
    done
    cycles+=$'\n'
    profiles+="map $map, its $busiest_count busiest ARM frames (cycles at a $budget_fill-cycle fill): share of their cycles, cycles and instructions with the library code called, the two largest parts of the function's own cycles, name"$'\n'
    profiles+="$(profile_head "$f-busiest-profile.txt" 10)"$'\n'
  done
  rm -f "$dir/marks.txt"
  {
    echo
    echo "ARM920T cycles per frame (update + render), modelled: median / 99th percentile / busiest [frame] at each line fill,"
    echo "and the busiest at a $budget_fill-cycle fill with the mixer's 8 effects, with its share of the $frame_cycles-cycle frame"
    printf '%-4s %-16s' map name
    for k in "${fills[@]}"; do
      printf ' %32s' "cycles at a $k-cycle fill"
      [ "$k" = "$budget_fill" ] && printf ' %10s %8s' "+ mixer8" share
    done
    echo
    printf '%s' "$cycles"
    echo
    echo "ARM: armel build under qemu-arm -cpu arm926 (insn_marks plugin, its ARM920T model); x86-64: native build under callgrind."
    budget_line
    echo
    echo "$mixer_table"
    echo
    printf '%s' "$profiles"
    echo
    echo "Per-frame figures (frame, update, render, cycles at each fill): $dir/map*-frames.txt; ARM profiles of every"
    echo "frame's update and render: $dir/map*-armel-profile.txt, of the busiest frames: $dir/map*-busiest-profile.txt"
  } >>"$report"
  cat "$report"
}
