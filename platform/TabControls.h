#pragma once
// The small controls of the main window's document row and its tab strips:
// the tab box of a document slot, its caption label, and a tab strip (a row
// of tabs over a panel) as the category pages and the left pane use it.
#include <QFrame>
#include <QLabel>
#include <QTabBar>

// The tab of one document slot: a box painted in its back colour with a tab
// outline, holding the slot's caption label.
class TabBox : public QFrame {
    Q_OBJECT
public:
    explicit TabBox(int index, QWidget* parent = nullptr);

    int Index() const { return m_index; }
    // Colour number 0x00BBGGRR.
    int BackColor() const { return m_backColor; }
    void setBackColor(int colourNumber);

signals:
    void Click(int index);
    void MouseMove(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    int m_index;
    int m_backColor = 0xFFFFFF;
};

// The caption of a slot's tab. Caption is the shown (possibly shortened)
// name, Tag the full path or "Untitled", ForeColor the modified flag (255
// modified, 0 saved), bold the active tab. The full path shows on hover.
class TabCaption : public QLabel {
    Q_OBJECT
public:
    explicit TabCaption(int index, QWidget* parent = nullptr);

    int Index() const { return m_index; }
    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag);
    int ForeColor() const { return m_foreColor; }
    void setForeColor(int colourNumber);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    // Width of the label when sized to its caption, in twips.
    int captionWidthTwips() const;
    // Sizes the label to its caption and centres it in its tab box.
    void recentre();

signals:
    void Click(int index);
    void MouseMove(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    int m_index;
    QString m_tag;
    int m_foreColor = 0;
};

// A tab bar whose tabs can share a fixed width.
class FixedWidthTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;
    void setFixedTabWidth(int pixels);
    int fixedTabWidth() const { return m_fixedWidth; }
    // The width the style asks for the caption at the bar's font.
    int naturalTabWidth(int index) const { return QTabBar::tabSizeHint(index).width(); }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;

private:
    int m_fixedWidth = 0;
};

// A tab strip: tabs along the top of a panel. Tabs are counted from 1, as
// the window's handlers count them.
class TabStripControl : public QFrame {
    Q_OBJECT
public:
    explicit TabStripControl(const QStringList& captions, QWidget* parent = nullptr);

    int tabCount() const { return m_bar->count(); }
    QString tabCaption(int tab) const { return m_bar->tabText(tab - 1); }
    // The selected tab, 1-based.
    int SelectedItem() const { return m_bar->currentIndex() + 1; }
    // Selecting a tab from code raises Click, as a user's click does.
    void setSelectedItem(int tab);
    void setFixedTabWidthTwips(int twips);
    FixedWidthTabBar* tabBar() const { return m_bar; }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FixedWidthTabBar* m_bar;
    QFrame* m_panel;
    int m_fixedTwips = 0;
    qreal m_basePointSize = 0;
};
