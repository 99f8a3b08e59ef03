#pragma once
// The toolbar pictures of the program, by resource name ("NEW", "H1",
// "USER14"). They are drawn in code at 16 by 16 pixels ("META" 17 by 16) so
// that they stay crisp and consistent and need no files beside the program.
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace ToolbarPictures {

// Every resource name there is a picture for (126 names).
const QStringList& names();

bool exists(const QString& resourceName);

// The picture of a resource name; a null pixmap for an unknown name. Drawn
// once and kept.
QPixmap picture(const QString& resourceName);

} // namespace ToolbarPictures
