/*
 * Checks how the editing box turns keyboard, clipboard and mouse input into its own events and
 * into text. A key first raises KeyDown with a key code, then KeyPress with a character, and only
 * then edits; a handler receives the number by reference and can change it, with 0 swallowing the
 * key. The fixture records what the handlers receive and can alter it on request. The paste and
 * mouse tests mostly check what must not happen, such as rich text, drops or a middle-click paste
 * getting in.
 */
#include "BoxFixture.h"
#include "support/BoxDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <array>

namespace {

struct KeyRecord {
    int code;
    int shift;
};

// Records each key event before altering it, so the lists hold what the box sent, not what the
// handler made of it.
class Keys : public BoxTest {
protected:
    void SetUp() override
    {
        // Must come first: it creates the box that the handlers below are connected to.
        BoxTest::SetUp();
        QObject::connect(box.get(), &RichTextBox::KeyDown, box.get(), [this](int& code, int shift) {
            downs.push_back({ code, shift });
            if (code == swallowDown)
                code = 0;
        });
        QObject::connect(box.get(), &RichTextBox::KeyUp, box.get(), [this](int& code, int shift) {
            ups.push_back({ code, shift });
        });
        QObject::connect(box.get(), &RichTextBox::KeyPress, box.get(), [this](int& ascii) {
            presses.push_back(ascii);
            if (ascii == swallowPress)
                ascii = 0;
            else if (ascii == replacePress)
                ascii = replacement;
        });
    }

    std::vector<KeyRecord> downs, ups;
    std::vector<int> presses;
    // No key or character has the number -1, so until a test sets one of these the handlers only
    // record.
    int swallowDown = -1, swallowPress = -1, replacePress = -1, replacement = 0;
};

// The shift value is a sum of 1 for Shift, 2 for Ctrl and 4 for Alt.
struct KeyCodeCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
    int shift;
};

class KeyCodes : public Keys, public ::testing::WithParamInterface<KeyCodeCase> { };

TEST_P(KeyCodes, KeyDownAndKeyUpCarryTheOldKeyCodes)
{
    const KeyCodeCase& c = GetParam();
    BoxDriver(box.get()).key(c.key, c.modifiers);
    // The modifier keys themselves arrive too, as 16 Shift, 17 Ctrl, 18 Alt.
    auto isModifier = [](const KeyRecord& r) { return r.code >= 16 && r.code <= 18; };
    // Only the key itself is of interest here, so the events of held modifiers are taken out
    // before the counts are checked.
    std::erase_if(downs, isModifier);
    std::erase_if(ups, isModifier);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].code, c.code);
    EXPECT_EQ(downs[0].shift, c.shift);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].code, c.code);
}

// Codes name keys, not characters: "!" arrives as 49, the code of the 1 key it is typed with, plus
// Shift. Its character code, 33, would be Page Up. In the same way Qt's separate Backtab key comes
// as Tab, 9, with Shift.
INSTANTIATE_TEST_SUITE_P(Cases, KeyCodes,
    ::testing::Values(KeyCodeCase { Qt::Key_A, Qt::NoModifier, 65, 0 },
        KeyCodeCase { Qt::Key_Z, Qt::ShiftModifier, 90, 1 }, KeyCodeCase { Qt::Key_5, Qt::NoModifier, 53, 0 },
        KeyCodeCase { Qt::Key_F1, Qt::NoModifier, 112, 0 },
        KeyCodeCase { Qt::Key_F12, Qt::AltModifier, 123, 4 },
        KeyCodeCase { Qt::Key_Left, Qt::NoModifier, 37, 0 },
        KeyCodeCase { Qt::Key_Up, Qt::NoModifier, 38, 0 },
        KeyCodeCase { Qt::Key_Right, Qt::ShiftModifier, 39, 1 },
        KeyCodeCase { Qt::Key_Down, Qt::NoModifier, 40, 0 },
        KeyCodeCase { Qt::Key_Tab, Qt::NoModifier, 9, 0 },
        KeyCodeCase { Qt::Key_Backtab, Qt::ShiftModifier, 9, 1 },
        KeyCodeCase { Qt::Key_Return, Qt::NoModifier, 13, 0 },
        KeyCodeCase { Qt::Key_Backspace, Qt::NoModifier, 8, 0 },
        KeyCodeCase { Qt::Key_Delete, Qt::NoModifier, 46, 0 },
        KeyCodeCase { Qt::Key_Insert, Qt::NoModifier, 45, 0 },
        KeyCodeCase { Qt::Key_Home, Qt::NoModifier, 36, 0 },
        KeyCodeCase { Qt::Key_End, Qt::ControlModifier, 35, 2 },
        KeyCodeCase { Qt::Key_PageUp, Qt::NoModifier, 33, 0 },
        KeyCodeCase { Qt::Key_PageDown, Qt::NoModifier, 34, 0 },
        KeyCodeCase { Qt::Key_Escape, Qt::NoModifier, 27, 0 },
        KeyCodeCase { Qt::Key_V, Qt::ControlModifier, 86, 2 },
        KeyCodeCase { Qt::Key_Exclam, Qt::ShiftModifier, 49, 1 }));

