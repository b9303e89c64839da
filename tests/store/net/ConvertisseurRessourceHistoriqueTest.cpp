#include "store/net/ConvertisseurRessourceHistorique.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

TEST(ConvertisseurRessourceHistorique, TraductionEtMarqueHistorique) {
    TConvertisseurRessourceHistorique c;
    c.Ajouter(10, 101, true);
    c.Ajouter(11, 102, false);
    c.Ajouter(12, 0, true); // left out of the new base
    EXPECT_THROW(c.Ajouter(10, 200, false), EListError);

    struct Cas {
        uint32_t Ancien, Nouveau;
        bool Historique;
    };
    const Cas cas[] = {{10, 101, true}, {11, 102, false}, {12, 0, false}, {13, 0, false}, {0, 0, false}};
    for (const Cas& k : cas) {
        bool historique = !k.Historique;
        EXPECT_EQ(c.Traduire(k.Ancien, historique), k.Nouveau) << k.Ancien;
        EXPECT_EQ(historique, k.Historique) << k.Ancien;
    }

    // A historical class brought back: translated anew, no longer historical.
    c.AjouterOuRemplacer(10, 150, false);
    c.AjouterOuRemplacer(14, 160, true);
    bool historique = true;
    EXPECT_EQ(c.Traduire(10, historique), 150u);
    EXPECT_FALSE(historique);
    EXPECT_EQ(c.Traduire(14, historique), 160u);
    EXPECT_TRUE(historique);
}

TEST(ConvertisseurRessourceHistorique, InfosDesClassesEtDesEleves) {
    TConvertisseurClasseHistorique classes;
    classes.AjouterInfos(5, {42});
    EXPECT_EQ(classes.NumeroNiveau(5), 42u);
    EXPECT_EQ(classes.NumeroNiveau(6), 0u);

    TConvertisseurEleveHistorique eleves;
    eleves.AjouterInfos(7, {1, 2, 3, 4, true});
    eleves.AjouterInfos(7, {9, 8, 7, 6, false});
    const TypeInfosEleveHistorique lu = eleves.LireInfos(7);
    EXPECT_EQ(lu.NumeroResponsable, 9u);
    EXPECT_EQ(lu.NumeroPaysNat, 6u);
    EXPECT_FALSE(lu.Sexe);
    const TypeInfosEleveHistorique vide = eleves.LireInfos(8);
    EXPECT_EQ(vide.NumeroResponsable + vide.NumeroVille + vide.NumeroPays + vide.NumeroPaysNat, 0u);

    eleves.AjouterSanctionEcartee(3);
    eleves.AjouterSanctionEcartee(3);
    eleves.AjouterDossierEcarte(4);
    EXPECT_TRUE(eleves.SanctionEcartee(3));
    EXPECT_FALSE(eleves.SanctionEcartee(4));
    EXPECT_TRUE(eleves.DossierEcarte(4));
    EXPECT_FALSE(eleves.CommunicationEcartee(3));
}

TEST(ConvertisseurRessourceHistorique, TrouveParNomDansLeDictionnaire) {
    TDictionnaireConvertisseurs d;
    auto* eleves = Creer<TConvertisseurEleveHistorique>();
    d.AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                           IPtr<IInterface>(static_cast<ITranslateurCardinal*>(eleves)));
    d.AjouterTranslateurCardinal(QString::fromUtf16(NomConvertisseurClasseHistorique));

    const QString nomEleves = QString::fromUtf16(NomConvertisseurEleveHistorique);
    EXPECT_EQ(ConvertisseurNomme<TConvertisseurEleveHistorique>(&d, nomEleves), eleves);
    // The dictionary's translation reaches the same numbers.
    eleves->Ajouter(3, 30, true);
    EXPECT_EQ(d.Translater(nomEleves, 3), 30u);
    // A plain translator is not a historical one; no dictionary, no converter.
    EXPECT_EQ(ConvertisseurNomme<TConvertisseurClasseHistorique>(
                  &d, QString::fromUtf16(NomConvertisseurClasseHistorique)),
              nullptr);
    EXPECT_EQ(ConvertisseurNomme<TConvertisseurEleveHistorique>(nullptr, nomEleves), nullptr);
}

} // namespace
