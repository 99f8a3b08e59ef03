// Control factories name their controls; the caption-fitting font step.
#include "kit/Controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Controls, FactoriesSetTheGivenNames)
{
    QWidget window;
    // The index goes in brackets after the name. newControl with an index must build the same
    // spelling, because the search below finds the line edit as "Text2(3)".
    EXPECT_EQ(indexedName(QStringLiteral("Text2"), 3), QStringLiteral("Text2(3)"));
    QPushButton* ok
        = newButton(&window, QStringLiteral("cmdOK"), QStringLiteral("OK"), QStringLiteral("tip"));
    EXPECT_EQ(ok->parent(), &window);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->toolTip(), QStringLiteral("tip"));
    EXPECT_FALSE(ok->autoDefault());
    auto* cell = newControl<QLineEdit>(&window, QStringLiteral("Text2"), 3);
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Text2(3)")), cell);
    EXPECT_EQ(
        newLabel(&window, QStringLiteral("Label1"), QStringLiteral("Rows"))->text(), QStringLiteral("Rows"));
    EXPECT_EQ(
        newTextBox(&window, QStringLiteral("txtName"), QStringLiteral("x"))->text(), QStringLiteral("x"));
    EXPECT_EQ(
        newFrame(&window, QStringLiteral("Frame1"), QStringLiteral("Size"))->title(), QStringLiteral("Size"));
    // With a null parent no window owns this combo box, so the test deletes it itself further
    // down.
    QComboBox* combo = newComboBox(nullptr, QStringLiteral("cboFont"), QStringLiteral("Arial"));
    EXPECT_EQ(combo->objectName(), QStringLiteral("cboFont"));
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Arial"));
    delete combo;
    // named hands back the object it was given, so a control can be made and named in one
    // expression. Index 0 is still written out, as "lab(0)".
    EXPECT_EQ(named(new QLabel(&window), QStringLiteral("lab"), 0)->objectName(), QStringLiteral("lab(0)"));
}

TEST(Controls, CaptionFontStepsDownUntilTheCaptionFits)
{
    QWidget window;
    QFont font = window.font();
    font.setPointSizeF(12);
    const QString caption = QStringLiteral("A rather long caption for a button");
    QPushButton* button = newButton(&window, QStringLiteral("cmdLong"), caption);
    button->setFont(font);
    const int natural = QFontMetrics(font).horizontalAdvance(caption);
    // Three quarters of the caption's width at 12 points, plus the 10 pixels kept free beside it.
    // If the caption takes 240 pixels, the button gets 190 and the text must shrink to 180, which
    // happens near 9 points, well above the floor of 6.
    button->resize(natural * 3 / 4 + 10, 25);
    fitCaption(button);
    EXPECT_LT(button->font().pointSizeF(), 12);
    EXPECT_GE(button->font().pointSizeF(), 6);
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(caption) + 10, button->width());
    // One step larger would not have fitted: the font is no smaller than it must be.
    QFont larger = button->font();
    // Half a point is the step tried here. If the next larger size also fitted, the caption would
    // have been shrunk further than needed.
    larger.setPointSizeF(larger.pointSizeF() + 0.5);
    EXPECT_GT(QFontMetrics(larger).horizontalAdvance(caption) + 10, button->width());

    // A caption that fits keeps its font; one that never fits stops at the floor.
    QPushButton* wide = newButton(&window, QStringLiteral("cmdWide"), QStringLiteral("OK"));
    wide->setFont(font);
    wide->resize(400, 25);
    fitCaption(wide);
    EXPECT_EQ(wide->font().pointSizeF(), 12);
    QPushButton* narrow = newButton(&window, QStringLiteral("cmdNarrow"), caption);
    narrow->setFont(font);
    // Of 12 pixels only 2 are left for the caption, so no size fits and the search has to end at
    // its floor.
    narrow->resize(12, 25);
    fitCaption(narrow);
    EXPECT_EQ(narrow->font().pointSizeF(), 6);
    // The test function refuses every size, so the result is the floor passed as the last
    // argument, 10, and not a size that fits.
    EXPECT_EQ(fittedFont(
                  font, [](const QFont&) { return false; }, 10)
                  .pointSizeF(),
        10);
}
