// Writes the data file of the factory image to the path given, as a fuzzing seed.
#include <cstdio>

#include "files/data_file.h"
#include "model/defaults.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    Module1::Version = {3, 71};
    model::DataDefault();
    files::FileMake();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out)
        return 1;
    const std::size_t n = std::fwrite(Module1::BufferOut.data(), 1, Module1::BufferOut.size(), out);
    return std::fclose(out) == 0 && n == Module1::BufferOut.size() ? 0 : 1;
}
