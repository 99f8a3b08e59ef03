#pragma once
// The settings dialog (Options > Settings...), which also holds the browse,
// image and indent choices while the program runs: readers ask holder() for
// the loaded instance (one is loaded hidden, filled from the store, when none
// is) and read its controls. Closing the dialog in any way discards the
// instance, so the next use starts again from the store.
#include "platform/ControlArray.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class TabStripControl;
class UpDownArrows;

// The indent unit for the stored choice and count: a tab, or the count's
// blanks. A count that is not a whole number of at least 1 gives one blank,
// so the Tab key always writes something.
QString indentUnitFor(bool tabChosen, const QString& countText);

// A stored option value read as a boolean ("True"/"False" in any case, or a
// number, non-zero being true); nothing for an absent or unreadable value.
std::optional<bool> storedBoolean(const QString& value);

// The six colours' defaults, rows 0 to 5 (comment, attributes, elements,
// values, text, background).
const std::array<int, 6>& defaultColours();

class frmSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmSettings(QWidget* owner = nullptr);
    ~frmSettings() override;

    // The loaded instance, or a new hidden one.
    static frmSettings* holder();
    // Options > Settings...: the holder, shown modally.
    static void showModal();

    // ---- the readers' view ----
    enum class BrowseMode { Prompt, AutoSave, TemporaryCopy };
    BrowseMode browseMode() const;
    // "Images displayed only if located in program file listing".
    bool imagesFromFilePane() const;
    bool imageMessageOff() const;

    // ---- controls ----
    TabStripControl* tabSettings = nullptr;
    ControlArray<QFrame> Settings;
    ControlArray<QRadioButton> Option1;
    ControlArray<QRadioButton> Option2;
    ControlArray<QRadioButton> Option3;
    ControlArray<QRadioButton> Option4;
    ControlArray<QCheckBox> Check1;
    ControlArray<QLineEdit> txtBrowser;
    ControlArray<QLineEdit> txtColor;
    ControlArray<QToolBar> ToolBarColor;
    QLabel* lblInstruction = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdDelete = nullptr;
    QFrame* PicContainer = nullptr;
    QLabel* labComColor = nullptr;
    QLabel* labHrefColor = nullptr;
    QLabel* labTagColor = nullptr;
    QLabel* labStrColor = nullptr;
    QLabel* labText = nullptr;
    QPushButton* cmdReset = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* txtSpace = nullptr;
    UpDownArrows* updnSpace = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // A colour box's colour number.
    int colourOf(int row) const;

    void tabSettings_Click();
    void cmdFind_Click();
    void cmdDelete_Click();
    void ToolBarColor_ButtonClick(int row);
    // What a choice in the colour dialog does: the row's box, sample and
    // in-memory colour take the colour at once (the store waits for OK).
    void pickColour(int row, int number);
    void cmdReset_Click();
    void cmdOK_Click();

    void done(int result) override;

private:
    void buildGeneral(QFrame* page);
    void buildBrowser(QFrame* page);
    void buildColours(QFrame* page);
    void buildFormat(QFrame* page);
    void load();
    void refreshEnabling();
    void showPage(int k);
    void setColour(int row, int number);
    int selectedSlot() const;
    void rerenderDocuments();
};
