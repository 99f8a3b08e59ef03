/*
 * Takes the place of a print system: the printer hands one engine to QPrinter for both painting
 * and job control, and the engine drops the drawing while it counts jobs and pages. QPrinter and
 * QPainter drive it through setProperty, begin, newPage and end. The page layout and copy count
 * live in one property map, from which property and metric work out their answers.
 */
#include "CountingPrinter.h"

#include <QPageLayout>
#include <QPageSize>

namespace {
constexpr int kDpi = 1200;
}

CountingEngine::CountingEngine()
    : QPaintEngine(QPaintEngine::AllFeatures)
{
    m_properties[PPK_CopyCount] = 1;
    m_properties[PPK_Resolution] = kDpi;
    m_properties[PPK_QPageLayout]
        = QVariant::fromValue(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

bool CountingEngine::begin(QPaintDevice*)
{
    ++jobs;
    // Taken as it stands at the start of the job, so a copy count set after begin shows only in
    // the next one.
    copiesPerJob.push_back(m_properties.value(PPK_CopyCount).toInt());
    // No newPage call announces the first page, so a job with two such calls has 3 pages.
    pagesOfLastJob = 1;
    m_state = QPrinter::Active;
    return true;
}

bool CountingEngine::end()
{
    m_state = QPrinter::Idle;
    return true;
}

void CountingEngine::setProperty(PrintEnginePropertyKey key, const QVariant& value)
{
    m_properties[key] = value;
}

QVariant CountingEngine::property(PrintEnginePropertyKey key) const
{
    const QPageLayout layout = m_properties.value(PPK_QPageLayout).value<QPageLayout>();
    switch (key) {
    case PPK_PageRect:
    case PPK_PaperRect:
        return layout.fullRectPixels(kDpi);
    case PPK_SupportsMultipleCopies:
        return true;
    default:
        return m_properties.value(key);
    }
}

bool CountingEngine::newPage()
{
    ++pagesOfLastJob;
    return true;
}

bool CountingEngine::abort()
{
    m_state = QPrinter::Aborted;
    return true;
}

int CountingEngine::metric(QPaintDevice::PaintDeviceMetric metric) const
{
    const QPageLayout layout = m_properties.value(PPK_QPageLayout).value<QPageLayout>();
    const QRect paper = layout.fullRectPixels(kDpi);
    switch (metric) {
    case QPaintDevice::PdmWidth:
        return paper.width();
    case QPaintDevice::PdmHeight:
        return paper.height();
    case QPaintDevice::PdmWidthMM:
        // An inch is 25.4 mm: a width of about 9920 dots gives 9920 * 25.4 / 1200 = 209.97,
        // rounded to 210.
        return qRound(paper.width() * 25.4 / kDpi);
    case QPaintDevice::PdmHeightMM:
        return qRound(paper.height() * 25.4 / kDpi);
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return kDpi;
    case QPaintDevice::PdmNumColors:
        return INT_MAX;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

CountingPrinter::CountingPrinter()
    : QPrinter(QPrinter::HighResolution)
{
    // The holder is a base listed before QPrinter, so the engine exists by the time this line
    // runs.
    setEngines(engine.get(), engine.get());
}
