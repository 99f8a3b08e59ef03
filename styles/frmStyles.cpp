/*
 * Runs the style sheet editor window: it keeps the controls of six tabs enabled or disabled by
 * their check boxes and options, and writes the visible tab's declarations into the active
 * document. Most of the enabling is driven by a table, m_groups, which buildGroups fills and
 * applyGroup evaluates; the font family chain has its own function. On Add, the controls are
 * copied into a Css::StyleTabs, Css::declarations composes the text and
 * addDeclarationsToActiveDocument writes it. The window's place and its insertion settings are
 * kept in the configuration, the settings as soon as they change.
 */
#include "styles/frmStyles.h"

#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "styles/CommonDialogOwner.h"
#include "styles/StyleAdd.h"
#include "styles/StyleValues.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>

namespace {

const QString kInlineKey = QStringLiteral("optStyInline");
const QString kIndentKey = QStringLiteral("chkStyIndent");

// A stored place coordinate in twips; nothing for a missing value or one
// that is no number (the window is then centred).
std::optional<int> storedCoordinate(const QString& key)
{
    // " 1200.7 " gives 1200: blanks are trimmed and the fraction is cut off. Values beyond 1e9
    // either way count as missing, because converting a double outside int's range is undefined.
    const QString text = configValue(key).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value < -1e9 || value > 1e9)
        return std::nullopt;
    return int(value);
}

// The position in the list passed is the option number the composer sees, so callers must list the
// buttons in the order of the Css fields. With the third of four checked this is 2; with none
// checked it is -1.
int optionIndex(const std::vector<QRadioButton*>& options)
{
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return int(i);
    return -1;
}

} // namespace

