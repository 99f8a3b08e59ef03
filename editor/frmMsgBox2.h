#pragma once
// The small "please wait" window shown while a case conversion runs: no
// caption, no close box, no task-bar entry, centred on its owner.
#include <QDialog>

class QLabel;

class frmMsgBox2 : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBox2(QWidget* owner);

    QLabel* labText = nullptr;
};
