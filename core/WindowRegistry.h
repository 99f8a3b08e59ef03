#pragma once
// Windows are created on first use and registered here by name, so that
// shut-down can unload the loaded ones in its fixed order, and so that the
// core's menus can open windows of the other subsystems without linking
// against them (each subsystem registers its openers at start).
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace WindowRegistry {

enum class ShowMode { Modal, Modeless };

// An opener creates (or raises) the window and shows it in the given mode.
using Opener = std::function<void(ShowMode mode)>;

void registerOpener(const QString& formName, Opener opener);
// Whether a subsystem registered an opener under the name.
bool hasOpener(const QString& formName);
// false when no subsystem registered that window.
bool open(const QString& formName, ShowMode mode);

// A loaded window; its objectName is its form name. The registry does not own it.
void loaded(QWidget* window);
QWidget* find(const QString& formName);
bool isLoaded(const QString& formName);
// Closes the window (running its own close handling) and deletes it.
void unload(const QString& formName);
QStringList loadedNames();

} // namespace WindowRegistry
