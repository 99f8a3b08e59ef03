#pragma once
// An address shown as its own text: red and underlined, yellow while a button
// is held on it; a click raises Click. An empty address leaves the label
// inert (no pointer, no Click).
#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& address, QWidget* parent);

    // The underlined "Arial" 9.75 point the links of the about boxes use.
    static QFont linkFont(bool bold = false);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(const char* colour);
};
