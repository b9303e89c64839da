#include "exchange/gradesfile/KorInfosFusionClient.h"
#include "exchange/gradesfile/KorResultatImportVesmarin.h"

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

QByteArray Ecrire(TObjetSerialisable& AObjet) {
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    AObjet.Serialiser(f.get(), nullptr);
    return flux.Octets();
}

void Lire(TObjetSerialisable& AObjet, const QByteArray& AOctets) {
    TFluxMemoire flux(AOctets);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    AObjet.Deserialiser(f.get(), nullptr);
}

TEST(KorInfosFusionClient, CompteursDUneTableAbsente) {
    TKorInfosFusionClient infos;
    EXPECT_EQ(infos.GetInfos(QStringLiteral("TXiDevoir")), TypeInfosFusionClient());
    TypeInfosFusionClient i{1, 2, 3, 4};
    i.Initialiser();
    EXPECT_EQ(i, TypeInfosFusionClient());
}

TEST(KorInfosFusionClient, EcritureLectureEtCopie) {
    TKorInfosFusionClient infos;
    infos.SetInfos(QStringLiteral("TXiDevoir"), {10, 2, 3, 1});
    infos.SetInfos(QStringLiteral("TXiNoteDEleve"), {250, 40, 7, 0});
    infos.SetInfos(QStringLiteral("TXiDevoir"), {12, 2, 3, 1}); // replaced

    TKorInfosFusionClient copie(infos);
    EXPECT_EQ(copie.Liste(), infos.Liste());

    TKorInfosFusionClient lu;
    lu.SetInfos(QStringLiteral("TXiService"), {1, 1, 1, 1}); // reading replaces it
    Lire(lu, Ecrire(infos));
    EXPECT_EQ(lu.Liste(), infos.Liste());
    EXPECT_EQ(lu.GetInfos(QStringLiteral("TXiDevoir")), (TypeInfosFusionClient{12, 2, 3, 1}));
    EXPECT_EQ(lu.GetInfos(QStringLiteral("TXiService")), TypeInfosFusionClient());
}

TEST(KorInfosFusionClient, UnFluxTronqueEstRefuse) {
    TKorInfosFusionClient infos;
    infos.SetInfos(QStringLiteral("TXiDevoir"), {10, 2, 3, 1});
    const QByteArray octets = Ecrire(infos);
    for (qsizetype taille : {octets.size() - 1, qsizetype(5)}) {
        TKorInfosFusionClient lu;
        EXPECT_ANY_THROW(Lire(lu, octets.left(taille))) << taille;
    }
    // A count promising more pairs than the stream holds does not allocate them.
    QByteArray faux = octets;
    faux[3] = char(0x7f); // the count is the first field
    TKorInfosFusionClient lu;
    EXPECT_ANY_THROW(Lire(lu, faux));
}

TEST(KorResultatImportVesmarin, AvertissementQuiNEstPasUneErreur) {
    TKorResultatImportVesmarin* r = Creer<TKorResultatImportVesmarin>(QStringLiteral("Devoir ignoré"));
    IPtr<IResultat> resultat(r->InterfaceResultat());
    EXPECT_FALSE(resultat->EstErreur());
    EXPECT_EQ(resultat->Message(), QStringLiteral("Devoir ignoré"));

    TKorResultatImportVesmarin* lu = Creer<TKorResultatImportVesmarin>();
    IPtr<IResultat> garde(lu->InterfaceResultat());
    Lire(*lu, Ecrire(*r));
    EXPECT_EQ(lu->Message(), QStringLiteral("Devoir ignoré"));
}

} // namespace
} // namespace vsm
