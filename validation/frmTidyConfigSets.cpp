// The option sets of the preferences: the two built-in sets and the user's
// named sets in the settings store.
//
// A stored set is marked by its name with the value "-1" in
// "Validator\SavedNames" and holds the 38 control values in the section
// "Validator\" followed by its name. Store names compare without regard to
// case, so the list compares the user's sets that way too (a second entry
// for one stored section would only mislead), and a name that would address
// another section ("\" nests sections, "SavedNames" is the index itself) is
// refused.
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/Dialogs.h"
#include "platform/LineBreak.h"
#include "platform/SettingsStore.h"
#include "platform/VbNumbers.h"
#include "platform/tidy/TidyObject.h"
#include "validation/TidyOptionSets.h"
#include "validation/frmTidyConfig.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString kValidatorSection = QStringLiteral("Validator");
const QString kSavedNamesSection = QStringLiteral("Validator\\SavedNames");
const QString kSavedItemKey = QStringLiteral("tidylstSavedItem");
const QString kOverwriteTitle = QStringLiteral("Quorvel Overwrite Confirmation");
const QString kDeleteTitle = QStringLiteral("Quorvel Delete Confirmation");

// Turns a set's name into its section: "Blog" gives "Validator\Blog". Saving, loading and deleting
// all build the path here, so they agree on where a set lives.
QString setSection(const QString& name)
{
    return kValidatorSection + QLatin1Char('\\') + name;
}

// Compares with regard to case, unlike the searches among the user's own sets: only the exact
// spelling counts as built in.
bool isBuiltInSet(const QString& name)
{
    return name == kQuorvelDefaultSet || name == kTidyDefaultSet;
}

// Any value other than "true", in whatever case, counts as false.
bool tagInfo(const QString& key, const QString& fallback)
{
    return configValue(key, fallback).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

void say(const QString& text, QWidget* owner)
{
    Dialogs::MsgBox(text, Dialogs::Buttons::OK, Dialogs::Icon::None, QString(), 0, owner);
}

// Only an explicit Yes goes ahead; any other answer leaves the stored set as it is.
bool sureToOverwrite(QWidget* owner)
{
    return Dialogs::MsgBox(QStringLiteral("Are you sure you want to overwrite this setting?"),
               Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, kOverwriteTitle, 1, owner)
        == Dialogs::Answer::Yes;
}

} // namespace

// The two built-in sets must go in first: cmdSaveConfig_Click searches from row 2 and
// cmdDelete_Click refuses rows below 2 on the strength of that order.
void frmTidyConfig::loadOptionSets()
{
    lstSaved->clear();
    lstSaved->addItems({ kQuorvelDefaultSet, kTidyDefaultSet });
    // "Validator" is passed as part of the application, so that the callee can reach both the
    // index and each set's own section directly beneath it.
    GetallSettingstoTidy(
        lstSaved, kSettingsApp + QStringLiteral("\\Validator"), QStringLiteral("SavedNames"));
    const QString stored = GetSetting(kSettingsApp, kValidatorSection, kSavedItemKey, QStringLiteral("0"));
    // The remembered selection is a row number. Text that is no number, or a row outside the list,
    // falls back to the first set: "7" with four entries gives 0.
    int index = vbIsNumeric(stored) ? vbValInt(stored) : 0;
    if (index < 0 || index >= lstSaved->count())
        index = 0;
    // Selecting also writes the row back, which replaces an unusable stored number. It does not
    // load the set, hence the separate call after it.
    selectEntry(index);
    ApplySettingsSet(lstSaved->item(index)->text());
}

void frmTidyConfig::GetallSettingstoTidy(
    QListWidget* list, const QString& application, const QString& section)
{
    for (const auto& [name, mark] : GetAllSettings(application, section)) {
        // Only names marked with the number -1 are sets; other entries are passed over without a
        // message.
        if (!vbIsNumeric(mark) || vbVal(mark) != -1)
            continue;
        // ApplySettingsSet reads a missing key as an empty string, so a set without values would
        // hand every control an empty one.
        if (GetAllSettings(application, name).isEmpty()) {
            // The names after a broken one stay out of the list, as the fill ends here.
            say(QStringLiteral("GetAllSettingsErr:Option set \"%1\" has no stored values (13)").arg(name),
                this);
            return;
        }
        if (list->findItems(name, Qt::MatchExactly).isEmpty())
            list->addItem(name);
    }
}

