// The validator's about box.
#include "support/FakeLauncher.h"
#include "validation/frmTidyAbout.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(TidyAboutBox, LinksTurnYellowWhileHeldAndOpenTheirAddress)
{
    FakeLauncher launcher;
    // The reference follows the launcher's own list, so the later checks see addresses that are
    // added after this line.
    const QList<QUrl>& opened = launcher.opened;
    frmTidyAbout about;
    about.show();
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.cmdOK->text().toStdString(), "Back To Quorvel");
    EXPECT_TRUE(about.cmdOK->isDefault());

    // Press and release are sent apart, since the yellow is gone again at the release and a whole
    // click would leave just the red to look at.
    QTest::mousePress(about.lblVisitOlem, Qt::LeftButton);
    EXPECT_TRUE(about.lblVisitOlem->styleSheet().contains("yellow"));
    QTest::mouseRelease(about.lblVisitOlem, Qt::LeftButton);
    EXPECT_TRUE(about.lblVisitOlem->styleSheet().contains("red"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString().toStdString(), about.lblVisitOlem->text().toStdString());

    QTest::mouseClick(about.lblVisitUlmar, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 2);
}

TEST(TidyAboutBox, EscAndTheButtonBothLeave)
{
    frmTidyAbout about;
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    // Escape has hidden the box, so the same object is shown again before the button is tried.
    about.show();
    QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}