TEST_F(Keys, KeyDownSettingZeroSwallowsTheKey)
{
    box->setText(QStringLiteral("abc"));
    box->setSelStart(1);
    // Key codes of letters are those of the capitals, so this also catches an unshifted x.
    swallowDown = 'X';
    BoxDriver driver(box.get());
    driver.key(Qt::Key_X);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    // Swallowing at KeyDown stops the key so early that no KeyPress follows.
    EXPECT_TRUE(presses.empty());
    swallowDown = 13;
    driver.key(Qt::Key_Return);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    swallowDown = 9;
    driver.key(Qt::Key_Tab);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    swallowDown = 46;
    driver.key(Qt::Key_Delete);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    swallowDown = 86;
    // Gives the paste something to insert; with an empty clipboard the text would stay the same
    // even if the key got through.
    QApplication::clipboard()->setText(QStringLiteral("zzz"));
    driver.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
}

TEST_F(Keys, ShiftTabReachesKeyDownAndKeepsTheFocus)
{
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    box->setFocus();
    BoxDriver(box.get()).key(Qt::Key_Backtab, Qt::ShiftModifier);
    // The first event is the Shift key itself and the second the Tab, so the checks below look at
    // index 1.
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[1].code, 9);
    EXPECT_EQ(downs[1].shift, 1);
    EXPECT_TRUE(box->hasFocus());
    // Shift+Tab reaches the handler but, unlike Tab alone, inserts nothing.
    EXPECT_EQ(box->Text(), QString());
}

TEST_F(Keys, TabWithoutHandlerInsertsATab)
{
    BoxDriver(box.get()).type(QStringLiteral("a\tb"));
    EXPECT_EQ(box->Text(), QStringLiteral("a\tb"));
    // Tab passes through KeyPress as character 9 like any other character.
    EXPECT_EQ(presses, (std::vector<int> { 'a', 9, 'b' }));
}

TEST_F(Keys, KeyPressCarriesTheCharacterAndCanSwallowOrReplaceIt)
{
    BoxDriver driver(box.get());
    swallowPress = 'q';
    replacePress = 'a';
    replacement = 'A';
    // The q is swallowed, a becomes A, b passes, and the line end is typed as Return. KeyPress
    // reports that as 13, while the text gets CR and LF.
    driver.type(QStringLiteral("qab\n"));
    EXPECT_EQ(box->Text(), QStringLiteral("Ab\r\n"));
    EXPECT_EQ(presses, (std::vector<int> { 'q', 'a', 'b', 13 }));
}

TEST_F(Keys, AutoRepeatRaisesKeyDownAgainButNoKeyUp)
{
    BoxDriver(box.get()).holdKey(Qt::Key_A, 3);
    // One press and three repeats give four KeyDown events and four characters, but the key is
    // released only once.
    EXPECT_EQ(downs.size(), 4u);
    EXPECT_EQ(ups.size(), 1u);
    EXPECT_EQ(box->Text(), QStringLiteral("aaaa"));
}

using Paste = BoxTest;

TEST_F(Paste, RichClipboardArrivesAsPlainText)
{
    box->setText(QStringLiteral("[]"));
    box->setSelStart(1);
    // In VB's colour order this is blue, so the check below can tell it from the red in the pasted
    // markup.
    box->setSelColor(0xFF0000);
    BoxDriver(box.get()).paste(
        QStringLiteral("bold\nline"), QStringLiteral("<b style='color:red'>bold</b><br>line"));
    // The text version of the clipboard is used, with its single line feed turned into the box's
    // CR and LF.
    EXPECT_EQ(box->Text(), QStringLiteral("[bold\r\nline]"));
    EXPECT_EQ(box->ColorAt(1), 0xFF0000);
    QTextCursor cursor(box->document());
    // Position 2 reads the format of the character before it, the pasted "b", which would be bold
    // if the markup had been used.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
}

