#pragma once
// The quick image dialog: one IMG element from a picked picture, shown in a
// preview that the dialog widens to fit, written at the caret of the active
// document or, opened from the quick link dialog, handed to that dialog as
// its link description.
#include <QDialog>
#include <QImage>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace elements {
struct ImagePreviewLayout;
}

class frmQImage : public QDialog {
    Q_OBJECT
public:
    explicit frmQImage(QWidget* owner = nullptr);

    // "Anchor" when the quick link dialog opened it.
    QString Tag;

    QGroupBox* fraContents = nullptr;
    QLabel* lblSource = nullptr;
    QLineEdit* txtSource = nullptr;
    QToolButton* cmdFindImg = nullptr;
    QLabel* lblPath = nullptr;
    QLineEdit* txtPath = nullptr;
    QRadioButton* optImage[3] = {};
    QLabel* lblRelPath = nullptr;
    QLineEdit* txtRelPath = nullptr;
    QLabel* lblAltText = nullptr;
    QLineEdit* txtAltText = nullptr;
    QLabel* lblUseMap = nullptr;
    QLineEdit* txtUseMap = nullptr;
    QCheckBox* chkIsmap = nullptr;
    QLabel* lblWidth = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLabel* lblHeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLabel* lblHSpace = nullptr;
    QLineEdit* txtHSpace = nullptr;
    QLabel* lblVSpace = nullptr;
    QLineEdit* txtVSpace = nullptr;
    QLabel* lblBorder = nullptr;
    QComboBox* cmbBorder = nullptr;
    QLabel* lblAlign = nullptr;
    QComboBox* cmbAlign = nullptr;
    QWidget* picPreview = nullptr;
    QLabel* imgPreview = nullptr;
    QScrollBar* hsbPreview = nullptr;
    QScrollBar* vsbPreview = nullptr;
    QWidget* fraDummy = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // Fills name, path, size and preview from a picture file, as the file
    // pane hands one over; false (after saying why) when it cannot be loaded.
    bool showForPicture(const QString& path);

    void optImage_Click();
    void cmdFindImg_Click();
    void cmdClear_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Lays the preview out for the loaded picture.
    void LayoutImagePreview();

signals:
    // OK with the tag "Anchor": the element for the link's description.
    void imageForLink(const QString& element);

private:
    void buildControls();
    void applyLayout(const elements::ImagePreviewLayout& layout);
    void setDialogWidth(int frameWidth, int dialogWidth);
    void scrollPreview();
    bool loadPicture(const QString& path);
    void storeOptions();

    QImage m_picture;
};
