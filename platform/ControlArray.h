#pragma once
// A control array: controls of one kind addressed by a number, with gaps.
//
// Numbers need not be contiguous: closing a document leaves a hole that every
// walk over the array skips. Reading a number that is not loaded gives
// nullptr rather than failing, so callers probe with `if (auto* c = a[i])`.
// Elements are held by QPointer, so a control deleted by its parent reads as
// a gap instead of dangling.
#include <QPointer>
#include <functional>
#include <vector>

template <typename T> class ControlArray {
public:
    using Factory = std::function<T*(int index)>;

    ControlArray() = default;
    explicit ControlArray(Factory factory)
        : m_factory(std::move(factory))
    {
    }

    void setFactory(Factory factory) { m_factory = std::move(factory); }

    // The element at `index`, or nullptr for a gap or a number out of range.
    T* operator[](int index) const
    {
        if (index < 0 || index >= int(m_items.size()))
            return nullptr;
        return m_items[size_t(index)].data();
    }
    T* at(int index) const { return (*this)[index]; }
    bool exists(int index) const { return (*this)[index] != nullptr; }

    // Creates the element through the factory. An element that exists already
    // is returned as it is (loading twice is not an error here).
    T* load(int index)
    {
        if (T* existing = (*this)[index])
            return existing;
        if (!m_factory || index < 0)
            return nullptr;
        return insert(index, m_factory(index));
    }

    // Puts an element created elsewhere at `index`, replacing (not deleting) a
    // previous one.
    T* insert(int index, T* element)
    {
        if (index < 0)
            return nullptr;
        if (index >= int(m_items.size()))
            m_items.resize(size_t(index) + 1);
        m_items[size_t(index)] = element;
        return element;
    }

    // Deletes the element and leaves a gap. Nothing happens for a gap.
    void unload(int index)
    {
        T* element = (*this)[index];
        if (!element)
            return;
        m_items[size_t(index)].clear();
        delete element;
        trim();
    }

    // Forgets the element without deleting it.
    T* take(int index)
    {
        T* element = (*this)[index];
        if (element)
            m_items[size_t(index)].clear();
        trim();
        return element;
    }

    // Highest loaded number; -1 when nothing is loaded.
    int ubound() const
    {
        for (int i = int(m_items.size()) - 1; i >= 0; --i)
            if (m_items[size_t(i)])
                return i;
        return -1;
    }
    // Lowest loaded number; -1 when nothing is loaded.
    int lbound() const
    {
        for (int i = 0; i < int(m_items.size()); ++i)
            if (m_items[size_t(i)])
                return i;
        return -1;
    }
    // Number of loaded elements (gaps not counted).
    int count() const
    {
        int n = 0;
        for (const auto& p : m_items)
            if (p)
                ++n;
        return n;
    }

    // Loaded numbers in ascending order.
    std::vector<int> indices() const
    {
        std::vector<int> result;
        for (int i = 0; i < int(m_items.size()); ++i)
            if (m_items[size_t(i)])
                result.push_back(i);
        return result;
    }

    template <typename F> void forEach(F&& f) const
    {
        for (int i = 0; i < int(m_items.size()); ++i)
            if (T* element = m_items[size_t(i)].data())
                f(i, element);
    }

private:
    void trim()
    {
        while (!m_items.empty() && !m_items.back())
            m_items.pop_back();
    }

    std::vector<QPointer<T>> m_items;
    Factory m_factory;
};
