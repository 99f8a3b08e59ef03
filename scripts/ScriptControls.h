#pragma once
// Small controls of the script generator window: a tab strip whose tabs wrap
// into rows (twelve tabs do not fit in one row of the window's width), the
// length limit of a text box that never cuts what the box already holds, and
// the clock text of the time preview.
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <QValidator>
#include <QWidget>

class QLineEdit;

// Tabs in rows of a fixed count, counted from 1 as the window's handlers
// count them. Selecting a tab (click, arrow keys, or from code) raises Click.
class ScriptTabStrip : public QWidget {
    Q_OBJECT
public:
    ScriptTabStrip(const QStringList& captions, int tabsPerRow, QWidget* parent = nullptr);

    int tabCount() const { return int(m_captions.size()); }
    QString tabCaption(int tab) const { return m_captions.value(tab - 1); }
    int SelectedItem() const { return m_selected; }
    // Raises Click also when the tab was already selected.
    void setSelectedItem(int tab);
    // Where tab n is drawn, in the strip's coordinates.
    QRect tabRect(int tab) const;
    // Height of the rows of tabs; the panel under them starts there.
    int tabsHeight() const;

    QSize sizeHint() const override;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rowCount() const;
    int rowHeight() const;

    QStringList m_captions;
    int m_perRow;
    int m_selected = 1;
};

// A length limit that, unlike QLineEdit::setMaxLength, leaves text that is
// already longer alone when the limit is lowered: only a change that would
// grow the text past the limit is held back, by dropping the characters it
// inserted beyond it (a paste keeps what fits). 0 means no limit.
class KeepTextLengthLimit : public QValidator {
    Q_OBJECT
public:
    explicit KeepTextLengthLimit(QLineEdit* box);

    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }

    State validate(QString& input, int& pos) const override;

private:
    // The box's text after the last change, which the next change is measured
    // against (the box already holds the edited text while it is validated).
    mutable QString m_last;
    int m_limit = 0;
};

// "h:mm:ss" with the hour 1 to 12 without a leading zero, a blank and the
// locale's morning or afternoon designator.
QString clockPreviewText(const QTime& time, const QLocale& locale);
