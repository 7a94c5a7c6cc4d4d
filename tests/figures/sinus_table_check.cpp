// The whole polar mapping table against amd64's, as a plain program: the emulators that run
// the cross-built tests (Debian 12's qemu-user) cannot start the watchdog thread of Qt Test.
// usage: sinus_table_check AMD64_TABLE; exit 0 when every byte is the same.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "figures/sinus.h"
#include "figures/sinus_residues.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sinus_table_check AMD64_TABLE\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<unsigned char> amd64{std::istreambuf_iterator<char>(file), {}};
    constexpr size_t kBytes = size_t{orved::kLargestFigureAngle + 1} * 256 * 2;
    if (amd64.size() != kBytes) {
        std::fprintf(stderr, "%s: %zu bytes, not %zu\n", argv[1], amd64.size(), kBytes);
        return 1;
    }
    size_t differ = 0;
    size_t at = 0;
    for (int32_t angle = 0; angle <= orved::kLargestFigureAngle; ++angle) {
        for (int size = 0; size < 256; ++size, at += 2) {
            uint8_t got[2] = {};
            orved::Sinus(angle, static_cast<uint8_t>(size), static_cast<uint8_t>(size), got[0], got[1]);
            for (int axis = 0; axis < 2; ++axis) {
                if (got[axis] != amd64[at + axis] && differ++ < 10)
                    std::printf("angle %d size %d %c: %d, on amd64 %d\n", angle, size, axis == 0 ? 'X' : 'Y', got[axis],
                                amd64[at + axis]);
            }
        }
    }
    std::printf("%zu of %zu bytes differ from amd64\n", differ, kBytes);
    return differ == 0 ? 0 : 1;
}
