# 64-bit ARM (Raspberry Pi OS 64-bit, Debian arm64), from an amd64 Debian 12.
set(ORVED_CROSS_TRIPLET aarch64-linux-gnu)
set(ORVED_CROSS_PROCESSOR aarch64)
set(ORVED_CROSS_QEMU qemu-aarch64)
set(ORVED_DEB_ARCHITECTURE arm64)
include(${CMAKE_CURRENT_LIST_DIR}/cross/debian-multiarch.cmake)
