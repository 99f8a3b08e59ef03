// Windows hand generated text to the insertion service as one value.
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/Startup.h"
#include "platform/editbox/RichTextBox.h"

#include <gtest/gtest.h>

TEST(GeneratedText, InsertsAtTheCaretWithTheCaretBack)
{
    registerUndoHooks();
    registerColourHooks();
    auto window = createEditorWindowForTest();
    ASSERT_NE(window, nullptr);
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
    ASSERT_NE(box, nullptr);
    RecolorDocument(QStringLiteral("ab"));
    EXPECT_EQ(box->Text(), QStringLiteral("ab"));
    box->setSelStart(1);
    // The 4 is how far the caret goes back from the end of the inserted text. The caret stood at
    // 1, seven characters take it to 8, and 4 back leaves it at 4, between the opening and the
    // closing tag.
    InsertGeneratedText(GeneratedText { QStringLiteral("<B></B>"), 4 });
    EXPECT_EQ(box->Text(), QStringLiteral("a<B></B>b"));
    EXPECT_EQ(box->SelStart(), 4);
    window.reset();
    // The global would otherwise still point at the window just released, for whatever test runs
    // next.
    EditorForm = nullptr;
}

TEST(ConfigSettings, LiveInTheProgramsOwnSection)
{
    EXPECT_TRUE(saveConfig(QStringLiteral("frmTestTop"), QStringLiteral("120")).ok);
    // Reading through GetSetting with the section spelled out shows where saveConfig put the
    // value; configValue alone would only show that the pair agree.
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, QStringLiteral("frmTestTop")), QStringLiteral("120"));
    EXPECT_EQ(configValue(QStringLiteral("frmTestTop")), QStringLiteral("120"));
    EXPECT_EQ(configValue(QStringLiteral("frmTestMissing"), QStringLiteral("d")), QStringLiteral("d"));
}