frmStyles::frmStyles(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmStyles);
    setWindowTitle(QStringLiteral("Quorvel Style Sheet Editor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // close() destroys the window, so nothing may use it after that has taken effect.
    setAttribute(Qt::WA_DeleteOnClose);
    // The order matters: the groups store pointers to the controls built here, connectHandlers
    // walks the finished groups, and load() changes values with the handlers already live.
    buildWindow();
    fillLists();
    buildGroups();
    connectHandlers();
    load();
}

frmStyles::~frmStyles() = default;

// ---- groups and their enabling ----

frmStyles::Group& frmStyles::addGroup(int tab, QCheckBox* check, std::vector<QRadioButton*> choices,
    std::vector<std::vector<QWidget*>> inputs, std::vector<QWidget*> always)
{
    // One check box with what depends on it. inputs[i] belongs to choices[i], so both lists need
    // the same length; without choices there is exactly one input list. The widgets in always
    // follow the check box whichever option is chosen.
    Group group;
    group.tab = tab;
    group.check = check;
    group.choices = std::move(choices);
    group.inputs = std::move(inputs);
    group.always = std::move(always);
    if (!group.choices.empty()) {
        // Radio buttons under one parent exclude each other by default. A button group of its own
        // limits that to this group's options, so that choosing percent for one side does not
        // clear the choice of another.
        group.options = new QButtonGroup(this);
        for (QRadioButton* option : group.choices)
            group.options->addButton(option);
    }
    m_groups.push_back(std::move(group));
    // The reference is for setting shorthand straight away; buildGroups does not keep it beyond
    // the next addGroup.
    return m_groups.back();
}

void frmStyles::buildGroups()
{
    // Fonts (the family chain has rules of its own).
    addGroup(0, chkFontSize, { optFontAbs, optFontRel, optFontLeng, optFontPerc },
        { { cboFontAbs }, { cboFontRel }, { txtFontLeng, updnTxtFontLeng, lblFontLeng },
            { txtFontPerc, updnTxtFontPerc } });
    addGroup(0, chkFontStyle, {}, { { cboFontStyle } });
    addGroup(0, chkFontWt, {}, { { cboFontWt } });
    addGroup(0, chkFontVar, {}, { { cboFontVar } });

    // Appearance
    addGroup(1, chkIndent, { optIndLeng, optIndPerc },
        { { txtIndLeng, updnIndLeng, lblIndLeng }, { txtIndPerc, updnIndPerc } });
    addGroup(1, chkLineHgt, { optLineNum, optLineLeng, optLinePerc },
        { { txtLineNum, updnLineNum }, { txtLineLeng, updnLineLeng, lblLineLeng },
            { txtLinePerc, updnLinePerc } });
    addGroup(1, chkAliHor, {}, { { cboAliHor } });
    addGroup(1, chkAliVert, { optAliVertVal, optAliVertPerc },
        { { cboAliVertVal }, { txtAliVertPerc, updnAliVertPerc } });
    addGroup(1, chkWdSpc, {}, { { txtWdSpc, updnWdSpc, lblWdSpc } });
    addGroup(1, chkLtrSpc, {}, { { txtLtrSpc, updnLtrSpc, lblLtrSpc } });
    addGroup(1, chkDecor, {}, { { cboDecor } });
    addGroup(1, chkTrans, {}, { { cboTrans } });
    addGroup(1, chkFloat, {}, { { cboFloat } });
    addGroup(1, chkClear, {}, { { cboClear } });

    // Margins and paddings: Right, Bottom and Left follow the shorthand box.
    for (size_t i = 0; i < 6; ++i) {
        Group& g = addGroup(2, chkMarg[i], { optMargLeng[i], optMargPerc[i] },
            { { txtMargLeng[i], updnMargLeng[i], lblMargLeng[i] }, { txtMargPerc[i], updnMargPerc[i] } });
        // Indexes 4 and 5 are height and width, which the "margin" shorthand does not cover, so
        // they keep their own check boxes live.
        if (i >= 1 && i <= 3)
            g.shorthand = chkAllMarg;
    }
    for (size_t i = 0; i < 4; ++i) {
        Group& g = addGroup(3, chkPad[i], { optPadLeng[i], optPadPerc[i] },
            { { txtPadLeng[i], updnPadLeng[i], lblPadLeng[i] }, { txtPadPerc[i], updnPadPerc[i] } });
        if (i >= 1)
            g.shorthand = chkAllPad;
    }
    for (size_t i = 0; i < 4; ++i) {
        // Colour and style sit in always, as they apply to a border whether its width is a keyword
        // or a length.
        Group& g = addGroup(4, chkBor[i], { optBorVal[i], optBorLeng[i] },
            { { cboBorVal[i] }, { txtBorLeng[i], updnBorLeng[i], lblBorLeng[i] } },
            { lblBorClr[i], txtBorClr[i], cmdBorClr[i], lblBorSty[i], cboBorSty[i] });
        if (i >= 1)
            g.shorthand = chkAllBor;
    }

    // Colours and backgrounds
    for (size_t i = 0; i < 2; ++i)
        addGroup(5, chkClr[i], { optClrVal[i], optClrCust[i] },
            { { cboClrVal[i] }, { txtClrCust[i], cmdClrCust[i] } });
    addGroup(5, chkBkg[0], {}, { { txtBkgImg, cmdFindImg } });
    addGroup(5, chkBkg[1], {}, { { cboBkgAtt } });
    addGroup(5, chkBkg[2], {}, { { cboBkgRep } });
    // Three options, three input lists: the x and y lengths, the x and y percentages, and the
    // keyword list. The two position labels go with the check box alone.
    addGroup(5, chkBkg[3], { optBkgPos[0], optBkgPos[1], optBkgPos[2] },
        { { txtBkgLeng[0], updnBkgLeng[0], txtBkgLeng[1], updnBkgLeng[1], lblBkgLeng },
            { txtBkgPerc[0], updnBkgPerc[0], txtBkgPerc[1], updnBkgPerc[1] }, { cboBkgVal } },
        { lblBkgPos[0], lblBkgPos[1] });
}

// Derives every enabled state from the current check marks and changes no value, so it can be run
// at any time and repeatedly. With "all from Top" checked, the Right side's box goes dark but
// keeps its mark, and unchecking the shorthand brings the side back as it was.
void frmStyles::applyGroup(const Group& group)
{
    // A group without a shorthand box is released at all times.
    const bool released = !group.shorthand || !group.shorthand->isChecked();
    group.check->setEnabled(released);
    const bool on = released && group.check->isChecked();
    for (QWidget* w : group.always)
        w->setEnabled(on);
    // A group without options has a single input list, which follows the check box directly.
    if (group.choices.empty()) {
        for (QWidget* w : group.inputs.front())
            w->setEnabled(on);
        return;
    }
    for (size_t i = 0; i < group.choices.size(); ++i) {
        group.choices[i]->setEnabled(on);
        // Only the chosen option's inputs are live. With Length chosen for a checked side, its
        // text box, spinner and unit label are enabled while the percentage controls are not.
        for (QWidget* w : group.inputs[i])
            w->setEnabled(on && group.choices[i]->isChecked());
    }
}

void frmStyles::applyGroupsOf(QCheckBox* check)
{
    for (const Group& g : m_groups)
        if (g.check == check)
            applyGroup(g);
}

// The argument must not be null, or it would match the groups that have no shorthand.
void frmStyles::applyShorthand(QCheckBox* shorthand)
{
    for (const Group& g : m_groups)
        if (g.shorthand == shorthand)
            applyGroup(g);
}

// With the family and "1st Choice" checked but the second choice not, the first face, its button
// and the second's check box are live, and everything further on is dark.
void frmStyles::applyFontChain()
{
    // Each link is live only while every link before it is checked; a link
    // keeps its own value when the chain before it goes dark.
    const bool first = chkFontFamily->isChecked();
    chkFontFirst->setEnabled(first);
    const bool second = first && chkFontFirst->isChecked();
    for (QWidget* w : { static_cast<QWidget*>(txtFontFirst), static_cast<QWidget*>(cmdFontFirst),
             static_cast<QWidget*>(chkFontSecond) })
        w->setEnabled(second);
    const bool generic = second && chkFontSecond->isChecked();
    for (QWidget* w : { static_cast<QWidget*>(txtFontSecond), static_cast<QWidget*>(cmdFontSecond),
             static_cast<QWidget*>(chkFontGeneric) })
        w->setEnabled(generic);
    cboFontGeneric->setEnabled(generic && chkFontGeneric->isChecked());
}

void frmStyles::connectHandlers()
{
    connect(TabStrip, &QTabBar::currentChanged, this, [this] { TabStrip_Click(); });

    // Reactions follow the controls' values, so a change from code (a load, a
    // clear) runs them as a click does.
    for (const Group& g : m_groups) {
        // The handlers keep the check box and look its group up when they fire, rather than
        // holding a reference into m_groups. Switching options fires twice, for the button going
        // off and the one going on; the second run just sets the final state again.
        QCheckBox* check = g.check;
        connect(check, &QCheckBox::toggled, this, [this, check] { applyGroupsOf(check); });
        for (QRadioButton* option : g.choices)
            connect(option, &QRadioButton::toggled, this, [this, check] { applyGroupsOf(check); });
    }
    for (QCheckBox* shorthand : { chkAllMarg, chkAllPad, chkAllBor })
        connect(shorthand, &QCheckBox::toggled, this, [this, shorthand] { applyShorthand(shorthand); });
    // Checking Top makes the shorthand available again.
    const std::pair<QCheckBox*, QCheckBox*> tops[]
        = { { chkMarg[0], chkAllMarg }, { chkPad[0], chkAllPad }, { chkBor[0], chkAllBor } };
    for (const auto& [top, shorthand] : tops)
        connect(top, &QCheckBox::toggled, this, [shorthand](bool on) {
            // Unchecking Top does nothing to the shorthand box here.
            if (on)
                shorthand->setEnabled(true);
        });
    for (QCheckBox* link : { chkFontFamily, chkFontFirst, chkFontSecond, chkFontGeneric })
        connect(link, &QCheckBox::toggled, this, [this] { applyFontChain(); });

    // Positioning goes back to Length when it is switched off.
    connect(chkBkg[3], &QCheckBox::toggled, this, [this](bool on) {
        // This runs after the general handler connected above, as Qt calls slots in the order they
        // were connected. The option is reset even though its button is disabled by now, so
        // checking the box again starts with the pixel lengths.
        if (!on)
            optBkgPos[0]->setChecked(true);
        applyGroupsOf(chkBkg[3]);
    });

    for (int i = 0; i < 2; ++i) {
        const size_t s = size_t(i);
        // Switching a colour off shows black text or a white background in the preview, without
        // touching the remembered colour; switching it on brings that colour back.
        connect(chkClr[s], &QCheckBox::toggled, this, [this, i](bool on) {
            if (on)
                showRememberedColour(i);
            else
                showPreviewColour(i, i == 0 ? 0 : 0xFFFFFF);
        });
        for (QRadioButton* option : { optClrVal[s], optClrCust[s] })
            connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on)
                    showRememberedColour(i);
            });
        // A pick from the list, never typing, changes the preview.
        connect(cboClrVal[s], &QComboBox::activated, this, [this, i] { cboClrVal_Click(i); });
        connect(cmdClrCust[s], &QPushButton::clicked, this, [this, i] { cmdClrCust_Click(i); });
    }
    for (int i = 0; i < 4; ++i)
        connect(cmdBorClr[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdBorClr_Click(i); });
    connect(cmdFindImg, &QPushButton::clicked, this, &frmStyles::cmdFindImg_Click);
    connect(cmdFontFirst, &QPushButton::clicked, this, &frmStyles::cmdFontFirst_Click);
    connect(cmdFontSecond, &QPushButton::clicked, this, &frmStyles::cmdFontSecond_Click);

    // The button going off is ignored, so each switch stores the setting once. It is stored at
    // once and stays even if the window is then cancelled.
    connect(optStyCode[0], &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        storeInsertionSetting(kInlineKey, QStringLiteral("0"));
        // The indent box keeps its mark while it is disabled; declarationFormat therefore looks at
        // both states.
        chkStyCode->setEnabled(false);
    });
    connect(optStyCode[1], &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        storeInsertionSetting(kInlineKey, QStringLiteral("1"));
        chkStyCode->setEnabled(true);
    });
    // Sets this pair apart from other radio buttons that may share its parent.
    auto* insertion = new QButtonGroup(this);
    insertion->addButton(optStyCode[0]);
    insertion->addButton(optStyCode[1]);
    connect(chkStyCode, &QCheckBox::toggled, this, [this](bool on) {
        storeInsertionSetting(kIndentKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    });

    connect(cmdClearCurr, &QPushButton::clicked, this, &frmStyles::cmdClearCurr_Click);
    connect(cmdClearAll, &QPushButton::clicked, this, &frmStyles::cmdClearAll_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmStyles::cmdCancel_Click);
    connect(cmdAddClose, &QPushButton::clicked, this, &frmStyles::cmdAddClose_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmStyles::cmdAdd_Click);
}

