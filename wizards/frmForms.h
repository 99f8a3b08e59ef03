#pragma once
// The form editor: a modeless tool window from which a form is written into
// the active document one element at a time. Six tabs over six frames hold
// the inputs of the six kinds of element; "Add to Document" writes the
// element of the visible frame at the caret and keeps every input (only
// "Checked" is cleared after a radio button or check box), so a run of
// elements of one name is a run of presses. Closing by any road stores the
// window's place; the next opening starts from the designed state.
#include "wizards/FormMarkup.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmForms : public QDialog {
    Q_OBJECT
public:
    // The designed inner size and the outer height the window is cut to at
    // load, in twips; frames all stand at one place inside the tab strip.
    static constexpr int kDesignedWidth = 7410;
    static constexpr int kDesignedHeight = 5655;
    static constexpr int kOuterHeight = 3830;
    static constexpr int kFrameLeft = 115;
    static constexpr int kFrameTop = 480;

    explicit frmForms(QWidget* owner = nullptr);

    // The index of the visible frame, 0 to 5.
    int currentTab() const;
    // What the controls hold, as the generator reads them.
    FormInputs inputs() const;

    QTabWidget* TabStrip = nullptr;
    std::array<QGroupBox*, 6> fraForm {};

    // Form
    std::array<QRadioButton*, 2> optFormMethod {};
    std::array<QRadioButton*, 3> optFormEncode {};
    std::array<QRadioButton*, 2> optFormAction {};
    QLabel* lblFormAction = nullptr;
    QLineEdit* txtFormAddress = nullptr;
    // Radio/Check
    std::array<QRadioButton*, 2> optInputType {};
    std::array<QRadioButton*, 2> optInputDesc {};
    QLineEdit* txtInputDesc = nullptr;
    QLineEdit* txtInputName = nullptr;
    QLineEdit* txtInputValue = nullptr;
    QCheckBox* chkMark = nullptr;
    // List
    std::array<QRadioButton*, 2> optListType {};
    std::array<QRadioButton*, 2> optListDesc {};
    QLineEdit* txtListDesc = nullptr;
    QLineEdit* txtListName = nullptr;
    QLineEdit* txtListValue = nullptr;
    QPushButton* cmdListAdd = nullptr;
    QPushButton* cmdListRemove = nullptr;
    QListWidget* lstListBuild = nullptr;
    QCheckBox* chkListSelected = nullptr;
    // Text Box/Area
    std::array<QRadioButton*, 4> optTextType {};
    std::array<QRadioButton*, 2> optTextDesc {};
    QLineEdit* txtTextDesc = nullptr;
    QLineEdit* txtTextName = nullptr;
    QLineEdit* txtTextValue = nullptr;
    QLineEdit* txtTextMax = nullptr;
    QLineEdit* txtTextSize = nullptr;
    QLineEdit* txtTextRows = nullptr;
    QLineEdit* txtTextCols = nullptr;
    QLineEdit* txtTextAccept = nullptr;
    QLabel* lblTextMax = nullptr;
    QLabel* lblTextSize = nullptr;
    QLabel* lblTextRows = nullptr;
    QLabel* lblTextCols = nullptr;
    QLabel* lblTextAccept = nullptr;
    // Button
    std::array<QRadioButton*, 3> optButType {};
    QLineEdit* txtButValue = nullptr;
    QLineEdit* txtButImageUrl = nullptr;
    QComboBox* cboButImageAlign = nullptr;
    QLabel* lblButImageUrl = nullptr;
    QLabel* lblButImageAlign = nullptr;
    // Hidden
    QLineEdit* txtHidName = nullptr;
    QLineEdit* txtHidValue = nullptr;

    QPushButton* cmdClearCurr = nullptr;
    QPushButton* cmdClearAll = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAddClose = nullptr;
    QPushButton* cmdAdd = nullptr;

public slots:
    void TabStrip_Click();
    void optFormAction_Click();
    void optTextType_Click();
    void optButType_Click();
    void cmdListAdd_Click();
    void cmdListRemove_Click();
    void cmdClearCurr_Click();
    void cmdClearAll_Click();
    void cmdAdd_Click();
    void cmdAddClose_Click();
    void cmdCancel_Click();
    // Esc presses "Close".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFormFrame(QGroupBox* frame);
    void buildChoiceFrame(QGroupBox* frame);
    void buildListFrame(QGroupBox* frame);
    void buildTextFrame(QGroupBox* frame);
    void buildButtonFrame(QGroupBox* frame);
    void buildHiddenFrame(QGroupBox* frame);
    void buildButtons();
    void layOut(int innerHeight);
    void placeOnLoad();
    void storePlace();
    void clearFrame(int frame);

    QButtonGroup* m_formMethod = nullptr;
    QButtonGroup* m_formEncode = nullptr;
    QButtonGroup* m_formAction = nullptr;
    QButtonGroup* m_inputType = nullptr;
    QButtonGroup* m_inputDesc = nullptr;
    QButtonGroup* m_listType = nullptr;
    QButtonGroup* m_listDesc = nullptr;
    QButtonGroup* m_textType = nullptr;
    QButtonGroup* m_textDesc = nullptr;
    QButtonGroup* m_butType = nullptr;
    bool m_placeStored = false;
};
