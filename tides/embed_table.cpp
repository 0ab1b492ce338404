// Build step: inflates a committed data file (the station table, the coast
// lines) and writes it as a C++ source defining
//   const unsigned char NAME[]; const std::size_t NAMESize;
// in namespace NAMESPACE (by default tides::tidesData). The data travels
// inside every binary uncompressed, so reading it costs no decompression and
// only the pages a lookup touches.
// Usage: tidora-embed-tides <data.bin.z> <output.cpp> [NAMESPACE NAME]
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool inflateAll(const std::vector<unsigned char>& in, std::vector<unsigned char>& out) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    out.resize(in.size() * 2);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (stream.total_out == out.size()) {
            out.resize(out.size() * 2);
        }
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            return false;
        }
    }
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr,
                     "usage: tidora-embed-tides <data.bin.z> <output.cpp> [NAMESPACE NAME]\n");
        return 2;
    }
    const std::string space = argc == 5 ? argv[3] : "tides";
    const std::string name = argc == 5 ? argv[4] : "tidesData";
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<unsigned char> packed{std::istreambuf_iterator<char>(file), {}};
    std::vector<unsigned char> table;
    if (!file.is_open() || !inflateAll(packed, table)) {
        std::fprintf(stderr, "tidora-embed-tides: cannot read %s\n", argv[1]);
        return 1;
    }

    // On Linux the table starts and ends on a 64 KiB boundary: the kernel
    // maps a read-only page together with its neighbours in the same 64 KiB,
    // so a program that never asks for a station would otherwise carry the
    // table's first and last pages whenever it reads the data next to them.
    // (Other systems' object formats cap alignment lower, and map otherwise:
    // there the table keeps its natural alignment and reads the same.)
    constexpr std::size_t window = 65536;
    std::string source = "// Generated from a committed data file; do not edit.\n"
                         "#include <cstddef>\n\n"
                         "#if defined(__linux__) && defined(__GNUC__)\n"
                         "#define TIDES_TABLE_ALIGNMENT alignas(65536)\n"
                         "#else\n"
                         "#define TIDES_TABLE_ALIGNMENT\n"
                         "#endif\n\n"
                         "namespace " +
                         space + " {\nextern const unsigned char " + name +
                         "[];\nextern const std::size_t " + name +
                         "Size;\nTIDES_TABLE_ALIGNMENT const unsigned char " + name + "[] = {\n";
    const std::size_t padded = (table.size() + window - 1) / window * window;
    source.reserve(source.size() + padded * 4 + 200);
    char number[8];
    for (std::size_t k = 0; k < padded; ++k) {
        std::snprintf(number, sizeof number, "%u,", k < table.size() ? table[k] : 0u);
        source += number;
        if (k % 32 == 31) {
            source += '\n';
        }
    }
    source +=
        "\n};\nconst std::size_t " + name + "Size = " + std::to_string(table.size()) + ";\n}\n";

    // Written beside the output and renamed, so an interrupted build never
    // leaves a half-written source behind.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    const bool written = out && std::fwrite(source.data(), 1, source.size(), out) == source.size();
    if (!out || std::fclose(out) != 0 || !written || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "tidora-embed-tides: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
