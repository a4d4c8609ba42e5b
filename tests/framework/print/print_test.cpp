// The print stream and the bytes of a list.
#include "framework/print/print_stream.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

TEST(PrintStream, WritesControlRecordsInFixedColumns) {
    PrintStream print;
    print.Zeilzn(PrintCommand::EndTable);
    print.Zeilzn(PrintCommand::BeginHead, 0, "");
    print.placePicture("dat0001.101   ", 20);
    const std::string bytes = writePrintList(print.records());
    EXPECT_EQ(bytes, "\\  15   0   1 \r\n"
                     "\\  13   0   0\r\n"
                     "\\  27  15  1180 6 8 20 0\r\n"
                     "\\  27   5  151 20 79 1 25 80\r\n"
                     "\\  27  99   1 \r\n"
                     "\\  24  20   1 \r\n"
                     "\\  25   0  11dat0001.101\r\n");
    EXPECT_EQ(parsePrintList(bytes), print.records());
}

TEST(PrintStream, BreaksLongLinesAndCutsListLines) {
    PrintStream print;
    print.Fnwz7(std::string(100, 'a'));
    print.Fnwz7(std::string(80, 'b'));
    print.Fnwz7("");
    print.Wprint(std::string(80, 'c'));
    EXPECT_THAT(print.lines(), testing::ElementsAre(std::string(80, 'a'), std::string(20, 'a'), std::string(80, 'b'),
                                                    "", std::string(66, 'c')));
}

TEST(PrintList, KeepsWhatAUserTypedAsText) {
    const PrintList list{"\\server\\plans\\hall 12", "\\", "end\x1Aof file", "next"};
    EXPECT_EQ(parsePrintList(writePrintList(list)), (PrintList{list[0], list[1], "end of file", "next"}));
}

} // namespace
} // namespace vx
