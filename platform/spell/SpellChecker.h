#pragma once
// The spell-checker control of the main window (WSpell1). A caller sets its
// members and calls Check(), which returns when the check is over:
//
//   StringMode true:  checks Text and leaves the corrected text in Text;
//   StringMode false: checks TextControl's text in place, each unknown word
//                     selected while it is asked about and changed through
//                     the box's selection (later words move with the change);
//   Interactive false: asks nothing and changes nothing, only counts.
//
// TextChanged is raised for every change the check makes.
#include "platform/spell/SpellDictionary.h"

#include <QObject>
#include <QString>

class RichTextBox;
class QWidget;

class SpellChecker : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Completed, Cancelled, NoDictionary };

    explicit SpellChecker(QObject* parent = nullptr);

    QString Text;
    bool StringMode = false;
    bool Interactive = true;
    RichTextBox* TextControl = nullptr;
    // The window that owns the questions.
    QWidget* Owner = nullptr;

    Outcome Check();

    // Of the last Check: words looked at, words not known, and the
    // dictionary's message when it could not be used.
    int WordCount = 0;
    int UnknownCount = 0;
    QString Error;

    // The dictionary checks use (SpellDictionary::shared() unless set).
    void setDictionary(SpellDictionary* dictionary) { m_dictionary = dictionary; }

signals:
    void TextChanged();

private:
    SpellDictionary& dictionary() const;
    SpellDictionary* m_dictionary = nullptr;
};
