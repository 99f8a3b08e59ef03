#pragma once
// The font selection dialog: the installed font families, a preview in the
// chosen face, and the chosen face handed to the box that asked
// (FontListTarget: 1 and 2 the style sheet editor's font boxes, 3 the quick
// font dialog's face box).
#include <QDialog>
#include <QStringList>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

class frmFontList : public QDialog {
    Q_OBJECT
public:
    explicit frmFontList(QWidget* owner = nullptr);

    QLineEdit* txtFontList = nullptr;
    QListWidget* lstFontList = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void lstFontList_Click();
    void lstFontList_DblClick();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Where the family names come from; an empty function restores the
    // system's font database.
    static void setFamilySource(std::function<QStringList()> source);
    // The names as listed: foundries ("Name [Foundry]") dropped, each name
    // once, sorted without regard to case.
    static QStringList listedFamilies(const QStringList& families);

private:
    int m_chosen = 0;
};