// ---- load, place and closing ----

void frmStyles::load()
{
    placeWindow();
    // The frames are set by hand because setCurrentIndex(0) sends no signal when the first tab is
    // current already.
    for (QGroupBox* frame : fraStyle)
        frame->hide();
    fraStyle[0]->show();
    TabStrip->setCurrentIndex(0);

    // The handlers run only on a change, so the starting state has to be applied to each group
    // once.
    for (const Group& g : m_groups)
        applyGroup(g);
    applyFontChain();
    // As designed: the vertical alignment list starts enabled with its box unchecked.
    cboAliVertVal->setEnabled(true);

    // The handlers are connected by now: if this changes the option, it writes the same "0" back
    // and disables the indent box. A missing setting counts as "1" and leaves the buttons as
    // built.
    if (configValue(kInlineKey, QStringLiteral("1")) == QLatin1String("0"))
        optStyCode[0]->setChecked(true);
    // A missing setting counts as "0", so the box starts unchecked.
    if (configValue(kIndentKey, QStringLiteral("0")) == QLatin1String("0"))
        chkStyCode->setChecked(false);
}

// Works in twips throughout. The window is centred on its owner, or on the screen if it has none;
// a stored coordinate then replaces the centred one, and the result is pulled onto the screen.
void frmStyles::placeWindow()
{
    WindowPlace place = windowPlace(this);
    QWidget* owner = ownerWindow();
    // Falls back from the owner's screen to the primary one, and below to an assumed 1024 by 768
    // if there is no screen at all.
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // About the outer size (the frame is not known before the window shows):
    // the window is kept whole on the screen, caption and borders too.
    place.width = tw::fromPx(width() + 8);
    place.height = tw::fromPx(height() + 30);
    WindowPlace centre { 0, 0, tw::fromPx(screenRect.width()), tw::fromPx(screenRect.height()) };
    if (owner) {
        centre = windowPlace(owner);
        // The owner's outer size, frame included, to match the outer size estimated for this
        // window.
        centre.width = tw::fromPx(owner->frameGeometry().width());
        centre.height = tw::fromPx(owner->frameGeometry().height());
    }
    const WindowPlace centred = centredPlace(centre, place.width, place.height);
    // Top and left are looked up separately, so if one is missing or unreadable only that one is
    // centred.
    place.top = storedCoordinate(Forms::frmStyles + QStringLiteral("Top")).value_or(centred.top);
    place.left = storedCoordinate(Forms::frmStyles + QStringLiteral("Left")).value_or(centred.left);
    // Comes last, since both a stored place and a centre near the edge can reach past the screen.
    place = pullOntoScreen(place, tw::fromPx(screenRect.width()), tw::fromPx(screenRect.height()));
    setWindowPlace(this, place, false);
}

