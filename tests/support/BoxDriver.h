#pragma once
// Drives a RichTextBox the way a user does: key presses (with auto-repeat),
// typing, clicks at a text position and pastes, through Qt Test events, so
// that the box's own handlers and signals run as they do for real input.
#include <QPoint>
#include <QString>
#include <Qt>

class RichTextBox;

class BoxDriver {
public:
    explicit BoxDriver(RichTextBox* box);

    // One press and release of a key.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key held down: one press, `repeats` auto-repeated press/release pairs,
    // then the final release.
    void holdKey(Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types text key by key; '\n' presses Return and '\t' presses Tab.
    void type(const QString& text);
    // Clicks at the place of a Text position (the caret lands there).
    void clickAt(int position, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickAtPoint(QPoint point, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Puts plain text (and, when given, HTML) on the clipboard and presses Ctrl+V.
    void paste(const QString& text, const QString& html = QString());
    // Where a Text position is drawn, in viewport coordinates.
    QPoint pointOf(int position) const;

private:
    RichTextBox* m_box;
};
