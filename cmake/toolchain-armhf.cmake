# 32-bit ARM with hardware floating point (Debian armhf), from an amd64 Debian 12.
set(ORVED_CROSS_TRIPLET arm-linux-gnueabihf)
set(ORVED_CROSS_PROCESSOR armv7l)
set(ORVED_CROSS_QEMU qemu-arm)
set(ORVED_DEB_ARCHITECTURE armhf)
# GCC notes on every std::vector of small structs that their passing changed in GCC 7.1;
# it concerns only code mixed with objects of GCC 6 and older.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/cross/debian-multiarch.cmake)
