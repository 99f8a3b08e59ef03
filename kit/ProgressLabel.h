#pragma once
// A one-line label for texts that change faster than a screen can show them,
// such as a transfer's byte count: its text is always the latest one, but it
// is drawn at most about once a frame, so a run of many small files does not
// spend its time painting texts nobody could read. repaint() still draws at
// once, for a text that must be seen the moment it is set.
#include <QElapsedTimer>
#include <QStaticText>
#include <QString>
#include <QTimer>
#include <QWidget>

class ProgressLabel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The longest a changed text waits to be drawn.
    static constexpr int kFrameMs = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void scheduleUpdate();

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The last text drawn, laid out once for the font: the same text drawn
    // again (the red "done" text of every file, with an empty label in
    // between) costs no shaping.
    QStaticText m_shaped;
    QElapsedTimer m_lastPaint;
    QTimer m_pending;
};