void frmStyles::storeInsertionSetting(const QString& key, const QString& value)
{
    saveConfig(key, value);
}

void frmStyles::cmdCancel_Click()
{
    close();
}

// Escape takes the same way as Cancel, through close() and closeEvent, so the place is stored then
// too.
void frmStyles::reject()
{
    cmdCancel_Click();
}

void frmStyles::closeEvent(QCloseEvent* event)
{
    // Not QDialog's own close handling: it would run reject() again.
    if (!m_closing) {
        // Set before storing, so that a further close event accepts without storing the place
        // again.
        m_closing = true;
        storeWindowPlace(this);
    }
    event->accept();
}

// ---- tabs ----

void frmStyles::TabStrip_Click()
{
    // The tab strip reports -1 when it has no current tab; the clamp turns that into the first
    // frame and keeps the index within fraStyle.
    const int shown = std::clamp(TabStrip->currentIndex(), 0, Css::kTabCount - 1);
    for (QGroupBox* frame : fraStyle)
        frame->hide();
    fraStyle[size_t(shown)]->show();
}

Css::Tab frmStyles::visibleTab() const
{
    // Asks isHidden() and not isVisible(): a frame inside a window that is not on screen is never
    // visible, but only the frames of the other tabs are explicitly hidden.
    for (int i = 0; i < Css::kTabCount; ++i)
        if (!fraStyle[size_t(i)]->isHidden())
            return Css::Tab(i);
    return Css::Tab::Fonts;
}

