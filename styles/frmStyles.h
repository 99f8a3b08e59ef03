#pragma once
// The style sheet editor "Quorvel Style Sheet Editor": CSS property values
// picked on six tabs, added as declarations at the caret of the active
// document (styles/CssComposer.h builds them, styles/StyleAdd.h writes them).
// Opened modeless from the Style toolbar and modal from the Tools menu; one at
// a time, unloaded when it closes. Only its place and the two insertion
// settings outlive it.
//
// Controls are public and carry their designed names (also as objectName,
// "chkMarg(2)" for element 2 of an array), so the font selection window and
// the tests reach them by name.
#include "styles/CssComposer.h"

#include <QDialog>
#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class UpDownArrows;

class frmStyles : public QDialog {
    Q_OBJECT
public:
    explicit frmStyles(QWidget* owner = nullptr);
    ~frmStyles() override;

    // ---- the strip, the insertion options and the buttons ----
    QTabBar* TabStrip = nullptr;
    QFrame* picStrip = nullptr; // the strip's panel under the tabs
    std::array<QGroupBox*, Css::kTabCount> fraStyle {};
    QGroupBox* fraStyCode = nullptr;
    std::array<QRadioButton*, 2> optStyCode {}; // 0 inline, 1 stacked
    QCheckBox* chkStyCode = nullptr;
    QPushButton* cmdClearCurr = nullptr;
    QPushButton* cmdClearAll = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAddClose = nullptr;
    QPushButton* cmdAdd = nullptr;

    // ---- 0 Fonts ----
    QCheckBox* chkFontFamily = nullptr;
    QCheckBox* chkFontFirst = nullptr;
    QLineEdit* txtFontFirst = nullptr;
    QPushButton* cmdFontFirst = nullptr;
    QCheckBox* chkFontSecond = nullptr;
    QLineEdit* txtFontSecond = nullptr;
    QPushButton* cmdFontSecond = nullptr;
    QCheckBox* chkFontGeneric = nullptr;
    QComboBox* cboFontGeneric = nullptr;
    QCheckBox* chkFontSize = nullptr;
    QRadioButton* optFontAbs = nullptr;
    QComboBox* cboFontAbs = nullptr;
    QRadioButton* optFontRel = nullptr;
    QComboBox* cboFontRel = nullptr;
    QRadioButton* optFontLeng = nullptr;
    QLineEdit* txtFontLeng = nullptr;
    UpDownArrows* updnTxtFontLeng = nullptr;
    QLabel* lblFontLeng = nullptr;
    QRadioButton* optFontPerc = nullptr;
    QLineEdit* txtFontPerc = nullptr;
    UpDownArrows* updnTxtFontPerc = nullptr;
    QGroupBox* fraFontOther = nullptr;
    QCheckBox* chkFontStyle = nullptr;
    QComboBox* cboFontStyle = nullptr;
    QCheckBox* chkFontWt = nullptr;
    QComboBox* cboFontWt = nullptr;
    QCheckBox* chkFontVar = nullptr;
    QComboBox* cboFontVar = nullptr;

