// The integer reading of dialog fields against a plain reading of the same rule, built
// on the C library's own conversion: the first 31 characters; blanks and tabs, then the
// number as strtol takes it, then blanks and tabs to the end; no field, trailing text, or
// a zero whose text does not start with the digit 0, is no number. Values beyond 32 bits
// saturate.

#include "FuzzCheck.h"

#include "ui/DialogInteger.h"

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::int32_t> ReferenceReading(std::string_view field)
{
    const std::string text(field.substr(0, 31));
    const char* p = text.c_str();
    const char* const end = p + text.size();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char first = p < end ? *p : '\0';
    char* after = nullptr;
    long long value = std::strtoll(p, &after, 10);
    if (value > INT32_MAX)
        value = INT32_MAX;
    if (value < INT32_MIN)
        value = INT32_MIN;
    if (value == 0 && first != '0')
        return std::nullopt;
    const char* rest = after;
    while (*rest == ' ' || *rest == '\t')
        ++rest;
    // A zero byte inside the field is text after the number, not its end.
    if (rest != end)
        return std::nullopt;
    return std::int32_t(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view field(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> read = ui::ReadDialogInteger(field);
    const std::optional<std::int32_t> expected = ReferenceReading(field);
    if (read != expected) {
        std::fprintf(stderr, "field \"%s\": read %s, the rule gives %s\n",
                     fuzz::Escaped(field.substr(0, 31)).c_str(),
                     read ? std::to_string(*read).c_str() : "no number",
                     expected ? std::to_string(*expected).c_str() : "no number");
    }
    FUZZ_CHECK(read == expected);

    // Whatever was read shows as a field that reads back the same.
    if (read)
        FUZZ_CHECK(ui::ReadDialogInteger(std::to_string(*read)) == read);
    return 0;
}
