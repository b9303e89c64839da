// Dynamic arrays are known by their descriptor's operations, not by their
// size: a QByteArray has the size of a std::vector<uint8_t>, and taking one
// for the other corrupts memory.

#include "core/invocation/SerialisateurParametreTableau.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

inline constexpr TTypeInfo TypeInfoOctetsQt{.Kind = tkDynArray,
                                            .Nom = "TBytes",
                                            .Taille = int32_t(sizeof(QByteArray)),
                                            .TypeElement = &TypeInfoByte,
                                            .TailleElement = 1,
                                            .TableauDynamique = &OperationsQByteArray};

TEST(VecteursConnus, AByteArrayOfQtIsNotAVectorOfBytes) {
    static_assert(sizeof(QByteArray) == sizeof(std::vector<uint8_t>), "the case this guards against");
    EXPECT_EQ(OperationsVecteurDeType(&TypeInfoTBytes), &OperationsVecteur<uint8_t>);
    const TOperationsVecteur* ops = OperationsVecteurDeType(&TypeInfoOctetsQt);
    ASSERT_EQ(ops, &OperationsVecteurQByteArray);

    alignas(QByteArray) unsigned char memoire[sizeof(QByteArray)];
    ops->Construire(memoire);
    ops->Redimensionner(memoire, 3);
    static_cast<uint8_t*>(ops->Elements(memoire))[2] = 7;
    const QByteArray& octets = *reinterpret_cast<QByteArray*>(memoire);
    EXPECT_EQ(octets.size(), 3);
    EXPECT_EQ(octets.at(2), 7);
    EXPECT_EQ(ops->Longueur(memoire), 3);
    ops->Detruire(memoire);
}

// A record's memory may be released without its destructors: emptying a
// dynamic array must give its storage back.
TEST(VecteursConnus, AnEmptiedArrayHoldsNoStorage) {
    {
        std::vector<uint8_t> v(64, 1);
        OperationsVecteur<uint8_t>.Redimensionner(&v, 0);
        EXPECT_EQ(v.capacity(), 0u);
    }
    {
        std::vector<QString> v(3, QStringLiteral("x"));
        OperationsVecteur<QString>.Redimensionner(&v, 0);
        EXPECT_EQ(v.capacity(), 0u);
    }
    QByteArray b(64, 'a');
    OperationsVecteurQByteArray.Redimensionner(&b, 0);
    EXPECT_EQ(b.capacity(), 0);
}

} // namespace
} // namespace vsm