// ---- what the composer reads ----

Css::DeclarationFormat frmStyles::declarationFormat() const
{
    Css::DeclarationFormat format;
    format.stacked = !optStyCode[0]->isChecked();
    // With the indent box checked, choosing inline disables it and gives indented false; going
    // back to stacked makes the old mark count again.
    format.indented = chkStyCode->isChecked() && chkStyCode->isEnabled();
    return format;
}

// Copies the controls of all six tabs, whether visible, enabled or not; choosing what counts is
// left to the composer. It changes nothing in the window.
Css::StyleTabs frmStyles::tabValues() const
{
    Css::StyleTabs t;
    Css::FontsTab& f = t.fonts;
    f.family = chkFontFamily->isChecked();
    // Taken without asking chkFontFirst, which has no field of its own in FontsTab.
    f.first = txtFontFirst->text();
    f.second = chkFontSecond->isChecked();
    f.secondFace = txtFontSecond->text();
    f.generic = chkFontGeneric->isChecked();
    f.genericFace = cboFontGeneric->currentText();
    f.size = chkFontSize->isChecked();
    // The buttons are listed in the order of FontsTab::Size, from Absolute as 0 to Percent as 3.
    f.sizeOption = optionIndex({ optFontAbs, optFontRel, optFontLeng, optFontPerc });
    f.absolute = cboFontAbs->currentText();
    f.relative = cboFontRel->currentText();
    f.length = txtFontLeng->text();
    f.percent = txtFontPerc->text();
    f.style = chkFontStyle->isChecked();
    f.styleValue = cboFontStyle->currentText();
    f.weight = chkFontWt->isChecked();
    f.weightValue = cboFontWt->currentText();
    f.variant = chkFontVar->isChecked();
    f.variantValue = cboFontVar->currentText();

    Css::AppearanceTab& a = t.appearance;
    a.indent = chkIndent->isChecked();
    a.indentOption = optionIndex({ optIndLeng, optIndPerc });
    a.indentLength = txtIndLeng->text();
    a.indentPercent = txtIndPerc->text();
    a.lineHeight = chkLineHgt->isChecked();
    a.lineOption = optionIndex({ optLineNum, optLineLeng, optLinePerc });
    a.lineNumber = txtLineNum->text();
    a.lineLength = txtLineLeng->text();
    a.linePercent = txtLinePerc->text();
    a.alignHorizontal = chkAliHor->isChecked();
    a.horizontal = cboAliHor->currentText();
    a.alignVertical = chkAliVert->isChecked();
    a.verticalOption = optionIndex({ optAliVertVal, optAliVertPerc });
    a.verticalValue = cboAliVertVal->currentText();
    a.verticalPercent = txtAliVertPerc->text();
    a.wordSpacing = chkWdSpc->isChecked();
    a.wordSpacingValue = txtWdSpc->text();
    a.letterSpacing = chkLtrSpc->isChecked();
    a.letterSpacingValue = txtLtrSpc->text();
    a.decoration = chkDecor->isChecked();
    a.decorationValue = cboDecor->currentText();
    a.transform = chkTrans->isChecked();
    a.transformValue = cboTrans->currentText();
    a.floating = chkFloat->isChecked();
    a.floatValue = cboFloat->currentText();
    a.clear = chkClear->isChecked();
    a.clearValue = cboClear->currentText();

    // The values fill BoxSide by position: checked, option, length, percent. Length and percent
    // are both strings, so a swap would compile unnoticed.
    for (size_t i = 0; i < 6; ++i)
        t.margins.sides[i] = Css::BoxSide { chkMarg[i]->isChecked(),
            optionIndex({ optMargLeng[i], optMargPerc[i] }), txtMargLeng[i]->text(), txtMargPerc[i]->text() };
    t.margins.allFromTop = chkAllMarg->isChecked();
    for (size_t i = 0; i < 4; ++i)
        t.paddings.sides[i] = Css::BoxSide { chkPad[i]->isChecked(),
            optionIndex({ optPadLeng[i], optPadPerc[i] }), txtPadLeng[i]->text(), txtPadPerc[i]->text() };
    t.paddings.allFromTop = chkAllPad->isChecked();
    for (size_t i = 0; i < 4; ++i)
        t.borders.sides[i] = Css::BorderSide { chkBor[i]->isChecked(),
            optionIndex({ optBorVal[i], optBorLeng[i] }), cboBorVal[i]->currentText(), txtBorLeng[i]->text(),
            txtBorClr[i]->text(), cboBorSty[i]->currentText() };
    t.borders.allFromTop = chkAllBor->isChecked();

    Css::ColorsTab& c = t.colours;
    // No optionIndex here: the result is 0 or 1 and never -1, so with neither button checked the
    // custom box is the one passed on.
    for (size_t i = 0; i < 2; ++i)
        c.colours[i] = Css::ColourChoice { chkClr[i]->isChecked(), optClrVal[i]->isChecked() ? 0 : 1,
            cboClrVal[i]->currentText(), txtClrCust[i]->text() };
    c.image = chkBkg[0]->isChecked();
    c.imageFile = txtBkgImg->text();
    c.attach = chkBkg[1]->isChecked();
    c.attachValue = cboBkgAtt->currentText();
    c.repeat = chkBkg[2]->isChecked();
    c.repeatValue = cboBkgRep->currentText();
    c.position = chkBkg[3]->isChecked();
    c.positionOption = optionIndex({ optBkgPos[0], optBkgPos[1], optBkgPos[2] });
    for (size_t i = 0; i < 2; ++i) {
        c.lengths[i] = txtBkgLeng[i]->text();
        c.percents[i] = txtBkgPerc[i]->text();
    }
    c.positionValue = cboBkgVal->currentText();
    return t;
}

