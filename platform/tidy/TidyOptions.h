#pragma once
// The engine's options object: every option the validator offers, kept in a
// libtidy document that serves as the prototype of each run (a run copies the
// options into a fresh document and never touches this one).
//
// Options are addressed by the names the validator's controls know them by
// ("TidyMark", "Wrap", "CharEncoding"); one table maps each to its HTML Tidy
// option. Every value reaches libtidy through the setter of the option's own
// type as libtidy reports it: a mismatched setter aborts the library, and
// some options changed type between releases (fix-bad-comments is an
// auto/yes/no switch in 5.6, uppercase-attributes a three-way choice).
//
// Names and values that HTML Tidy 5.6 renamed are translated to the current
// ones; those it dropped are skipped with a note, which the next run's report
// shows. Neither aborts anything, so stored option sets and configuration
// files written for older releases keep working.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <vector>

// libtidy's document handle, without pulling its headers into every user.
struct _TidyDoc;
using TidyDocHandle = const _TidyDoc*;

enum class TidyValueKind {
    Switch, // true/false
    Text, // free text; the empty text clears
    Encoding, // 0 raw, 1 ascii, 2 latin1, 3 utf8, 4 iso2022, 5 macroman
    Indent, // 0 none, 1 blocks, 2 auto
    Number, // a whole number of 0 or more, as a number or decimal text
};

struct TidyOptionRow {
    const char* property; // the validator's name
    const char* tidyName; // the HTML Tidy 5.6 option; nullptr: no longer offered
    const char* storedName; // the name option sets and configuration files write
    TidyValueKind kind;
};

// The one table of options, in the order the preferences write them.
const std::vector<TidyOptionRow>& tidyOptionTable();

// Configuration-file names of older releases: the 5.6 name, or nullptr when
// the option is gone.
struct TidyLegacyName {
    const char* oldName;
    const char* newName;
};
const std::vector<TidyLegacyName>& tidyLegacyNames();

// libtidy's name for one of the component's encoding numbers; empty when out of range.
QByteArray tidyEncodingName(int componentNumber);

struct TidyOptionResult {
    bool ok = true;
    QString error;
    explicit operator bool() const { return ok; }
    static TidyOptionResult failure(const QString& text) { return { false, text }; }
};

class TidyOptions {
public:
    TidyOptions();
    ~TidyOptions();
    TidyOptions(const TidyOptions&) = delete;
    TidyOptions& operator=(const TidyOptions&) = delete;

    // Assigns one option by its property name. Switches take a bool (or a
    // number, 0 false); text options take text; CharEncoding and Indent take
    // their small number; IndentSpaces, TabSize and Wrap a number or its
    // decimal text (a fraction is cut off). A value the option cannot take
    // fails and leaves the option as it was.
    TidyOptionResult set(const QString& property, const QVariant& value);
    // The option as the engine has it now, in the form set() takes.
    QVariant value(const QString& property) const;

    int IndentSpaces() const;
    int TabSize() const;
    int Wrap() const;

    // Every option back to the engine's defaults; forgets notes and a failed Load.
    void Reset();

    // Reads an HTML Tidy configuration file ("name: value" lines, "//" and "#"
    // comments, indented continuation lines). Older names and values are
    // translated; unknown and dropped options are skipped with a note. A file
    // that cannot be read or holds a value its option refuses fails; the
    // failure also stays pending, so that the next run reports it.
    TidyOptionResult Load(const QString& path);
    // One configuration-file line's worth, by HTML Tidy option name.
    TidyOptionResult setByTidyName(const QString& name, const QString& value);

    // Notes on options that were skipped or refused, oldest first, each once.
    QStringList notes() const { return m_notes; }
    // The failure of the last Load, until the next Reset or successful Load.
    QString pendingError() const { return m_pendingError; }

    // The options that differ from libtidy's own defaults, as configuration
    // file text that the tidy program reads.
    QString configText() const;

    // The options as a run sees them (every libtidy value and the notes), as
    // bytes for the worker process, and back into a fresh options object.
    QByteArray snapshot() const;
    bool restoreSnapshot(const QByteArray& bytes);

    // For the engine: the prototype document the runs copy their options from.
    TidyDocHandle prototype() const { return m_doc; }

private:
    void applyEngineDefaults();
    void note(const QString& line);
    TidyOptionResult setSwitch(const char* tidyName, bool on);
    TidyOptionResult parseValue(const char* tidyName, const QByteArray& value);

    TidyDocHandle m_doc;
    QStringList m_notes;
    QString m_pendingError;
    // Options 5.6 no longer has keep the value they were given, so that the
    // preferences read back what they wrote.
    std::map<QString, QVariant> m_dropped;
};
