// Writes a valid firmware file of `rows` rows (default 200; the last is the end-of-file
// record) to the path given, as a fuzzing seed:
//     firmware_fuzz_seed out.vqf [rows]
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string hex(unsigned v)
{
    const char* digits = "0123456789ABCDEF";
    return std::string{digits[(v >> 4) & 15], digits[v & 15]};
}

// One row: lead byte 0xF0, the Intel HEX record, terminator 0xF7.
std::string row(unsigned address, unsigned type, unsigned count, unsigned seed)
{
    unsigned sum = count + ((address >> 8) & 0xFF) + (address & 0xFF) + type;
    std::string text = "\xF0:" + hex(count) + hex(address >> 8) + hex(address) + hex(type);
    for (unsigned k = 0; k < count; ++k) {
        const unsigned d = (seed * 31 + k * 7) & 0xFF;
        text += hex(d);
        sum += d;
    }
    return text + hex(0x100 - (sum & 0xFF)) + "\xF7";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file> [rows]\n", argv[0]);
        return 2;
    }
    const long rows = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 200;
    std::string file = row(0, 4, 2, 0);  // an extended linear address record
    for (long r = 1; r + 1 < rows; ++r)
        file += row(static_cast<unsigned>(r * 16) & 0xFFFF, 0, 16, static_cast<unsigned>(r));
    file += row(0, 1, 0, 0);
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out)
        return 1;
    const std::size_t n = std::fwrite(file.data(), 1, file.size(), out);
    return std::fclose(out) == 0 && n == file.size() ? 0 : 1;
}
