# The battle benchmark, once per game variant (see bench/README.md, "The battle benchmark"). It
# replaces malloc and operator new to count allocations, and wraps SDL's blit and fill, the
# display's render and the mixer's sound start and positioning, to count them, split each pass into
# update and render and tell the position effects that starting a sound builds. It holds the audio
# device itself for the mixer's scenarios (tests/support/held_audio_device.cpp).
# Its start-up comparison preloads the probe into the game and the trivial program.
add_library(startup_probe MODULE startup_probe.cpp)
target_include_directories(startup_probe PRIVATE ${SDL_INCLUDE_DIR})
target_link_libraries(startup_probe PRIVATE ${CMAKE_DL_LIBS})
add_executable(startup_trivial startup_trivial.cpp)
target_include_directories(startup_trivial PRIVATE ${SDL_INCLUDE_DIR} ${SDL_MIXER_INCLUDE_DIRS})
target_link_libraries(startup_trivial PRIVATE ${SDL_MIXER_LIBRARIES} ${SDL_LIBRARY})

foreach(variant IN ITEMS "" "_diag")
  add_executable(battle_bench${variant} battle_bench.cpp bench_mixer.cpp bench_probes.cpp bench_report.cpp
                 bench_scenarios.cpp bench_startup.cpp ${CMAKE_SOURCE_DIR}/tests/support/held_audio_device.cpp)
  target_include_directories(battle_bench${variant} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(battle_bench${variant} PRIVATE ROTORFRONT_FIXTURE_DIR="${ROTORFRONT_FIXTURE_DIR}"
                             ROTORFRONT_GAME="$<TARGET_FILE:game${variant}>"
                             ROTORFRONT_STARTUP_TRIVIAL="$<TARGET_FILE:startup_trivial>"
                             ROTORFRONT_STARTUP_PROBE="$<TARGET_FILE:startup_probe>")
  target_link_libraries(battle_bench${variant} PRIVATE rotorfront${variant} ${CMAKE_DL_LIBS}
                        -Wl,--wrap=SDL_UpperBlit -Wl,--wrap=SDL_FillRect -Wl,--wrap=_ZN8cDisplay6RenderEff
                        -Wl,--wrap=Mix_PlayChannelTimed -Wl,--wrap=Mix_SetPanning -Wl,--wrap=Mix_SetDistance
                        -Wl,--wrap=Mix_RegisterEffect)
  add_dependencies(battle_bench${variant} game${variant} startup_trivial startup_probe)
  # A cross build's benchmark runs on the native fixture folder (--data), as its battle runner does.
  if(NOT CMAKE_CROSSCOMPILING)
    add_dependencies(battle_bench${variant} fixture)
  endif()
endforeach()
