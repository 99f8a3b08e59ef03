#pragma once
// The style windows over an offscreen main window built as the program
// builds it, with the style windows registered and an empty settings store.
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/Toolbars.h"
#include "styles/Register.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

class StylesFixture : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        registerStylesWindows();
        ElementsUpper = true;
        AttributesLower = true;
        DeleteSetting(kSettingsApp, kConfigSection);
    }

    // A button of the Style toolbar page.
    static QAction* styleButton(const QString& key)
    {
        Toolbars::LoadToolbarImages(QStringLiteral("0"));
        return Toolbars::buttonByKey(EditorForm->toolbar(8), key);
    }

    // Runs `whileOpen` on the modal window that `open` brings up; `open`
    // returns once the window has gone.
    template <typename Window>
    void withModal(const std::function<void()>& open, const std::function<void(Window*)>& whileOpen)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->parentWidget(), static_cast<QWidget*>(EditorForm));
            ran = true;
            whileOpen(window);
        });
        open();
        EXPECT_TRUE(ran);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(qobject_cast<Window*>(QApplication::activeModalWidget()), nullptr);
    }
};
