#pragma once
// The validator's small about box: who wrote the engine and who built its
// component, each with a link that opens in the desktop's browser.
#include <QDialog>
#include <QLabel>
#include <QUrl>
#include <functional>

class QPushButton;

// A web address shown as its own text; red, yellow while a button is held on it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& address, QWidget* parent);
signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(const char* colour);
};

class frmTidyAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmTidyAbout(QWidget* parent = nullptr);

    LinkLabel* lblVisitOlem = nullptr;
    LinkLabel* lblVisitUlmar = nullptr;
    QPushButton* cmdOK = nullptr;

    // How a link reaches the desktop; tests put their own in. An empty
    // function restores the desktop's.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void setUrlOpener(UrlOpener opener);
};
