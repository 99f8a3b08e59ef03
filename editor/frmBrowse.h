#pragma once
// The browser selection window: one button per external browser slot, enabled
// when that slot names a program.
#include "platform/ControlArray.h"

#include <QDialog>

class QPushButton;

class frmBrowse : public QDialog {
    Q_OBJECT
public:
    explicit frmBrowse(QWidget* owner = nullptr);

    // The loaded window, or a new hidden one.
    static frmBrowse* instance();

    QPushButton* cmdBrowse1 = nullptr;
    QPushButton* cmdBrowse2 = nullptr;
    QPushButton* cmdBrowse3 = nullptr;
    // Button n (1 to 3).
    QPushButton* button(int n) const;

    // Each button's tip is its browser's path; enabled when that is not empty.
    void refreshButtons();

protected:
    void closeEvent(QCloseEvent* event) override;
};
