#pragma once
// The element editor: a small modeless window in which the user composes one
// piece of markup (element templates from the dictionary around the
// document's selection, attributes with an empty quoted value) and sends it
// to the caret of the active document.
#include <QDialog>
#include <optional>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct WindowPlace;

class frmElementEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmElementEditor(QWidget* owner);
    ~frmElementEditor() override;

    QFrame* Frame1 = nullptr;
    QLabel* lblTaglist = nullptr;
    QListWidget* lstTags = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* lstAttr = nullptr;
    QLabel* lblInsrtText = nullptr;
    QPlainTextEdit* txtInsert = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // The handlers, callable as the lists and buttons call them.
    void lstTags_Click();
    void lstTags_DblClick();
    void lstAttr_DblClick();
    void cmdOK_Click();
    void cmdClear_Click();
    void cmdCancel_Click();

    // Where the window loads: the stored top and left (nothing when missing),
    // else centred on the owner, then pulled onto the screen; all twips.
    static WindowPlace loadPlace(std::optional<int> storedTop, std::optional<int> storedLeft,
        const WindowPlace& owner, int width, int height, int screenWidth, int screenHeight);

    // Escape (and every other way out) closes the window, storing its place.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter or Space on a list item does what a double-click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void placeOnLoad();
    void storePlace();
    // Puts text over the insert box's selection and the caret `back`
    // characters before the end of it.
    void insertIntoBox(const QString& text, int back);

    bool m_placeStored = false;
};
