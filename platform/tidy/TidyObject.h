#pragma once
// The HTML Tidy engine of the validator: one object holds the options and the
// outcome of the last run.
//
// Each run works on a fresh libtidy document with the options copied in, so
// nothing of one run leaks into the next. Messages are copied out inside
// libtidy's message callback (its message objects die when the callback
// returns) and sorted into errors, warnings and the library's comments; the
// counts are the lengths of those lists, so a count never disagrees with the
// list it counts. The engine lists a message exactly when the tidy program
// would print it under the same options.
//
// Text crosses into the library in the input encoding the options name and
// comes back from the output encoding (platform/TidyCharset.h), so no
// character is mangled on the way.
#include "platform/tidy/TidyOptions.h"

#include <QString>
#include <QStringList>

struct TidyRunResult {
    // false: the engine could not run (a configuration it could not use, or
    // libtidy gave up); `error` says why and no member below is meaningful.
    bool ok = true;
    QString error;
    // false: HTML Tidy found errors and, as its options ask, wrote no
    // corrected text; `noOutputReason` says so in words and `text` is empty.
    bool hasOutput = false;
    QString noOutputReason;
    QString text;
};

class TidyObject {
public:
    TidyObject();
    ~TidyObject();
    TidyObject(const TidyObject&) = delete;
    TidyObject& operator=(const TidyObject&) = delete;

    TidyOptions& Options() { return m_options; }
    const TidyOptions& Options() const { return m_options; }

    // Runs HTML Tidy over the text with the options in force now.
    TidyRunResult TidyMemToMem(const QString& text);

    // The report of the last run. Its layout is fixed so that the validator
    // can shape it by position: a 27-character title, a line of run details
    // that ends at character 96, then the library's comments (doctype given,
    // content seen, notes on options, the summary), then a line beginning
    // "HTML & CSS specifications" and the library's general notes.
    QString Comments() const { return m_comments; }
    int TotalErrors() const { return int(m_errors.size()); }
    int TotalWarnings() const { return int(m_warnings.size()); }
    // Message i of the last run, one line each, as the tidy program prints
    // it ("line 3 column 1 - Warning: ..."); empty outside the range.
    QString Error(int i) const { return m_errors.value(i); }
    QString Warning(int i) const { return m_warnings.value(i); }
    const QStringList& errors() const { return m_errors; }
    const QStringList& warnings() const { return m_warnings; }
    // The library's informational messages of the last run, in its order.
    const QStringList& comments() const { return m_info; }
    // How many characters of the last input went in as character references
    // because the input encoding could not hold them.
    int referencedCharacters() const { return m_referenced; }
    // The encoding the last run wrote in (libtidy's name, such as "ascii").
    QByteArray outputEncoding() const { return m_outputEncoding; }

    // Everything the members above report about the last run, as bytes and
    // back, so that a run made by the worker process (platform/TidyWorker.h)
    // reads here as if it had run in this object.
    QByteArray saveRun() const;
    bool restoreRun(const QByteArray& bytes);

private:
    void clearRun();
    void buildComments(int inputLength, const QByteArray& inEncoding, const QByteArray& outEncoding);

    TidyOptions m_options;
    QStringList m_errors;
    QStringList m_warnings;
    QStringList m_info; // TidyInfo messages other than the two below
    QString m_doctypeGiven; // "Doctype given is ..."
    QString m_contentLooks; // "Document content looks like ..."
    QStringList m_config; // option problems libtidy reported during the run
    QStringList m_summary; // "Tidy found ...", "This document has errors ..."
    QStringList m_footnotes; // explanations and the library's general notes
    QString m_comments;
    int m_referenced = 0;
    QByteArray m_outputEncoding;
};
