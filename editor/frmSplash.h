#pragma once
// The splash window, the program's start-up object: it shows itself above
// every window, loads the main window of the chosen variant and goes away on
// its own 3500 ms after it was (last) activated.
#include "editor/BrowserView.h"

#include <QWidget>

class QLabel;
class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(PaneFactory paneFactory, QWidget* parent = nullptr);

    // Shows the splash, arms its timer, puts it on top and loads the main
    // window (once; a second activation only shows the loaded one again).
    // False when no main window could be made.
    bool activate();

    QTimer* Timer1 = nullptr;
    QLabel* lblProductName = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Timer1_Timer();

    PaneFactory m_paneFactory;
    bool m_loaded = false;
};
