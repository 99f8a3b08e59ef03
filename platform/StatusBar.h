#pragma once
// The main window's status line: four panels counted from 1, each with a text
// ("Active File:", the path, "Line N", the clock).
#include <QStatusBar>
#include <QString>
#include <vector>

class QLabel;

class StatusBarPanel {
public:
    explicit StatusBarPanel(QLabel* label)
        : m_label(label)
    {
    }
    QString Text() const;
    void setText(const QString& text);
    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
};

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Panel i, 1 to 4. A number out of range gives a detached panel whose
    // text goes nowhere, so a stray index never crashes a handler.
    StatusBarPanel& Panels(int i);
    int panelCount() const { return int(m_panels.size()); }

signals:
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::vector<StatusBarPanel> m_panels;
    StatusBarPanel m_nowhere { nullptr };
};
