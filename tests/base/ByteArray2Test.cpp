/*
 * Writes numbers and length-prefixed strings into a byte buffer, reads them back in the same
 * order, and checks that reads outside its bytes throw.
 */
#include <gtest/gtest.h>

#include "base/ByteArray2.h"

namespace game {
namespace {

TEST(ByteArray2, WritesAndReadsBigEndian) {
    ByteArray2 buffer;
    buffer.writeInt(-1).writeStringUShort("ab").writeInt(0x01020384);
    EXPECT_EQ(buffer.getBuf(), std::string("\xff\xff\xff\xff\x00\x02\x61\x62\x01\x02\x03\x84", 12));
    EXPECT_EQ(buffer.readInt(), -1);
    EXPECT_EQ(buffer.getAvailable(), 8);
    EXPECT_EQ(buffer.readStringUShort(), "ab");
    EXPECT_EQ(buffer.readInt(), 0x01020384);

    const std::string longest(65535, 'x');
    EXPECT_EQ(buffer.writeStringUShort(longest).readStringUShort(), longest);
    // The length prefix has two bytes, so 65535 is the longest string that fits and one more
    // character must be refused.
    EXPECT_THROW(buffer.writeStringUShort(longest + 'x'), std::length_error);
}

TEST(ByteArray2, RefusesToReadOutsideItsBytes) {
    ByteArray2 buffer;
    buffer.appendData(std::string("\x00\x05x", 3));
    EXPECT_THROW(buffer.readInt(), std::out_of_range);
    EXPECT_THROW(buffer.readStringUShort(), std::out_of_range);
    // The refused string read must not leave the position behind the two length bytes it looked
    // at.
    EXPECT_EQ(buffer.getPos(), 1);
    // Puts the position before the first byte, which has to be refused just like reading past the
    // end.
    buffer.offset(-4);
    EXPECT_THROW(buffer.readInt(), std::out_of_range);
}

}  // namespace
}  // namespace game
