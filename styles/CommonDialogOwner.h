#pragma once
// The shared common dialog is owned by a style window while one of its
// dialogs is up, and by whoever owned it before afterwards.
#include "platform/CommonDialog.h"

class CommonDialogOwner {
public:
    explicit CommonDialogOwner(QWidget* owner)
        : m_previous(CMDialog1.Owner)
    {
        CMDialog1.Owner = owner;
    }
    ~CommonDialogOwner() { CMDialog1.Owner = m_previous; }
    CommonDialogOwner(const CommonDialogOwner&) = delete;
    CommonDialogOwner& operator=(const CommonDialogOwner&) = delete;

private:
    QWidget* m_previous;
};