// The flag raised here is lowered only at the end, so an early return added in between would leave
// it raised.
void frmTidyConfig::ApplySettingsSet(const QString& name)
{
    m_applying = true;
    if (TidyOptions* options = engine())
        options->Reset();
    // These pointers are compared by address with the rows of tidyControlTable() below, so they
    // have to point into that same table; a pointer to a copy would never match. The three names
    // must exist there, as the pointers are dereferenced unchecked.
    const auto* alt = tidyControlRow(QStringLiteral("chkAltDoctype"));
    const auto* combo = tidyControlRow(QStringLiteral("cboDoctype"));
    const auto* ident = tidyControlRow(QStringLiteral("txtPubIdent"));

    if (isBuiltInSet(name)) {
        const bool elementsUpper = tagInfo(QStringLiteral("TagInfo1"), QStringLiteral("True"));
        const bool attributesUpper = tagInfo(QStringLiteral("TagInfo2"), QStringLiteral("False"));
        const TidyControlValues values = builtInControlValues(name, elementsUpper, attributesUpper);
        // These two are filled by name because the loop below leaves them out; cboDoctype is not
        // left out and is filled there.
        setControlValue(*alt, values.value(QLatin1String(alt->control)));
        setControlValue(*ident, values.value(QLatin1String(ident->control)));
        // The set's own order and values: its numbers reach the engine as numbers.
        for (const auto& [option, value] : builtInOptionSet(name, elementsUpper, attributesUpper)) {
            // No break after a match: every control that shares the option is filled. The option
            // itself is written once, after this loop, even when no control matches it.
            for (const auto& row : tidyControlTable())
                if (option == QLatin1String(row.option) && &row != alt && &row != ident)
                    setControlValue(row, values.value(QLatin1String(row.control)));
            writeOption(option, value);
        }
    } else {
        const QString section = setSection(name);
        const auto stored = [&](const TidyControlRow& row) {
            return GetSetting(kSettingsApp, section, QLatin1String(row.storedKey), QString());
        };
        // All three doctype controls are filled before writeDoctype, which is given no values and
        // so depends on what they already show.
        for (const auto* row : { alt, combo, ident })
            setControlValue(*row, stored(*row));
        writeDoctype();
        for (const auto& row : tidyControlTable()) {
            if (&row == alt || &row == combo || &row == ident)
                continue;
            setControlValue(row, stored(row));
            writeControl(row);
        }
    }
    m_applying = false;
}

// Setting the row that is already current raises no change signal, so the handler is called
// directly to make sure the row is stored.
void frmTidyConfig::selectEntry(int index)
{
    lstSaved->setCurrentRow(index);
    lstSaved_Click();
}

// Stores the position, not the name, so whatever shifts the rows has to store it anew. With
// nothing selected it writes -1, which loadOptionSets turns into 0.
void frmTidyConfig::lstSaved_Click()
{
    SaveSettingValue(kValidatorSection, kSettingsApp, kSavedItemKey, QString::number(lstSaved->currentRow()));
}

void frmTidyConfig::cmdLoad_Click()
{
    const QListWidgetItem* item = lstSaved->currentItem();
    if (!item || item->text().isEmpty()) {
        say(QStringLiteral("You need to select a setting to load!"), this);
        return;
    }
    ApplySettingsSet(item->text());
}

