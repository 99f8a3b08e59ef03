#pragma once
// A shown editing box of a real window's size, as the editor uses it.
#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box = std::make_unique<RichTextBox>();
        box->resize(600, 400);
        box->show();
        QApplication::processEvents();
    }

    int changesDuring(const std::function<void()>& action)
    {
        QSignalSpy spy(box.get(), &RichTextBox::Change);
        action();
        return static_cast<int>(spy.count());
    }

    std::unique_ptr<RichTextBox> box;
};
