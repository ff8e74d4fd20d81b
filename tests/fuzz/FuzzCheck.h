#pragma once
// What the fuzz targets share: the entry point libFuzzer calls, a check that stops the
// run on a broken property (libFuzzer keeps the input that did it), and a reader that
// takes an input apart into the pieces a target needs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Stops the run when cond is false, naming the property that broke.
#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

namespace fuzz {

// Takes bytes off the front of an input; past its end every piece is empty or zero.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size)
        : m_rest(reinterpret_cast<const char*>(data), size)
    {
    }

    std::uint8_t Byte()
    {
        if (m_rest.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return b;
    }
    // A piece of length given by the next byte (0-255).
    std::string_view Piece()
    {
        const std::size_t n = Byte();
        const std::string_view piece = m_rest.substr(0, n);
        m_rest.remove_prefix(piece.size());
        return piece;
    }
    std::string_view Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

// Bytes written with C escapes, for a message about an input.
inline std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        }
    }
    return out;
}

} // namespace fuzz
