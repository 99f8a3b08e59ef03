// The history's storage: whatever is written, cleared and overwritten in
// whatever order, every level reads back as its whole text, while a long
// history of a large page stays close to the size of the page.
#include "core/Undo.h"
#include "platform/editbox/RichTextBox.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>

namespace {

class UndoStorage : public testing::Test {
protected:
    void SetUp() override
    {
        UndoTables.recreate();
        UndoLevel = 0;
        UndoDocument = 0;
    }
};

QString page(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("<tr><td class=\"c%1\">cell number %1</td></tr>\r\n").arg(i);
    return text;
}

// One edit the way a user makes them: a few characters typed somewhere.
QString edited(const QString& text, QRandomGenerator& random)
{
    QString next = text;
    const int at = int(random.bounded(qint64(next.size() + 1)));
    if (random.bounded(4) == 0 && at < next.size())
        next.remove(at, std::min<int>(5, int(next.size()) - at));
    else
        next.insert(at, QStringLiteral("typed%1").arg(random.bounded(1000)));
    return next;
}

TEST_F(UndoStorage, EveryLevelReadsBackWholeThroughAnyMixOfWritesAndClears)
{
    QRandomGenerator random(20261231);
    std::map<int, QString> expected;
    QString current = page(60);
    const int slot = 4;
    UndoTables.setText(slot, 0, current);
    expected[0] = current;
    for (int step = 0; step < 600; ++step) {
        const int action = int(random.bounded(10));
        const int level = int(random.bounded(UndoDepth() + 1));
        if (action < 5) {
            current = edited(current, random);
            const int depthBefore = UndoDepth();
            const int landed = PushUndoSnapshot(slot, current);
            if (landed <= depthBefore)
                expected[landed] = current;
        } else if (action < 7) {
            UndoTables.clearLevel(slot, level);
            expected.erase(level);
        } else if (action < 9) {
            current = edited(current, random);
            UndoTables.setText(slot, level, current);
            expected[level] = current;
        } else {
            UndoTables.setText(slot, level, QString());
            expected.erase(level);
        }
        // Spot checks while the history changes, a full check at the end.
        const int probe = int(random.bounded(UndoDepth() + 1));
        const auto it = expected.find(probe);
        ASSERT_EQ(UndoTables.text(slot, probe), it == expected.end() ? QString() : it->second)
            << "step " << step << " level " << probe;
    }
    for (int level = 0; level <= UndoDepth(); ++level) {
        const auto it = expected.find(level);
        EXPECT_EQ(UndoTables.isEmpty(slot, level), it == expected.end()) << "level " << level;
        EXPECT_EQ(UndoTables.text(slot, level), it == expected.end() ? QString() : it->second)
            << "level " << level;
    }
}

TEST_F(UndoStorage, ALongHistoryOfSmallEditsCostsFewWholeCopies)
{
    QRandomGenerator random(7);
    QString current = page(4000); // about 200 000 characters
    const qsizetype size = current.size();
    UndoTables.setText(1, 0, current);
    std::vector<QString> pushed;
    for (int i = 0; i < 300; ++i) {
        current = edited(current, random);
        pushed.push_back(current);
        ASSERT_EQ(PushUndoSnapshot(1, current), i + 1);
    }
    // Level 0, the newest level and one whole copy per chain of records.
    const qsizetype wholeCopies = 2 + 300 / (UndoHistory::kChainLimit - 1) + 1;
    EXPECT_LT(UndoTables.storedChars(1), size * wholeCopies + 300 * 64);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(UndoTables.text(1, i + 1), pushed[size_t(i)]) << "level " << i + 1;
}

TEST_F(UndoStorage, StepsOfUndoKeepTheLevelsBelowIntact)
{
    // What Undo does to the table: empty the newest two levels and put the
    // replaced text where the lower one was.
    std::vector<QString> texts;
    QString current = page(200);
    for (int i = 0; i < 40; ++i) {
        current += QStringLiteral("<p>%1</p>\r\n").arg(i);
        texts.push_back(current);
        PushUndoSnapshot(2, current);
    }
    for (int newest = 40; newest >= 2; --newest) {
        const int restore = newest - 1;
        ASSERT_EQ(UndoTables.text(2, restore), texts[size_t(restore - 1)]);
        UndoTables.setText(2, restore, QString());
        UndoTables.clearLevel(2, restore + 1);
        EXPECT_EQ(PushUndoSnapshot(2, texts[size_t(newest - 1)]), restore);
        for (int level = 1; level < restore; ++level)
            ASSERT_EQ(UndoTables.text(2, level), texts[size_t(level - 1)]) << newest << "/" << level;
    }
}

TEST_F(UndoStorage, EmptinessIsSeenWithoutRebuildingAndCaretsStayApart)
{
    PushUndoSnapshot(3, QStringLiteral("abc"));
    PushUndoSnapshot(3, QStringLiteral("abcd"));
    UndoTables.setCaret(3, 1, QStringLiteral("2"));
    UndoTables.setCaret(3, 2, QStringLiteral("4"));
    UndoTables.clearLevel(3, 2);
    EXPECT_TRUE(UndoTables.isEmpty(3, 2));
    EXPECT_EQ(UndoTables.caret(3, 2), QStringLiteral("0"));
    EXPECT_EQ(UndoTables.caret(3, 1), QStringLiteral("2"));
    EXPECT_EQ(UndoTables.text(3, 1), QStringLiteral("abc"));
    EXPECT_EQ(UndoTables.snapshotCount(3), 1);
}

// Snapshots taken from a box as it is edited, some edits taken back before
// the snapshot: every level reads back as the text the box had when it was
// pushed, and an edit taken back adds no level.
TEST_F(UndoStorage, SnapshotsOfABoxReadBackAsTheTextsTheBoxHad)
{
    RichTextBox box;
    box.setText(page(300));
    UndoTables.setText(1, 0, box.Text());
    std::vector<QString> levels { box.Text() };
    QRandomGenerator random(31);
    for (int step = 0; step < 120; ++step) {
        const int at = int(random.bounded(box.TextLength() + 1));
        const int removed = std::min(int(random.bounded(4)), box.TextLength() - at);
        // What Text() read last is what the box holds: no edit since.
        const QString before = box.lastText().mid(at, removed);
        box.replaceText(at, at + removed, QStringLiteral("typed"));
        if (step % 4 == 3)
            box.replaceText(at, at + 5, before);
        PushUndoSnapshot(1, box);
        const QString now = box.Text();
        if (now != levels.back())
            levels.push_back(now);
        ASSERT_EQ(UndoLevel, int(levels.size()) - 1) << "step " << step;
        if (step % 10 == 9) {
            for (size_t level = 0; level < levels.size(); ++level)
                ASSERT_EQ(UndoTables.text(1, int(level)), levels[level])
                    << "step " << step << ", level " << level;
        }
    }
    EXPECT_LT(UndoTables.storedChars(1), qsizetype(levels.size() / 8 + 2) * levels.front().size());
}

} // namespace
