#include "core/Print.h"

#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/editbox/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kTwipsPerInch = 1440.0;

void reportError(int number, const QString& description)
{
    Dialogs::MsgBox(
        QStringLiteral("Error in printing") + QString::number(number) + QLatin1Char(' ') + description,
        Dialogs::Buttons::OK, Dialogs::Icon::None, QStringLiteral("Write this down!"));
}

// The text laid out for the paper, and where each page starts, in the box's
// positions (a line break counts two, as in the box's Text).
class PagedText {
public:
    PagedText(const RichTextBox& box, QPrinter& printer, const QSizeF& area)
        : m_doc(box.colouredDocument())
        , m_pageHeight(area.height())
    {
        m_doc->setDocumentMargin(0);
        QTextOption option = m_doc->defaultTextOption();
        // A line wider than the page is wrapped, never cut.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The box's tab stops are screen pixels: the same distance in twips on paper.
        option.setTabStopDistance(
            box.tabStopDistance() * tw::kPerPixel * printer.logicalDpiX() / kTwipsPerInch);
        m_doc->setDefaultTextOption(option);
        // Fonts measured on the printer, or they come out at screen size.
        m_doc->documentLayout()->setPaintDevice(&printer);
        m_doc->setPageSize(area);
        m_doc->documentLayout()->documentSize();
        m_length = (m_doc->characterCount() - 1) + (m_doc->blockCount() - 1);
        collectPageStarts();
    }

    int length() const { return m_length; }

    // Draws the page holding box position `from`, with the rectangle's
    // corner at the painter's origin; gives the first position that did not
    // fit on it (the length when the text ends there).
    int drawPageFrom(QPainter& painter, int from) const
    {
        auto next = std::upper_bound(m_starts.begin(), m_starts.end(), from,
            [](int position, const Start& s) { return position < s.position; });
        const Start& start = next == m_starts.begin() ? m_starts.front() : *(next - 1);
        const QRectF page(0, start.page * m_pageHeight, m_doc->pageSize().width(), m_pageHeight);
        painter.save();
        painter.setClipRect(QRectF(QPointF(0, 0), page.size()));
        painter.translate(0, -page.top());
        QAbstractTextDocumentLayout::PaintContext context;
        // The layout puts a line pushed to the next page exactly on this
        // page's bottom edge; the clip must leave it out, or its text would
        // go into this page too (unseen, but there for copying and search).
        context.clip = page.adjusted(0, 0, 0, -0.5);
        context.palette.setColor(QPalette::Text, Qt::black);
        m_doc->documentLayout()->draw(&painter, context);
        painter.restore();
        return next == m_starts.end() ? m_length : next->position;
    }

private:
    struct Start {
        int position;
        int page;
    };

    // One entry for each page on which a line begins, in order.
    void collectPageStarts()
    {
        QAbstractTextDocumentLayout* layout = m_doc->documentLayout();
        int lastPage = -1;
        for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
            const double blockTop = layout->blockBoundingRect(block).top();
            const int blockStart = block.position() + block.blockNumber();
            QTextLayout* lines = block.layout();
            for (int i = 0; i < std::max(1, lines->lineCount()); ++i) {
                const QTextLine line = lines->lineCount() > 0 ? lines->lineAt(i) : QTextLine();
                const double top = blockTop + (line.isValid() ? line.y() : 0);
                const int page = std::max(0, int(std::floor((top + 0.5) / m_pageHeight)));
                if (page > lastPage) {
                    m_starts.push_back({ blockStart + (line.isValid() ? line.textStart() : 0), page });
                    lastPage = page;
                }
            }
        }
        if (m_starts.empty())
            m_starts.push_back({ 0, 0 });
        m_starts.front().position = 0;
    }

    std::unique_ptr<QTextDocument> m_doc;
    double m_pageHeight;
    int m_length = 0;
    std::vector<Start> m_starts;
};

void abandon(QPainter& painter, QPrinter& printer)
{
    printer.abort();
    if (painter.isActive())
        painter.end();
}

} // namespace

bool PrintRichText(
    const RichTextBox& box, int left, int top, int right, int bottom, QPrinter& printer, PrintTimes* times)
{
    // Margins from the paper's edges, whatever border the printer cannot reach.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.abort();
        reportError(PrintError::CannotStart, QStringLiteral("The print job could not be started."));
        return false;
    }
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF area(left * dpiX / kTwipsPerInch, top * dpiY / kTwipsPerInch,
        paper.width() - (left + right) * dpiX / kTwipsPerInch,
        paper.height() - (top + bottom) * dpiY / kTwipsPerInch);
    if (area.width() < 1 || area.height() < 1) {
        abandon(painter, printer);
        reportError(PrintError::NoRoom, QStringLiteral("The margins leave no room on the paper."));
        return false;
    }

    QElapsedTimer clock;
    clock.start();
    const PagedText text(box, printer, area.size());
    if (times)
        times->layoutMs = clock.nsecsElapsed() / 1e6;

    painter.translate(area.topLeft());
    int from = 0;
    for (;;) {
        clock.restart();
        const int next = text.drawPageFrom(painter, from);
        if (times)
            times->pageMs.push_back(clock.nsecsElapsed() / 1e6);
        if (printer.printerState() == QPrinter::Error) {
            abandon(painter, printer);
            reportError(PrintError::PrinterFailed, QStringLiteral("The printer reported an error."));
            return false;
        }
        // A page that took nothing would come again without end.
        if (next >= text.length() || next <= from)
            break;
        if (!printer.newPage()) {
            abandon(painter, printer);
            reportError(PrintError::NoNewPage, QStringLiteral("The printer did not take a new page."));
            return false;
        }
        from = next;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        reportError(PrintError::PrinterFailed, QStringLiteral("The printer reported an error."));
        return false;
    }
    return true;
}
