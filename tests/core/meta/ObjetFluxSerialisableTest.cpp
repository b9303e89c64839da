// A block of bytes carried as a serialisable object: the same wire form as a
// serialisable stream under its own class name, found by that name when read
// back, and a damaged length refused before anything is copied.

#include "core/meta/ObjetFluxSerialisable.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/ListeMetaInfo.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

QByteArray Ecrire(IInterface* AObjet) {
    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        f->EcrireInterface(AObjet, &TFSComplet);
    }
    return flux.Octets();
}

IPtr<IInterface> Lire(const QByteArray& AOctets, TFluxMemoire& AFlux) {
    AFlux.Vider();
    AFlux.Write(AOctets.constData(), AOctets.size());
    AFlux.SetPosition(0);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
    return f->LireInterface(&TFSComplet);
}

TEST(ObjetFluxSerialisable, WritesLikeAStreamAndReadsBackByItsClassName) {
    TObjetFluxSerialisable::DeclarerMetaInfoClasse(&TObjetFluxSerialisable::Classe);
    IPtr<TObjetFluxSerialisable> source(Creer<TObjetFluxSerialisable>());
    source->SetOctets(QByteArray("abcdef"));
    source->Flux().SetPosition(2);

    const QByteArray octets = Ecrire(source->Interface());
    EXPECT_EQ(source->Flux().Position(), 2) << "writing restores the position";
    EXPECT_EQ(octets, QByteArray("\x16\x00\x00\x00TOBJETFLUXSERIALISABLE", 26) +
                          QByteArray("\x06\x00\x00\x00"
                                     "abcdef",
                                     10) +
                          QByteArray("\x02\x00\x00\x00\x00\x00\x00\x00", 8));

    TFluxMemoire flux;
    IPtr<IInterface> lu = Lire(octets, flux);
    auto* copie = dynamic_cast<TObjetFluxSerialisable*>(ObjetDe(lu.get()));
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Octets(), QByteArray("abcdef"));
    EXPECT_EQ(copie->Flux().Position(), 2);
    LibererObjetLu(lu);
}

TEST(ObjetFluxSerialisable, EmptyBytesAndDamagedLengths) {
    TObjetFluxSerialisable::DeclarerMetaInfoClasse(&TObjetFluxSerialisable::Classe);
    IPtr<TObjetFluxSerialisable> vide(Creer<TObjetFluxSerialisable>());
    const QByteArray octets = Ecrire(vide->Interface());
    TFluxMemoire flux;
    IPtr<IInterface> lu = Lire(octets, flux);
    auto* copie = dynamic_cast<TObjetFluxSerialisable*>(ObjetDe(lu.get()));
    ASSERT_NE(copie, nullptr);
    EXPECT_TRUE(copie->Octets().isEmpty());
    LibererObjetLu(lu);

    // A length past the end of the data is refused, not allocated.
    IPtr<TObjetFluxSerialisable> plein(Creer<TObjetFluxSerialisable>());
    plein->SetOctets(QByteArray("abc"));
    QByteArray abime = Ecrire(plein->Interface());
    abime.replace(26, 4, QByteArray::fromHex("ffffff7f"));
    TFluxMemoire flux2;
    EXPECT_THROW(Lire(abime, flux2), Exception);
}

} // namespace
} // namespace vsm
