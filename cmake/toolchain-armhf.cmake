# 32-bit ARM with hardware floating point (Debian armhf), from an amd64 Debian 12.
set(ORVED_CROSS_TRIPLET arm-linux-gnueabihf)
set(ORVED_CROSS_PROCESSOR armv7l)
set(ORVED_CROSS_QEMU qemu-arm)
set(ORVED_DEB_ARCHITECTURE armhf)
include(${CMAKE_CURRENT_LIST_DIR}/cross/debian-multiarch.cmake)
