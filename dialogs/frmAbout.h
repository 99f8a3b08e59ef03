#pragma once
// The about box of Help > About: the product's picture, its version and the
// maker's addresses.
#include "kit/LinkLabel.h"

#include <QDialog>
#include <QString>

class QFrame;
class QPushButton;

// The maker's addresses of the about box; empty leaves the link inert.
inline const QString kAboutMailAddress = QString();
inline const QString kAboutWebAddress = QString();

// "Version Number: 2.30.223".
QString aboutVersionText(int major, int minor, int revision);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    QFrame* fraAbout = nullptr;
    QWidget* Image1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAbout = nullptr;
    LinkLabel* Label1 = nullptr;
    LinkLabel* Label2 = nullptr;
    QPushButton* cmdAbout = nullptr;
};
