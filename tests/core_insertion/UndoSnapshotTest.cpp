// The snapshot side of the undo history: where snapshots land, how the
// depth grows, and that any slot number can be addressed.
#include "core/Undo.h"

#include <gtest/gtest.h>

namespace {

class UndoSnapshot : public testing::Test {
protected:
    void SetUp() override
    {
        UndoTables.recreate();
        UndoLevel = 0;
        UndoDocument = 0;
    }
};

TEST_F(UndoSnapshot, FillsTheLowestEmptyLevelFromOne)
{
    UndoTables.setText(3, 0, QStringLiteral("as opened"));
    EXPECT_EQ(PushUndoSnapshot(3, QStringLiteral("first")), 1);
    EXPECT_EQ(PushUndoSnapshot(3, QStringLiteral("second")), 2);
    EXPECT_EQ(UndoLevel, 2);
    EXPECT_EQ(UndoDocument, 3);
    EXPECT_EQ(UndoTables.text(3, 0), QStringLiteral("as opened"));
    EXPECT_EQ(UndoTables.text(3, 1), QStringLiteral("first"));
    EXPECT_EQ(UndoTables.text(3, 2), QStringLiteral("second"));

    // A level emptied by Undo is the next one filled.
    UndoTables.clearLevel(3, 2);
    EXPECT_EQ(PushUndoSnapshot(3, QStringLiteral("again")), 2);
    EXPECT_EQ(UndoTables.text(3, 2), QStringLiteral("again"));
}

TEST_F(UndoSnapshot, ATextEqualToTheNewestLevelIsNotStoredAgain)
{
    UndoTables.setText(4, 0, QStringLiteral("base"));
    EXPECT_EQ(PushUndoSnapshot(4, QStringLiteral("base")), 0);
    EXPECT_EQ(UndoTables.snapshotCount(4), 0);
    EXPECT_EQ(PushUndoSnapshot(4, QStringLiteral("one")), 1);
    EXPECT_EQ(PushUndoSnapshot(4, QStringLiteral("one")), 1);
    EXPECT_EQ(UndoLevel, 1);
    // Only the newest counts: an older equal text is a step of its own.
    EXPECT_EQ(PushUndoSnapshot(4, QStringLiteral("base")), 2);
    EXPECT_EQ(UndoTables.snapshotCount(4), 2);
}

TEST_F(UndoSnapshot, SlotsKeepTheirOwnHistories)
{
    PushUndoSnapshot(1, QStringLiteral("one"));
    PushUndoSnapshot(2, QStringLiteral("two"));
    EXPECT_EQ(UndoTables.text(1, 1), QStringLiteral("one"));
    EXPECT_EQ(UndoTables.text(2, 1), QStringLiteral("two"));
    UndoTables.clearSlot(1);
    EXPECT_TRUE(UndoTables.isEmpty(1, 1));
    EXPECT_EQ(UndoTables.caret(1, 1), QStringLiteral("0"));
    EXPECT_EQ(UndoTables.text(2, 1), QStringLiteral("two"));
}

TEST_F(UndoSnapshot, DepthGrowsFromLevelTenKeepingEveryEntry)
{
    for (int i = 1; i <= 9; ++i)
        PushUndoSnapshot(1, QStringLiteral("s%1").arg(i));
    EXPECT_EQ(UndoDepth(), 10);
    EXPECT_EQ(PushUndoSnapshot(1, QStringLiteral("s10")), 10);
    EXPECT_EQ(UndoDepth(), 11);
    for (int i = 11; i <= 40; ++i)
        EXPECT_EQ(PushUndoSnapshot(1, QStringLiteral("s%1").arg(i)), i);
    EXPECT_EQ(UndoDepth(), 41);
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(UndoTables.text(1, i), QStringLiteral("s%1").arg(i));
    // The depth is shared: another slot can use the deep levels too.
    UndoTables.setText(5, 41, QStringLiteral("deep"));
    EXPECT_EQ(UndoTables.text(5, 41), QStringLiteral("deep"));
}

TEST_F(UndoSnapshot, SlotsAboveOneHundredTwentyAreAddressable)
{
    EXPECT_EQ(PushUndoSnapshot(500, QStringLiteral("far")), 1);
    UndoTables.setCaret(500, 1, QStringLiteral("7"));
    EXPECT_EQ(UndoTables.text(500, 1), QStringLiteral("far"));
    EXPECT_EQ(UndoTables.caret(500, 1), QStringLiteral("7"));
    // Reading what was never written is empty, not a failure.
    EXPECT_EQ(UndoTables.text(9999, 3), QString());
    EXPECT_EQ(UndoTables.caret(9999, 3), QString());
    EXPECT_EQ(UndoTables.text(-1, 0), QString());
}

TEST_F(UndoSnapshot, RecreateEmptiesEverySlotAndResetsTheDepth)
{
    for (int i = 1; i <= 12; ++i)
        PushUndoSnapshot(2, QStringLiteral("s%1").arg(i));
    ASSERT_GT(UndoDepth(), 10);
    UndoTables.recreate();
    EXPECT_EQ(UndoDepth(), 10);
    EXPECT_TRUE(UndoTables.isEmpty(2, 1));
    EXPECT_TRUE(UndoTables.isEmpty(2, 12));
}

} // namespace
