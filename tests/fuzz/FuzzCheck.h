#pragma once
// What the fuzz targets share: a property check that stops the run, so that
// libFuzzer keeps the input as a finding and a replay test fails on it.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                                          \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(                                                                                    \
                stderr, "%s:%d: property broken: %s\n  (%s)\n", __FILE__, __LINE__, what, #condition);       \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

inline QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Text from bytes in one of two ways, so that both ASCII structure and every
// UTF-16 unit (lone surrogates, U+2028, U+2029) are reachable: UTF-8, or the
// bytes as UTF-16 units in little-endian order.
inline QString fuzzText(const std::uint8_t* data, std::size_t size, bool asUtf16)
{
    if (!asUtf16)
        return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    return text;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
