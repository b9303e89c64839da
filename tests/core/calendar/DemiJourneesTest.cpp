#include "core/calendar/Type_ArrayDemiJourOfTDateTime.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

IPtr<TBinaryFormatter> Formatter(TFluxMemoire& AFlux) {
    return IPtr<TBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
}

QByteArray Ecrire(TArrayDemiJourOfTDateTime& AObjet) {
    TFluxMemoire flux;
    EXPECT_TRUE(AObjet.EcrireDans(Formatter(flux).get()));
    return flux.Octets();
}

} // namespace

TEST(DemiJournees, EmptyObjectWritesTwoZeroCounts) {
    IPtr<TArrayDemiJourOfTDateTime> vide(Creer<TArrayDemiJourOfTDateTime>());
    EXPECT_EQ(Ecrire(*vide).toHex(), "0000000000000000");
}

TEST(DemiJournees, RoundTripKeepsBothHalfDaysInOrder) {
    IPtr<TArrayDemiJourOfTDateTime> a(Creer<TArrayDemiJourOfTDateTime>());
    EXPECT_TRUE(a->ModifierDate(Matin, true, 45000));
    EXPECT_TRUE(a->ModifierDate(Matin, true, 44999));
    EXPECT_FALSE(a->ModifierDate(Matin, true, 45000));
    EXPECT_TRUE(a->ModifierDate(ApresMidi, true, 1.5));
    EXPECT_TRUE(a->ModifierDate(ApresMidi, true, 2.5));
    EXPECT_TRUE(a->ModifierDate(ApresMidi, false, 2.5));
    EXPECT_FALSE(a->ModifierDate(ApresMidi, false, 2.5));

    const QByteArray octets = Ecrire(*a);
    // Morning: 2 dates, ascending; afternoon: 1 date.
    EXPECT_EQ(octets.size(), 4 + 16 + 4 + 8);
    EXPECT_EQ(octets.left(4).toHex(), "02000000");

    IPtr<TArrayDemiJourOfTDateTime> b(Creer<TArrayDemiJourOfTDateTime>());
    b->ModifierDate(Matin, true, 7); // replaced by the read
    TFluxMemoire flux(octets);
    EXPECT_TRUE(b->LireDepuis(Formatter(flux).get()));
    EXPECT_TRUE(b->Dates()[Matin].IsEqual({44999.0, 45000.0}));
    EXPECT_TRUE(b->Dates()[ApresMidi].IsEqual({1.5}));

    IPtr<TArrayDemiJourOfTDateTime> c(Creer<TArrayDemiJourOfTDateTime>());
    c->Assigner(*b);
    EXPECT_EQ(Ecrire(*c), octets);
}

TEST(DemiJournees, CountBeyondTheBytesLeftIsRefusedBeforeReading) {
    const struct {
        const char* nom;
        const char* octets;
    } cas[] = {
        {"count too large", "ffffff7f"},
        {"negative count", "ffffffff"},
        {"one date announced, none there", "01000000"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        IPtr<TArrayDemiJourOfTDateTime> objet(Creer<TArrayDemiJourOfTDateTime>());
        TFluxMemoire flux(QByteArray::fromHex(c.octets));
        EXPECT_THROW(objet->LireDepuis(Formatter(flux).get()), EReadError);
    }
}
