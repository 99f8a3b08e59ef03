#pragma once
// The element list window: a sizable, modeless list of the dictionary's
// elements over the attributes of the element last clicked. A double-click
// writes the element's template around the active document's selection, or
// types the attribute with an empty quoted value at its caret.
#include "elements/ToolPlace.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QListWidget;

class frmAttr : public QDialog {
    Q_OBJECT
public:
    explicit frmAttr(QWidget* owner);
    ~frmAttr() override;

    QGroupBox* fraTags = nullptr;
    QListWidget* lstTags = nullptr;
    QGroupBox* fraAttr = nullptr;
    QListWidget* lstAttr = nullptr;

    // The handlers, callable as the lists call them.
    void lstTags_Click();
    void lstTags_DblClick();
    void lstAttr_DblClick();
    // A mouse button pressed on either list.
    void list_MouseDown();

    // The smallest inner size, in twips.
    static constexpr int kMinimumTwips = 2000;

    struct StoredPlace {
        std::optional<int> width, height, top, left;
    };
    // The width of a first opening: 2000 twips, or what the caption needs.
    static int defaultWidth();
    // Where the window loads (all twips): the stored size (defaultWidth x
    // 5850 when missing, at least the minimum), the stored place (else its
    // outer bottom right corner on the owner's), pulled onto the screen.
    static WindowPlace loadPlace(
        const StoredPlace& stored, const WindowPlace& ownerOuter, QSize screen, int defaultWidth = 2000);

    // Escape closes the window as its close box does, storing its place.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutHalves();
    void storePlace();

    ToolPlace m_place;
    bool m_placeStored = false;
};
