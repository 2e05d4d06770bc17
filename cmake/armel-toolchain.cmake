# Cross-builds for Debian's armel (ARMv5TE, soft-float EABI, as on the handheld) with Debian's
# cross compiler (g++-arm-linux-gnueabi), against the armel SDL packages unpacked into a sysroot
# folder that scripts/cross-armel.sh makes:
#
#   cmake -S . -B build-armel -DCMAKE_TOOLCHAIN_FILE=cmake/armel-toolchain.cmake \
#         -DROTORFRONT_ARMEL_SYSROOT=/path/to/sysroot
#
# The build runs its own programs (the data generator) under qemu-arm with the sysroot's
# libraries, so qemu-user must be installed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)

set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)

# 64-bit file offsets and inode numbers: a 32-bit readdir or stat otherwise fails with EOVERFLOW
# where the file system hands out larger ones, as a 64-bit kernel does to every program under
# qemu-arm (ext4's directory hashes).
set(CMAKE_C_FLAGS_INIT "-D_FILE_OFFSET_BITS=64")
set(CMAKE_CXX_FLAGS_INIT "-D_FILE_OFFSET_BITS=64")

# The compiler checks configure small projects of their own; hand them the sysroot too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROTORFRONT_ARMEL_SYSROOT)
if(NOT ROTORFRONT_ARMEL_SYSROOT)
  set(ROTORFRONT_ARMEL_SYSROOT "$ENV{ROTORFRONT_ARMEL_SYSROOT}")
endif()
if(NOT IS_DIRECTORY "${ROTORFRONT_ARMEL_SYSROOT}/usr/lib/arm-linux-gnueabi")
  message(FATAL_ERROR "ROTORFRONT_ARMEL_SYSROOT (\"${ROTORFRONT_ARMEL_SYSROOT}\") is not an armel "
                      "sysroot; scripts/cross-armel.sh makes one")
endif()
set(ROTORFRONT_ARMEL_SYSROOT "${ROTORFRONT_ARMEL_SYSROOT}" CACHE PATH "The unpacked armel packages")

# Headers and libraries from the sysroot (SDL and the rest) and from the cross compiler's own
# folder (the C and C++ libraries it was built with); programs from the build machine.
set(CMAKE_FIND_ROOT_PATH "${ROTORFRONT_ARMEL_SYSROOT}" /usr/arm-linux-gnueabi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SDL's own dependencies (sound servers, X11, ...) are found through the sysroot at link time;
# the linker does not prefix the run paths that libraries name (PulseAudio's private folder).
set(_armel_libs "${ROTORFRONT_ARMEL_SYSROOT}/usr/lib/arm-linux-gnueabi")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,-rpath-link,${_armel_libs}:${_armel_libs}/pulseaudio:${ROTORFRONT_ARMEL_SYSROOT}/lib/arm-linux-gnueabi")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")

# Build steps that run a program of this build (the data generator) run it under qemu-arm, on
# an ARM926EJ-S (ARMv5TE, the nearest model to the handheld that qemu has).
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -cpu arm926 -L "${ROTORFRONT_ARMEL_SYSROOT}")
