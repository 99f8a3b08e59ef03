// "Clear Current" and "Clear All": a tab back to unchecked groups with empty
// inputs. Values are set through the controls, so their own reactions run;
// the enabling of every group of the tab is applied again at the end.
#include "styles/frmStyles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

void empty(QComboBox* list)
{
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

void empty(QLineEdit* box)
{
    box->clear();
}

void uncheck(QCheckBox* box)
{
    box->setChecked(false);
}

} // namespace

void frmStyles::cmdClearCurr_Click()
{
    resetTab(int(visibleTab()));
}

void frmStyles::cmdClearAll_Click()
{
    for (int tab = 0; tab < Css::kTabCount; ++tab)
        resetTab(tab);
}

void frmStyles::resetTab(int tab)
{
    switch (tab) {
    case 0: {
        for (QCheckBox* box : { chkFontFamily, chkFontFirst, chkFontSecond, chkFontGeneric, chkFontSize,
                 chkFontStyle, chkFontWt, chkFontVar })
            uncheck(box);
        empty(txtFontFirst);
        empty(txtFontSecond);
        empty(cboFontGeneric);
        // No Font Size option stays chosen: an exclusive group cannot be
        // emptied, so its exclusivity is lifted for the reset.
        QButtonGroup* sizes = optFontAbs->group();
        sizes->setExclusive(false);
        for (QRadioButton* option : { optFontAbs, optFontRel, optFontLeng, optFontPerc })
            option->setChecked(false);
        sizes->setExclusive(true);
        empty(cboFontAbs);
        empty(cboFontRel);
        empty(txtFontLeng);
        txtFontPerc->setText(QStringLiteral("100"));
        empty(cboFontStyle);
        empty(cboFontWt);
        empty(cboFontVar);
        applyFontChain();
        break;
    }
    case 1:
        for (QCheckBox* box : { chkIndent, chkLineHgt, chkAliHor, chkAliVert, chkWdSpc, chkLtrSpc, chkDecor,
                 chkTrans, chkFloat, chkClear })
            uncheck(box);
        optIndLeng->setChecked(true);
        optLineNum->setChecked(true);
        optAliVertVal->setChecked(true);
        for (QLineEdit* box : { txtIndLeng, txtIndPerc, txtLineNum, txtLineLeng, txtLinePerc, txtAliVertPerc,
                 txtWdSpc, txtLtrSpc })
            empty(box);
        for (QComboBox* list : { cboAliHor, cboAliVertVal, cboDecor, cboTrans, cboFloat, cboClear })
            empty(list);
        break;
    case 2:
        uncheck(chkAllMarg);
        for (size_t i = 0; i < 6; ++i) {
            uncheck(chkMarg[i]);
            optMargLeng[i]->setChecked(true);
            empty(txtMargLeng[i]);
            empty(txtMargPerc[i]);
        }
        break;
    case 3:
        uncheck(chkAllPad);
        for (size_t i = 0; i < 4; ++i) {
            uncheck(chkPad[i]);
            optPadLeng[i]->setChecked(true);
            empty(txtPadLeng[i]);
            empty(txtPadPerc[i]);
        }
        break;
    case 4:
        // "Use Top settings for all borders" keeps its value.
        for (size_t i = 0; i < 4; ++i) {
            uncheck(chkBor[i]);
            optBorVal[i]->setChecked(true);
            empty(cboBorVal[i]);
            empty(txtBorLeng[i]);
            empty(txtBorClr[i]);
            empty(cboBorSty[i]);
        }
        break;
    case 5:
        for (size_t i = 0; i < 2; ++i) {
            optClrVal[i]->setChecked(true);
            uncheck(chkClr[i]);
            empty(cboClrVal[i]);
            empty(txtClrCust[i]);
        }
        for (QCheckBox* box : chkBkg)
            uncheck(box);
        empty(txtBkgImg);
        empty(cboBkgAtt);
        empty(cboBkgRep);
        optBkgPos[0]->setChecked(true);
        for (size_t i = 0; i < 2; ++i) {
            empty(txtBkgLeng[i]);
            empty(txtBkgPerc[i]);
        }
        empty(cboBkgVal);
        // Last, as choosing "Value" above showed the remembered colours.
        NamedForeColor.clear();
        NamedBackColor.clear();
        CustomForeColor.clear();
        CustomBackColor.clear();
        showPreviewColour(0, 0);
        showPreviewColour(1, 0xFFFFFF);
        break;
    default:
        return;
    }
    for (const Group& g : m_groups)
        if (g.tab == tab)
            applyGroup(g);
}