// Only the tab on show is composed; entries on the other five wait until their tab is shown and
// added.
QString frmStyles::declarations() const
{
    return Css::declarations(visibleTab(), tabValues(), declarationFormat());
}

void frmStyles::cmdAdd_Click()
{
    addDeclarationsToActiveDocument(declarations());
}

void frmStyles::cmdAddClose_Click()
{
    // Add comes first, because it reads the controls and closing destroys them.
    cmdAdd_Click();
    cmdCancel_Click();
}

// ---- colours and pickers ----

QString& frmStyles::rememberedColour(int side, bool custom)
{
    if (side == 0)
        return custom ? CustomForeColor : NamedForeColor;
    return custom ? CustomBackColor : NamedBackColor;
}

void frmStyles::showPreviewColour(int side, int number)
{
    QPalette palette = txtClrPreview->palette();
    // Side 0 colours the preview's text and side 1 its background, so both choices show together
    // in one box.
    palette.setColor(side == 0 ? QPalette::Text : QPalette::Base, VbColor::toQColor(number));
    txtClrPreview->setPalette(palette);
}

void frmStyles::showRememberedColour(int side)
{
    QString& colour = rememberedColour(side, optClrCust[size_t(side)]->isChecked());
    // The first use fills the empty string with a default, "0" (black) for the text or "16777215"
    // (white) for the background, and that default is remembered from then on.
    if (colour.isEmpty())
        colour = QString::number(side == 0 ? 0 : 0xFFFFFF);
    showPreviewColour(side, VbColor::numberFromText(colour));
}