TEST_F(Paste, CtrlVReachesKeyDownBeforeThePaste)
{
    // Starts as something other than empty, so a handler that was not called cannot pass for one
    // that saw an empty box.
    QString textAtKeyDown = QStringLiteral("unset");
    QObject::connect(box.get(), &RichTextBox::KeyDown, box.get(), [&](int& code, int) {
        if (code == 86)
            textAtKeyDown = box->Text();
    });
    BoxDriver(box.get()).paste(QStringLiteral("p"));
    EXPECT_EQ(textAtKeyDown, QString());
    EXPECT_EQ(box->Text(), QStringLiteral("p"));
}

TEST_F(Paste, EmptyClipboardTextLeavesTheSelection)
{
    box->setText(QStringLiteral("keep me"));
    box->setSelStart(0);
    box->setSelLength(4);
    EXPECT_EQ(changesDuring([&] {
        BoxDriver(box.get()).paste(QString());
        // Shift+Insert is the second key for pasting and must leave the selection alone just as
        // Ctrl+V does.
        QTest::keyClick(box.get(), Qt::Key_Insert, Qt::ShiftModifier);
    }),
        0);
    EXPECT_EQ(box->Text(), QStringLiteral("keep me"));
    EXPECT_EQ(box->SelLength(), 4);
}

using Mouse = BoxTest;

TEST_F(Mouse, MiddleClickDoesNotPaste)
{
    box->setText(QStringLiteral("abc"));
    // Not every platform has a separate clipboard for selected text. Where there is one, both get
    // a text, so a paste from either would show.
    if (QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(QStringLiteral("sel"), QClipboard::Selection);
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    BoxDriver(box.get()).clickAt(1, Qt::MiddleButton);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
}

TEST_F(Mouse, ClicksPlaceTheCaretAndRaiseMouseEventsInTwips)
{
    box->setText(QStringLiteral("abcdef"));
    // Each entry holds button, shift state, x and y, in the order the signal passes them.
    std::vector<std::array<int, 4>> downs, ups;
    QObject::connect(box.get(), &RichTextBox::MouseDown, box.get(), [&](int b, int s, int x, int y) {
        downs.push_back({ b, s, x, y });
    });
    QObject::connect(box.get(), &RichTextBox::MouseUp, box.get(), [&](int b, int s, int x, int y) {
        ups.push_back({ b, s, x, y });
    });
    BoxDriver driver(box.get());
    const QPoint at = driver.pointOf(3);
    driver.clickAt(3, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0][0], 1);
    EXPECT_EQ(downs[0][1], 1);
    // Events give positions in twips, 15 to a pixel: 1440 to the inch at 96 pixels per inch.
    EXPECT_EQ(downs[0][2], at.x() * 15);
    EXPECT_EQ(downs[0][3], at.y() * 15);
    // A plain click after the Shift click has to leave just a caret at 3 with nothing selected.
    driver.clickAt(3);
    EXPECT_EQ(box->SelStart(), 3);
    EXPECT_EQ(box->SelLength(), 0);
}

TEST_F(Mouse, ContextMenuAndDropsAreOff)
{
    EXPECT_FALSE(box->acceptDrops());
    EXPECT_FALSE(box->viewport()->acceptDrops());
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(5, 5), box->viewport()->mapToGlobal(QPoint(5, 5)));
    // Sent straight to the viewport, where a real right click would arrive; a menu would show up
    // as the active popup.
    QApplication::sendEvent(box->viewport(), &event);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box->contextMenuPolicy(), Qt::PreventContextMenu);

    // Even with drops switched back on, a dropped text changes nothing.
    box->setText(QStringLiteral("abc"));
    // The flag checked above keeps drops away before they arrive. With it set, the events get as
    // far as the box, which has to refuse them itself.
    box->viewport()->setAcceptDrops(true);
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    // Enter goes before the drop, as in a real drag.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &drop);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
}

TEST_F(Mouse, UndoStackIsOff)
{
    BoxDriver driver(box.get());
    driver.type(QStringLiteral("abc"));
    driver.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    // Besides the key having no effect, the document itself has recorded nothing that could be
    // undone.
    EXPECT_FALSE(box->document()->isUndoAvailable());
}

} // namespace
