// The format interpreter against cases worked by hand.
#include "base/format.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace vx {
namespace {

struct WriteCase {
    const char* format;
    FormatValues values;
    std::vector<std::string> lines;
};

const WriteCase writeCases[] = {
    {"(i3,I3,i2,I2)", {7, -12, 100, -10}, {"  7-12****"}},
    {"(1X,I2.2,':',I2.2,1X)", {9, 0}, {" 09:00 "}},
    {"(f8.6,f8.6,f9.6)", {-0.123456, 0.123456, -0.123456}, {"-.1234560.123456-0.123456"}},
    {"(4f5.2)", {0.125, -0.125, 9.996, 99.996}, {" 0.13-0.1310.00*****"}},
    {"(5F4.0)", {0.5, 2.5, -1.5, 0.4, 240.0}, {"  1.  3. -2.  0.240."}},
    {"(3F6.2)", {-0.004, 0.005001, 0.0}, {"  0.00  0.01  0.00"}},
    {"(f9.6)", {0.3F}, {" 0.300000"}},
    {"(F5.1,E9.2)", {NAN, INFINITY}, {"**************"}},
    {"(e7.1,e7.1,e6.1,e6.1)", {200.0, -200.0, 200.0, -200.0}, {"0.2E+03-.2E+03.2E+03******"}},
    {"(3ES11.3)", {0.0, -9.9996e-5, 312500.0}, {"  0.000E+00 -1.000E-04  3.125E+05"}},
    {"(3E11.3)", {0.0, 9.9996e-5, 1.5e120}, {"  0.000E+00  0.100E-03  0.150+121"}},
    {"(2G15.7)", {94.488189, 0.0}, {"   94.48819       0.000000    "}},
    {"(4G10.3)", {0.09996, 0.05, 999.4, 999.5}, {" 0.100     0.500E-01  999.     0.100E+04"}},
    {"(A,A2,A4,a1)", {"ab", "xyz", "q", '>'}, {"abxy   q>"}},
    {"('\\',I4,'it''s',\"a,)\")  trailing words", {15}, {"\\  15it'sa,)"}},
    {"(2(I1,2('-')),I2)", {1, 2, 3}, {"1--2-- 3"}},
    {"(2I2)", {1, 2, 3}, {" 1 2", " 3"}},
    {"('n',I1,2(1X,I1))", {1, 2, 3, 4, 5}, {"n1 2 3", " 4 5"}},
    {"(I1/I1,' m',I1,'never')", {1, 2}, {"1", "2 m"}},
    {"(3(I1,:,','))", {1, 2}, {"1,2"}},
};

void expectAllWriteCases() {
    for (const WriteCase& each : writeCases)
        EXPECT_EQ(formatLines(each.format, each.values), each.lines) << each.format;
}

TEST(Format, Writes) {
    expectAllWriteCases();
}

TEST(Format, IgnoresADecimalCommaLocale) {
    const test::Sandbox sandbox;
    ASSERT_EQ(std::system("localedef -i de_DE -f ISO-8859-1 ./de_DE"), 0);
    const test::ScopedVariable path("LOCPATH", std::filesystem::current_path().string());
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE"), nullptr);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    expectAllWriteCases();
    EXPECT_EQ(parseReal("1.5"), 1.5);
    std::setlocale(LC_ALL, "C");
}

TEST(Format, RefusesBadFormatsAndValues) {
    for (const char* format : {"", "I3", "(I3", "(I)", "(I0)", "(F8)", "(F8.)", "(0I3)", "(%s)", "('open)", "(I99999)",
                               "(999(999(I1)))", "((((((((((I1))))))))))", "('no field')", "(F8.2)", "(A)", "(I1/)"})
        EXPECT_THROW(formatted(format, 1), FormatError) << format;
    EXPECT_THROW(formatted("(I3)", 1.0), FormatError);
    EXPECT_THROW(formatLine("(F4.2)", {10.0}, Overflow::Throw), FormatError);
    EXPECT_EQ(formatLine("(A)", {"*"}, Overflow::Throw), "*");
}

TEST(Format, ReadsFixedFields) {
    EXPECT_EQ(readFormatted("(I3,1X,F5.2,F5.2,A2,I4)", "1 2x  1501.5  ab"), (FormatValues{12, 1.5, 1.5, "ab", 0}));
    EXPECT_EQ(readFormatted("(E20.0)", "0.2E+03"), FormatValues{200.0});
    EXPECT_EQ(readFormatted("(2I2)", {" 1 2", "-3"}, 3), (FormatValues{1, 2, -3}));
    EXPECT_THROW(readFormatted("(2I2)", {" 1 2"}, 3), FormatError);
    EXPECT_THROW(readFormatted("(I3)", "1.5"), FormatError);
    EXPECT_THROW(readFormatted("(F3.0)", "***"), FormatError);
}

TEST(Format, ReadsFreeFormat) {
    EXPECT_EQ(readFree(" 24., -.5\t+1D2 1.5+1 rest", 4), (std::vector{24.0, -0.5, 100.0, 15.0}));
    EXPECT_FALSE(readFree("1 2", 3));
    for (const char* text : {"", ".", "-", "+-1", "1,5", "1 5", "nan", "inf", "1e999", "1e", "0x10", "1.5m"})
        EXPECT_FALSE(parseReal(text)) << text;
    EXPECT_EQ(parseInteger(" +12 "), 12);
    EXPECT_FALSE(parseInteger("2147483648"));
}

} // namespace
} // namespace vx
