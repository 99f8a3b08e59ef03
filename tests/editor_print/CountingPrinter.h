#pragma once
// A printer that prints nothing and counts: the jobs begun, the copy count
// each job began with, and the pages of the last job. Its paper is A4 at
// 1200 dots an inch.
#include <QMap>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPrintEngine>
#include <QPrinter>
#include <memory>
#include <vector>

class CountingEngine : public QPaintEngine, public QPrintEngine {
public:
    CountingEngine();

    int jobs = 0;
    std::vector<int> copiesPerJob;
    int pagesOfLastJob = 0;

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPath(const QPainterPath&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawTextItem(const QPointF&, const QTextItem&) override { }
    Type type() const override { return QPaintEngine::User; }

    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override;
    QVariant property(PrintEnginePropertyKey key) const override;
    bool newPage() override;
    bool abort() override;
    int metric(QPaintDevice::PaintDeviceMetric metric) const override;
    QPrinter::PrinterState printerState() const override { return m_state; }

private:
    QMap<int, QVariant> m_properties;
    QPrinter::PrinterState m_state = QPrinter::Idle;
};

namespace detail {
struct EngineHolder {
    std::unique_ptr<CountingEngine> engine = std::make_unique<CountingEngine>();
};
} // namespace detail

// The engine outlives the printer that uses it.
class CountingPrinter : private detail::EngineHolder, public QPrinter {
public:
    CountingPrinter();
    const CountingEngine& counts() const { return *engine; }
};
