#pragma once
// The validator's small about box: who wrote the engine and who built its
// component, each with a link that opens in the desktop's browser.
#include "kit/LinkLabel.h"

#include <QDialog>

class QPushButton;

class frmTidyAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmTidyAbout(QWidget* parent = nullptr);

    LinkLabel* lblVisitOlem = nullptr;
    LinkLabel* lblVisitUlmar = nullptr;
    QPushButton* cmdOK = nullptr;
};
