#pragma once
// The two built-in option sets of the validator, as the ordered list of
// option assignments that applying them makes after resetting the engine.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TidyOptions;
struct TidyOptionResult;

inline const QString kQuorvelDefaultSet = QStringLiteral("Quorvel Default");
inline const QString kTidyDefaultSet = QStringLiteral("HTMLTidy Default");

using TidyAssignments = QList<QPair<QString, QVariant>>;

// The assignments of a built-in set; empty for any other name. The program's
// own set follows the editor's tag case: `elementsUpper` and `attributesUpper`
// are the settings "TagInfo1" and "TagInfo2".
TidyAssignments builtInOptionSet(const QString& name, bool elementsUpper, bool attributesUpper);

// Resets the options and makes the set's assignments; the first refusal, if any, is returned.
TidyOptionResult applyBuiltInOptionSet(
    TidyOptions& options, const QString& name, bool elementsUpper, bool attributesUpper);

// The program's default set with the editor's tag case read from the settings.
TidyOptionResult applyDefaultOptionSet(TidyOptions& options);