    // ---- 1 Appearance ----
    QCheckBox* chkIndent = nullptr;
    QRadioButton* optIndLeng = nullptr;
    QLineEdit* txtIndLeng = nullptr;
    UpDownArrows* updnIndLeng = nullptr;
    QLabel* lblIndLeng = nullptr;
    QRadioButton* optIndPerc = nullptr;
    QLineEdit* txtIndPerc = nullptr;
    UpDownArrows* updnIndPerc = nullptr;
    QCheckBox* chkLineHgt = nullptr;
    QRadioButton* optLineNum = nullptr;
    QLineEdit* txtLineNum = nullptr;
    UpDownArrows* updnLineNum = nullptr;
    QRadioButton* optLineLeng = nullptr;
    QLineEdit* txtLineLeng = nullptr;
    UpDownArrows* updnLineLeng = nullptr;
    QLabel* lblLineLeng = nullptr;
    QRadioButton* optLinePerc = nullptr;
    QLineEdit* txtLinePerc = nullptr;
    UpDownArrows* updnLinePerc = nullptr;
    QGroupBox* fraAlign = nullptr;
    QCheckBox* chkAliHor = nullptr;
    QComboBox* cboAliHor = nullptr;
    QCheckBox* chkAliVert = nullptr;
    QRadioButton* optAliVertVal = nullptr;
    QComboBox* cboAliVertVal = nullptr;
    QRadioButton* optAliVertPerc = nullptr;
    QLineEdit* txtAliVertPerc = nullptr;
    UpDownArrows* updnAliVertPerc = nullptr;
    QCheckBox* chkWdSpc = nullptr;
    QLineEdit* txtWdSpc = nullptr;
    UpDownArrows* updnWdSpc = nullptr;
    QLabel* lblWdSpc = nullptr;
    QCheckBox* chkLtrSpc = nullptr;
    QLineEdit* txtLtrSpc = nullptr;
    UpDownArrows* updnLtrSpc = nullptr;
    QLabel* lblLtrSpc = nullptr;
    QCheckBox* chkDecor = nullptr;
    QComboBox* cboDecor = nullptr;
    QCheckBox* chkTrans = nullptr;
    QComboBox* cboTrans = nullptr;
    QCheckBox* chkFloat = nullptr;
    QComboBox* cboFloat = nullptr;
    QCheckBox* chkClear = nullptr;
    QComboBox* cboClear = nullptr;

    // ---- 2 Margin/Sizes: 0 top, 1 right, 2 bottom, 3 left, 4 height, 5 width ----
    std::array<QCheckBox*, 6> chkMarg {};
    std::array<QRadioButton*, 6> optMargLeng {};
    std::array<QLineEdit*, 6> txtMargLeng {};
    std::array<UpDownArrows*, 6> updnMargLeng {};
    std::array<QLabel*, 6> lblMargLeng {};
    std::array<QRadioButton*, 6> optMargPerc {};
    std::array<QLineEdit*, 6> txtMargPerc {};
    std::array<UpDownArrows*, 6> updnMargPerc {};
    QCheckBox* chkAllMarg = nullptr;

    // ---- 3 Padding: 0 top, 1 right, 2 bottom, 3 left ----
    std::array<QCheckBox*, 4> chkPad {};
    std::array<QRadioButton*, 4> optPadLeng {};
    std::array<QLineEdit*, 4> txtPadLeng {};
    std::array<UpDownArrows*, 4> updnPadLeng {};
    std::array<QLabel*, 4> lblPadLeng {};
    std::array<QRadioButton*, 4> optPadPerc {};
    std::array<QLineEdit*, 4> txtPadPerc {};
    std::array<UpDownArrows*, 4> updnPadPerc {};
    QCheckBox* chkAllPad = nullptr;

    // ---- 4 Borders: 0 top, 1 right, 2 bottom, 3 left ----
    std::array<QCheckBox*, 4> chkBor {};
    std::array<QRadioButton*, 4> optBorVal {};
    std::array<QComboBox*, 4> cboBorVal {};
    std::array<QRadioButton*, 4> optBorLeng {};
    std::array<QLineEdit*, 4> txtBorLeng {};
    std::array<UpDownArrows*, 4> updnBorLeng {};
    std::array<QLabel*, 4> lblBorLeng {};
    std::array<QLabel*, 4> lblBorClr {};
    std::array<QLineEdit*, 4> txtBorClr {};
    std::array<QPushButton*, 4> cmdBorClr {};
    std::array<QLabel*, 4> lblBorSty {};
    std::array<QComboBox*, 4> cboBorSty {};
    QCheckBox* chkAllBor = nullptr;

