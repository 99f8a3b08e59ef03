#pragma once
// The page body editor: the six presentation attributes of the page's BODY
// tag, read from the first BODY tag when the window opens, shown in a small
// preview, and written back in place of that tag (or as a new one at the
// caret) on OK. Modal, built afresh for each use.
#include "elements/BodyMarkup.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmBody : public QDialog {
    Q_OBJECT
public:
    explicit frmBody(QWidget* owner);

    QGroupBox* bdyFrame = nullptr;
    QLabel* bdyLabelImg = nullptr;
    QLineEdit* bdyTextImg = nullptr;
    QToolButton* Toolbar0 = nullptr;
    QLabel* bdyLabelBkgrndClr = nullptr;
    QLineEdit* bdyTextBkgrndClr = nullptr;
    QToolButton* Toolbar1 = nullptr;
    QLabel* bdyLabelClr = nullptr;
    QLineEdit* bdyTextClr = nullptr;
    QToolButton* Toolbar2 = nullptr;
    QLabel* bdyLabelLnkClr = nullptr;
    QLineEdit* bdyTextLnkClr = nullptr;
    QToolButton* Toolbar3 = nullptr;
    QLabel* bdyLabelVisLnk = nullptr;
    QLineEdit* bdyTextVisLnk = nullptr;
    QToolButton* Toolbar4 = nullptr;
    QLabel* bdyLabelActLnk = nullptr;
    QLineEdit* bdyTextActLnk = nullptr;
    QToolButton* Toolbar5 = nullptr;

    // The preview: its back colour is the background colour; the samples
    // take the text and link colours; the picture fills the right half.
    QFrame* PicContainer = nullptr;
    QLabel* bdyLabelClr2 = nullptr;
    QLabel* bdyLabelLnkClr2 = nullptr;
    QLabel* bdyLabelVisLnk2 = nullptr;
    QLabel* bdyLabelActLnk2 = nullptr;
    QLabel* bdyImage = nullptr;
    // "UNABLE TO DISPLAY ... SELECTED IMAGE", in front of the picture when
    // the background image is not found under the file pane's folder.
    QLabel* Label1 = nullptr;

    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    BodyFields fields() const;

    // The handlers, callable as the buttons call them (index: the toolbar).
    void Toolbar_ButtonClick(int index);
    void cmdOk_Click();
    void cmdCancel_Click();

    // The caret of the document as the editor last recorded it when the
    // window opened: where a new BODY tag goes.
    int rememberedCaret() const { return m_caret; }

public slots:
    void reject() override;

private:
    void buildControls();
    void load();
    QLineEdit* fieldBox(int index) const;
    // The colour of a field's sample: index 1 the background, 2 to 5 the
    // text and link samples; a value that is no colour leaves it as it was.
    void showColour(int index, const QString& value);
    void showPicture(const QString& path);
    void showPictureNotice();

    int m_caret = 0;
};
