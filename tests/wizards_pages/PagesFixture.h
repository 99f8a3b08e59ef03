#pragma once
// An offscreen main window with one empty document, the wizards registered,
// and a way to drive a modal window from inside its own event loop.
#include "editor/EditorWindow.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class RichTextBox;

class PagesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RichTextBox* box() const;
    // The document holds `text` with the caret at `caret`, unmodified.
    void load(const QString& text, int caret);
    bool modified() const;

    // Presses a toolbar button as the user would (its page in front).
    void clickToolbar(int toolbar, const QString& key);

    // Runs `drive` on the modal window of type W as soon as it is up, from
    // within its own loop; `open` is what opens it. Returns whether it came up.
    template <typename W>
    bool whileOpen(const std::function<void()>& open, const std::function<void(W*)>& drive)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!window)
                return;
            seen = true;
            EXPECT_EQ(window->parentWidget(), static_cast<QWidget*>(EditorForm));
            EXPECT_TRUE(window->isModal());
            drive(window);
            if (window == QApplication::activeModalWidget())
                window->close(); // a failed step must not leave the loop running
        });
        open();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seen;
    }

    std::unique_ptr<EditorWindow> m_main;

private:
    bool m_savedElementsUpper = true;
    bool m_savedAttributesLower = true;
    QString m_savedIndent;
};