    // ---- 5 Colors and Backgrounds: colours 0 foreground, 1 background ----
    std::array<QCheckBox*, 2> chkClr {};
    std::array<QRadioButton*, 2> optClrVal {};
    std::array<QComboBox*, 2> cboClrVal {};
    std::array<QRadioButton*, 2> optClrCust {};
    std::array<QLineEdit*, 2> txtClrCust {};
    std::array<QPushButton*, 2> cmdClrCust {};
    QLineEdit* txtClrPreview = nullptr;
    QGroupBox* fraBkgImg = nullptr;
    // 0 image, 1 attach, 2 repeat, 3 positioning
    std::array<QCheckBox*, 4> chkBkg {};
    QLineEdit* txtBkgImg = nullptr;
    QPushButton* cmdFindImg = nullptr;
    QComboBox* cboBkgAtt = nullptr;
    QComboBox* cboBkgRep = nullptr;
    std::array<QRadioButton*, 3> optBkgPos {}; // 0 length, 1 percent, 2 value
    std::array<QLabel*, 2> lblBkgPos {}; // "X Pos", "Y Pos"
    std::array<QLineEdit*, 2> txtBkgLeng {};
    std::array<UpDownArrows*, 2> updnBkgLeng {};
    QLabel* lblBkgLeng = nullptr;
    std::array<QLineEdit*, 2> txtBkgPerc {};
    std::array<UpDownArrows*, 2> updnBkgPerc {};
    QComboBox* cboBkgVal = nullptr;

    // The four remembered preview colours, decimal colour numbers ("" until set).
    QString NamedForeColor, NamedBackColor, CustomForeColor, CustomBackColor;

    // ---- what the composer reads ----
    // The tab whose frame is shown (not the strip's own idea of it).
    Css::Tab visibleTab() const;
    Css::DeclarationFormat declarationFormat() const;
    Css::StyleTabs tabValues() const;
    // The declarations an Add would write now.
    QString declarations() const;

    // ---- the handlers, callable as the controls call them ----
    void TabStrip_Click();
    void cmdAdd_Click();
    void cmdAddClose_Click();
    void cmdCancel_Click();
    void cmdClearCurr_Click();
    void cmdClearAll_Click();
    void cmdClrCust_Click(int index);
    void cmdBorClr_Click(int index);
    void cmdFindImg_Click();
    void cmdFontFirst_Click();
    void cmdFontSecond_Click();
    void cboClrVal_Click(int index);

public slots:
    // Esc: the Close road, place stored.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A property group: its check box, the options choosing the kind of
    // value with the inputs each governs, and the controls that go with the
    // group whatever the choice. A side of the margins, paddings or borders
    // other than Top also follows the "Use Top setting" box of its tab.
    struct Group {
        QCheckBox* check = nullptr;
        QButtonGroup* options = nullptr;
        std::vector<QRadioButton*> choices;
        std::vector<std::vector<QWidget*>> inputs; // per choice; without choices, [0] is enabled directly
        std::vector<QWidget*> always;
        QCheckBox* shorthand = nullptr;
        int tab = 0;
    };

    void buildWindow();
    void buildFonts(QGroupBox* frame);
    void buildAppearance(QGroupBox* frame);
    void buildMargins(QGroupBox* frame);
    void buildPaddings(QGroupBox* frame);
    void buildBorders(QGroupBox* frame);
    void buildColours(QGroupBox* frame);
    void fillLists();
    void buildGroups();
    void connectHandlers();
    void load();
    void placeWindow();

    Group& addGroup(int tab, QCheckBox* check, std::vector<QRadioButton*> choices,
        std::vector<std::vector<QWidget*>> inputs, std::vector<QWidget*> always = {});
    void applyGroup(const Group& group);
    void applyGroupsOf(QCheckBox* check);
    void applyShorthand(QCheckBox* shorthand);
    void applyFontChain();
    void resetTab(int tab);

    void showPreviewColour(int side, int number);
    // The remembered colour of the side's chosen source, the default remembered when still empty.
    void showRememberedColour(int side);
    QString& rememberedColour(int side, bool custom);

    void storeInsertionSetting(const QString& key, const QString& value);

    std::vector<Group> m_groups;
    bool m_closing = false;
};