// Mark and values share one batch because a mark whose section is empty would end the list fill in
// GetallSettingstoTidy. Returns false after telling the user, so callers just stop and leave the
// list alone.
bool frmTidyConfig::storeSet(const QString& name)
{
    SettingsStore::Batch batch;
    SaveSettingValue(kSavedNamesSection, kSettingsApp, name, QStringLiteral("-1"));
    for (const auto& row : tidyControlTable())
        SaveSettingValue(setSection(name), kSettingsApp, QLatin1String(row.storedKey), controlValue(row));
    const SettingsResult written = batch.commit();
    if (!written) {
        Dialogs::MsgBox(
            QStringLiteral("The settings \"%1\" could not be stored:").arg(name) + kCrLf + written.error,
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return false;
    }
    return true;
}

void frmTidyConfig::cmdSaveConfig_Click()
{
    const QString name = txtSettingsName->text();
    if (name.isEmpty()) {
        say(QStringLiteral("Need to add a name for your settings!"), this);
        return;
    }
    if (isBuiltInSet(name)) {
        say(QStringLiteral("Cannot replace ") + name + QStringLiteral(" settings!"), this);
        return;
    }
    if (name.contains(QLatin1Char('\\'))
        || name.compare(QLatin1String("SavedNames"), Qt::CaseInsensitive) == 0) {
        say(QStringLiteral("Cannot use \"%1\" as a settings name.").arg(name) + kCrLf
                + QStringLiteral("A name may not hold a backslash (\\) or be \"SavedNames\"."),
            this);
        return;
    }
    // The user's sets from the third entry on, compared as the store compares them.
    int listed = -1;
    // A hit keeps its row and its spelling in the list: saving "blog" over "Blog" at row 3 gives
    // 3, and the entry still reads "Blog". No hit leaves -1, a new name, which is stored without a
    // question.
    for (int i = 2; i < lstSaved->count() && listed < 0; ++i)
        if (lstSaved->item(i)->text().compare(name, Qt::CaseInsensitive) == 0)
            listed = i;
    if (listed >= 0 && !sureToOverwrite(this))
        return;
    if (!storeSet(name))
        return;
    if (listed < 0) {
        lstSaved->addItem(name);
        listed = lstSaved->count() - 1;
    }
    // The set just written ends selected, so that the next opening applies it.
    selectEntry(listed);
    // Reached only after a successful save; a refused or failed name stays in the box to be
    // corrected.
    txtSettingsName->clear();
}

void frmTidyConfig::cmdResave_Click()
{
    const QListWidgetItem* item = lstSaved->currentItem();
    const QString name = item ? item->text() : QString();
    if (name.isEmpty()) {
        say(QStringLiteral("Need to select a setting from the list to overwrite!"), this);
        return;
    }
    if (isBuiltInSet(name)) {
        say(QStringLiteral("Cannot replace ") + name + QStringLiteral(" settings!"), this);
        return;
    }
    if (!sureToOverwrite(this))
        return;
    // The list does not change here, so storing the current row is enough for the next opening to
    // apply this set.
    if (storeSet(name))
        lstSaved_Click();
}

void frmTidyConfig::cmdDelete_Click()
{
    const int row = lstSaved->currentRow();
    const QListWidgetItem* item = lstSaved->currentItem();
    if (!item || row < 0) {
        say(QStringLiteral("You need to select a setting to delete!"), this);
        return;
    }
    // A copy, because the item is destroyed before the name is used for the last time.
    const QString name = item->text();
    if (row < 2) {
        say(QStringLiteral("Cannot delete ") + name + QStringLiteral(" settings!"), this);
        return;
    }
    if (Dialogs::MsgBox(QStringLiteral("Are you sure you want to delete the setting \"%1\"").arg(name),
            Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, kDeleteTitle, 1, this)
        != Dialogs::Answer::Yes)
        return;
    // takeItem hands the item over to the caller, so it must be deleted here; the pointer `item`
    // is dead from then on.
    delete lstSaved->takeItem(row);
    DeleteSetting(kSettingsApp, kSavedNamesSection, name);
    // A set of that name from an older store: its section is the index itself.
    if (name.compare(QLatin1String("SavedNames"), Qt::CaseInsensitive) != 0)
        DeleteSetting(kSettingsApp, setSection(name));
    // The row is at least 2 here, so the one above always exists: deleting row 2 selects row 1.
    // The controls and the engine keep their present values, since selecting applies nothing.
    selectEntry(row - 1);
}
