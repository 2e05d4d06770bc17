# The battle benchmark, once per game variant (see the README's "The battle benchmark"). It
# replaces malloc and operator new to count allocations, and wraps SDL's blit and fill and the
# display's render to count them and split each pass into update and render.
foreach(variant IN ITEMS "" "_diag")
  add_executable(battle_bench${variant} battle_bench.cpp bench_probes.cpp bench_report.cpp bench_scenarios.cpp)
  target_compile_definitions(battle_bench${variant} PRIVATE ROTORFRONT_DATA_DIR="${ROTORFRONT_DATA_DIR}")
  target_link_libraries(battle_bench${variant} PRIVATE rotorfront${variant} ${CMAKE_DL_LIBS}
                        -Wl,--wrap=SDL_UpperBlit -Wl,--wrap=SDL_FillRect -Wl,--wrap=_ZN8cDisplay6RenderEff)
  add_dependencies(battle_bench${variant} data)
endforeach()
