#pragma once
// Whole-file reads and writes for the tests of stored files.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace vsm::essai {

// The whole file; empty when it cannot be read.
inline QByteArray Lire(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file with AContenu.
inline void Poser(const QString& AChemin, const QByteArray& AContenu) {
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(AContenu), AContenu.size());
}

// The little-endian 32-bit value at APos.
inline uint32_t U32(const QByteArray& A, qsizetype APos) {
    uint32_t v = 0;
    std::memcpy(&v, A.constData() + APos, 4);
    return v;
}

// A test with a temporary folder and the path of a base file in it.
class TestAvecDossier : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FChemin = FDossier.filePath(QStringLiteral("base.npr"));
    }
    QTemporaryDir FDossier;
    QString FChemin;
};

} // namespace vsm::essai
