#pragma once
// Building blocks shared by the quick dialogs: controls with their given
// names placed in twips, a caption that fits its control in the desktop's
// font, and the dialog frame they all use.
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace elements::parts {

// A fixed-size modal dialog with only a title and a close box.
void setUpDialog(
    QDialog* dialog, const QString& formName, const QString& caption, int widthTwips, int heightTwips);

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
    int height = 255);
QLineEdit* lineEdit(QWidget* parent, const QString& name, int left, int top, int width, int height = 315);
QPlainTextEdit* multiLineEdit(QWidget* parent, const QString& name, int left, int top, int width, int height);
// An editable combo box that keeps the text as typed (nothing is added to its list).
QComboBox* editableCombo(
    QWidget* parent, const QString& name, const QStringList& entries, int left, int top, int width);
QComboBox* listCombo(
    QWidget* parent, const QString& name, const QStringList& entries, int left, int top, int width);
// Never an automatic default: only the button a dialog names presses on Enter.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
    int width = 1095, int height = 375);
QCheckBox* checkBox(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width);
QRadioButton* radio(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width);
QGroupBox* frame(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height);
// A flat picture button with a tool tip.
QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& picture, const QString& tip,
    int left, int top, int size = 330);

// Centres a dialog on its owner's window (on the screen without one), or on the screen.
void centreOnOwner(QWidget* dialog);
void centreOnScreen(QWidget* dialog);

// Steps the font of a control with a caption down until the caption fits
// its width (the designed sizes assume a narrower font than the desktop's).
void fitCaption(QWidget* control);

} // namespace elements::parts
