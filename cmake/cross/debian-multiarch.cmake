# Cross-building on Debian with its cross compilers and the target's multiarch -dev packages
# (installed beside the build machine's in /usr/lib/<triplet>). Included by the toolchain
# files after they set ORVED_CROSS_TRIPLET, ORVED_CROSS_PROCESSOR and ORVED_CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ORVED_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${ORVED_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ORVED_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ORVED_CROSS_TRIPLET})

# The target's libraries only, never the build machine's; programs (moc, clang-format) are
# the build machine's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)

# Qt's code generators (moc, rcc) run on the build machine, from its own Qt.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# pkg-config of the target's .pc files. ORVED_CROSS_SHIM holds stand-ins for -dev packages
# that cannot be installed beside the build machine's (libwmf-dev): lib/ with the link names,
# pkgconfig/ with the .pc file (the Makefile makes them). The environment is process-wide,
# so it is set only in the project itself, not again in the small projects of try_compile.
if(DEFINED ORVED_CROSS_SHIM)
  set(ENV{PKG_CONFIG_LIBDIR} "${ORVED_CROSS_SHIM}/pkgconfig:/usr/lib/${ORVED_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
  list(APPEND CMAKE_LIBRARY_PATH ${ORVED_CROSS_SHIM}/lib)
elseif(NOT DEFINED ENV{PKG_CONFIG_LIBDIR})
  set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${ORVED_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
endif()

# Test programs and build-time tools of the target run under user-mode emulation with the
# target's multiarch loader and libc (/lib/<triplet>, installed with its libraries). Not
# with -L /usr/<triplet>: that pairs the cross compiler's loader with the multiarch libc of
# another Debian revision, and the first thread a program starts loops in an assertion.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVED_CROSS_QEMU})
