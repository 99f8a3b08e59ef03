// Text committed by an input method (dead keys, compose) is typing: it goes
// in in the text colour, leaves the rest of the line's colours alone, and
// makes the re-render due at the next line change.
#include "core/Globals.h"
#include "editor/EditEvents.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QApplication>
#include <QInputMethodEvent>

namespace {

class InputMethod : public EditorFixture {
protected:
    int colourAt(int position)
    {
        box->setSelStart(position);
        box->setSelLength(1);
        const int colour = box->SelColor();
        box->setSelLength(0);
        return colour;
    }
};

TEST_F(InputMethod, ACommittedTextIsTypedInTheTextColour)
{
    const QString page = QStringLiteral("<p class=x>caf</p>\r\n<b>two</b>");
    load(page, 14);
    QList<int> before;
    for (int i = 0; i < 18; ++i)
        before << colourAt(i);
    box->setSelStart(14);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->Text(), QStringLiteral("<p class=x>caf\u00e9</p>\r\n<b>two</b>"));
    EXPECT_TRUE(RecolorPending);
    EXPECT_TRUE(modified());
    EXPECT_EQ(colourAt(14), TextColor.toInt());
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(colourAt(i < 14 ? i : i + 1), before[i]) << "position " << i;
    // The next line change re-renders, as after typed keys.
    box->setSelStart(15);
    drive->key(Qt::Key_Return);
    EXPECT_EQ(EditEvents::renderCount(), 1);
}

} // namespace
