#include "ui/DialogInteger.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct IntegerCase {
    std::string field;
    std::optional<std::int32_t> expected;
};

// Names each case by its field text in test listings.
void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << '"';
    for (char ch : c.field) {
        if (ch == '\t')
            *os << "\\t";
        else if (ch == '\n')
            *os << "\\n";
        else
            *os << ch;
    }
    *os << '"';
}

class DialogIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(DialogIntegerTest, ReadsTheFieldAsTheRuleSays)
{
    EXPECT_EQ(ui::ReadDialogInteger(GetParam().field), GetParam().expected)
        << "field \"" << GetParam().field << "\"";
}

const std::string k31Digits(31, '7');

INSTANTIATE_TEST_SUITE_P(
    Fields, DialogIntegerTest,
    testing::Values(
        IntegerCase{"12", 12}, IntegerCase{" 12 ", 12}, IntegerCase{"\t12\t", 12},
        IntegerCase{"+12", 12}, IntegerCase{"-5", -5}, IntegerCase{"007", 7},
        IntegerCase{"0", 0}, IntegerCase{"  0  ", 0}, IntegerCase{"00", 0},
        // Failures: empty, trailing text, a zero that does not start with the digit 0.
        IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt},
        IntegerCase{"12a", std::nullopt}, IntegerCase{"1 2", std::nullopt},
        IntegerCase{"a12", std::nullopt}, IntegerCase{"+0", std::nullopt},
        IntegerCase{"-0", std::nullopt}, IntegerCase{"-", std::nullopt},
        IntegerCase{"0x10", std::nullopt}, IntegerCase{"12\n", std::nullopt},
        // Saturation at the 32-bit limits.
        IntegerCase{"2147483647", 2147483647}, IntegerCase{"2147483648", 2147483647},
        IntegerCase{"-2147483648", -2147483647 - 1}, IntegerCase{"-2147483649", -2147483647 - 1},
        IntegerCase{"99999999999999999999", 2147483647},
        // Only the first 31 characters count: what follows them is never seen.
        IntegerCase{k31Digits + "abcdefghi", 2147483647},
        IntegerCase{std::string(29, ' ') + "12" + "x", 12},
        IntegerCase{std::string(30, ' ') + "12", 1},
        IntegerCase{std::string(31, ' ') + "5", std::nullopt}));

} // namespace