void frmStyles::cboClrVal_Click(int index)
{
    QComboBox* list = cboClrVal[size_t(index)];
    const std::optional<int> number = namedColourNumber(list->currentText());
    // Text that is no listed name leaves both the memory and the preview alone.
    if (!number)
        return;
    rememberedColour(index, false) = QString::number(*number);
    showPreviewColour(index, *number);
}

void frmStyles::cmdClrCust_Click(int index)
{
    // Stays alive until the handler returns, so it covers the whole time the colour dialog is
    // open.
    CommonDialogOwner owner(this);
    // The dialog starts from the menu colour of the desktop's palette.
    CMDialog1.Color = int(0x80000004u);
    CMDialog1.Flags = 1;
    if (CMDialog1.ShowColor() != CommonDialog::Result::OK)
        return;
    const int chosen = CMDialog1.Color;
    QLineEdit* box = txtClrCust[size_t(index)];
    // The box gets CSS text and the memory gets the number: picking pure red writes "#FF0000" here
    // and "255" below.
    box->setText(hexColour(chosen));
    rememberedColour(index, true) = QString::number(chosen);
    showPreviewColour(index, chosen);
    box->setFocus();
}

void frmStyles::cmdBorClr_Click(int index)
{
    CommonDialogOwner owner(this);
    // The dialog object is shared, so the start colour is set before each use; otherwise the last
    // pick made elsewhere would show. Border colours have no preview and are not remembered, so
    // only the text box is filled.
    CMDialog1.Color = int(0x80000004u);
    CMDialog1.Flags = 1;
    if (CMDialog1.ShowColor() != CommonDialog::Result::OK)
        return;
    QLineEdit* box = txtBorClr[size_t(index)];
    box->setText(hexColour(CMDialog1.Color));
    box->setFocus();
}

void frmStyles::cmdFindImg_Click()
{
    CommonDialogOwner owner(this);
    CMDialog1.Flags = CommonDialog::Explorer;
    CMDialog1.Filter = QStringLiteral("Background Images - (*.jpg & *.gif & *.png)|*.jpg;*.gif;*.png");
    // Starts in the folder shown in the main window's directory list, if that window and its list
    // exist; otherwise InitDir keeps its earlier value.
    if (EditorForm && EditorForm->dirList)
        CMDialog1.InitDir = EditorForm->dirList->Path();
    // Clears the name left by the shared dialog's last use, so that it is not offered as an image.
    CMDialog1.FileName.clear();
    if (CMDialog1.ShowOpen() != CommonDialog::Result::OK)
        return;
    // Only the file's name is taken over, without its folder.
    txtBkgImg->setText(CMDialog1.FileTitle);
    txtBkgImg->setFocus();
}

void frmStyles::cmdFontFirst_Click()
{
    // The font selection window fills txtFontFirst of this window on OK.
    FontListTarget = 1;
    WindowRegistry::open(Forms::frmFontList, WindowRegistry::ShowMode::Modal);
}

void frmStyles::cmdFontSecond_Click()
{
    // Has to be set before the window opens: 2 stands for the second choice, where
    // cmdFontFirst_Click passes 1.
    FontListTarget = 2;
    WindowRegistry::open(Forms::frmFontList, WindowRegistry::ShowMode::Modal);
}
