// The progress label: the latest text is always the one read and the one
// left on screen, however fast the texts come; placed as asked.
#include "kit/ProgressLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Records the label's text at every paint.
struct PaintLog : QObject {
    std::vector<QString> texts;
    // The filter sees the paint event before the label does, so the text noted is the one about to
    // be drawn. Returning false lets the paint go on. The cast holds only while the log is
    // installed on a ProgressLabel.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts.push_back(static_cast<ProgressLabel*>(watched)->text());
        return false;
    }
};

// The columns of the label's picture that hold ink (pixels unlike the corner).
std::pair<int, int> inkColumns(ProgressLabel& label)
{
    // grab renders the widget into a picture, so the label need not be shown on screen.
    const QImage picture = label.grab().toImage();
    const QRgb background = picture.pixel(0, 0);
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) != background) {
                // The first column is fixed once, while the last moves along with each inked
                // column. The break leaves only the loop over rows, as one inked pixel settles a
                // column. A blank picture gives -1 for both.
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return { first, last };
}

} // namespace

TEST(ProgressLabel, FastTextsAreDrawnAboutOnceAFrameAndTheLastStays)
{
    QWidget window;
    window.resize(400, 60);
    auto* label = new ProgressLabel(&window);
    label->setGeometry(10, 10, 380, 20);
    window.show();
    // The log is installed after this wait, so paints made while the window first appears are not
    // counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintLog log;
    label->installEventFilter(&log);

    QElapsedTimer clock;
    clock.start();
    QString last;
    for (int i = 0; i <= 300; ++i) {
        last = QStringLiteral("Bytes Received = %1").arg(i * 512);
        label->setText(last);
        // The text must read back at once, even when its drawing is still put off.
        EXPECT_EQ(label->text(), last);
        QApplication::processEvents();
    }
    const qint64 spent = clock.elapsed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.texts.empty() && log.texts.back() == last; }, 2000))
        << "the last text was never drawn";
    // One paint is allowed per frame of the time spent, plus 3 to spare. With a frame of 20 ms, a
    // loop of 100 ms could paint 8 times for its 301 texts. The time was taken before the wait for
    // the last text, so a late final paint falls within the spare ones.
    EXPECT_LE(qint64(log.texts.size()), spent / ProgressLabel::kFrameMs + 3) << spent << " ms";

    // repaint() draws the text just set, with no event in between.
    const size_t before = log.texts.size();
    label->setText(QStringLiteral("100% Completed"));
    // repaint paints before it returns, so the log must have grown by exactly one entry without
    // the event loop running.
    label->repaint();
    ASSERT_EQ(log.texts.size(), before + 1);
    EXPECT_EQ(log.texts.back(), QStringLiteral("100% Completed"));

    // Nothing further is drawn for a text that did not change.
    QTest::qWait(3 * ProgressLabel::kFrameMs);
    // The count is taken only after three quiet frames. A paint still pending from earlier would
    // otherwise be blamed on the unchanged text set next.
    const size_t settled = log.texts.size();
    label->setText(QStringLiteral("100% Completed"));
    QTest::qWait(3 * ProgressLabel::kFrameMs);
    EXPECT_EQ(log.texts.size(), settled);

    // A new colour alone is drawn too.
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.texts.size() > settled; }, 2000))
        << "the new colour was never drawn";
}

TEST(ProgressLabel, TextIsPlacedByItsAlignmentInItsColour)
{
    enum Edge { Left, Right, Centre };
    struct Case {
        Qt::Alignment alignment;
        Edge edge;
    };
    const Case cases[] = { { Qt::AlignLeft | Qt::AlignVCenter, Left },
        { Qt::AlignRight | Qt::AlignVCenter, Right }, { Qt::AlignHCenter | Qt::AlignVCenter, Centre } };
    for (const Case& c : cases) {
        ProgressLabel label;
        label.resize(300, 20);
        label.setText(QStringLiteral("42% Completed"));
        label.setAlignment(c.alignment);
        const auto [first, last] = inkColumns(label);
        ASSERT_GE(first, 0) << c.edge << ": nothing drawn";
        // The label is 300 pixels wide, so columns run from 0 to 299. Left allows ink to start no
        // later than column 3, right wants it to reach 296 or beyond, and centred text may have
        // its middle 4 columns off 150.
        switch (c.edge) {
        case Left:
            EXPECT_LE(first, 3);
            break;
        case Right:
            EXPECT_GE(last, 300 - 4);
            break;
        case Centre:
            EXPECT_NEAR((first + last) / 2, 150, 4);
            break;
        }
    }

    ProgressLabel label;
    label.resize(300, 20);
    label.setText(QStringLiteral("100% Completed"));
    QPalette red = label.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label.setPalette(red);
    const QImage picture = label.grab().toImage();
    bool sawRed = false;
    // Smoothed glyph edges blend red with the background, so one pixel of pure red is enough, and
    // the search stops there.
    for (int x = 0; x < picture.width() && !sawRed; ++x)
        for (int y = 0; y < picture.height() && !sawRed; ++y)
            sawRed = picture.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(sawRed);
}
