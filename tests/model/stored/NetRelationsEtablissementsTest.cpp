// The stored forms of the relations between establishments, orientations,
// levels, teachers and companies: the layout of each file, the host
// establishments of grades files before 12, and what a deletion converts.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/EtablissementAccueilKOR.h"
#include "model/stored/NetTableAmb_RelationEtablissementLV1.h"
#include "model/stored/NetTableAmb_RelationOptionEtablissement.h"
#include "model/stored/NetTableAmb_RelationOrientationEtablissement.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsEtablissements : public ::testing::Test, public essai::TBaseNetEssai {
protected:
    struct TArticle {
        uint32_t Numero, Ident;
    };
    // An article put straight into the table, with an ident of its own.
    template <class T>
    TArticle Brut(const char* ATable, T AArticle = {}) {
        AArticle.Ident = ++FIdents;
        const uint32_t n = FBase.TableDeNom(ATable)->AjouterArticle(&AArticle);
        EXPECT_NE(n, 0u) << ATable;
        return {n, AArticle.Ident};
    }
    // The host establishment AAccueil of the old file stands for AEtablissement.
    void Accueil(uint32_t AAccueil, uint32_t AIdentEtablissement) {
        const QString nom = QString::fromUtf16(NomTranslateurEtablissementAccueilKOR);
        if (!Convertisseurs().ContainsKey(nom))
            Convertisseurs().AjouterTranslateurCardinal(nom);
        Convertisseurs().AjouterTranslation(nom, AAccueil, AIdentEtablissement);
    }
    uint32_t FIdents = 3000;
};

TEST_F(NetRelationsEtablissements, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_KORVANE, {11, 0, 0, 0}, u"RELATIONETABLISSEMENTLV1", "TNetRelationEtablissementLV1KORAvant12_0_0"},
         {POV_KORVANE, {12, 0, 0, 0}, u"RELATIONETABLISSEMENTLV1", "TNetRelationEtablissementLV1"},
         {POV_AMBERON, {19}, u"RELATIONETABLISSEMENTLV1", ""},
         {POV_TEV, {11}, u"RELATIONETABLISSEMENTLV1", ""},
         {POV_KORVANE, {11}, u"RELATIONOPTIONETABLISSEMENT", "TNetRelationOptionEtablissementAccueilKORAvant12_0_0"},
         {POV_SN, {11}, u"RELATIONOPTIONETABLISSEMENT", "TNetRelationOptionEtablissement"},
         {POV_KORVANE,
          {11},
          u"RELATIONORIENTATIONETABLISSEMENT",
          "TNetRelationOrientationEtablissementAccueilKORAvant12_0_0"},
         {POV_TEV, {20, 0, 0, 0}, u"RELATIONORIENTATIONETABLISSEMENT", "TNetRelationOrientationEtablissement"},
         {POV_KORVANE, {1}, u"RELATIONORIENTATIONNIVEAU", "TNetRelationOrientationNiveau"},
         {POV_TEV, {19, 9}, u"RELATIONORIENTATIONNIVEAU", ""},
         {POV_KORVANE, {22}, u"RELATIONPROFESSEURETABLISSEMENTVS", ""},
         {POV_NONASSIGNE, {22, 0, 0, 0}, u"RELATIONPROFESSEURETABLISSEMENTVS", "TNetRelationProfesseurEtablissementVS"},
         {POV_SN, {19, 9}, u"RELATIONENTREPRISEMETIER", ""},
         {POV_KORVANE, {20, 0, 0, 0}, u"RELATIONENTREPRISEMETIER", "TNetRelationEntrepriseMetier"}});
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONETABLISSEMENTLV1"),
                                             TypeNetRelationEtablissementLV1KORAvant12_0_0()),
              12);
    Instancier(POV_KORVANE, V({22}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONORIENTATIONNIVEAU"), TypeNetRelationOrientationNiveau()),
              16);
}

TEST_F(NetRelationsEtablissements, HostEstablishmentsOfOldFilesAreTranslated) {
    const TArticle etablissement = Brut("Etablissement", TypeEtablissement{});
    Accueil(5, etablissement.Ident);
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    const TArticle lv1 = Brut("LV1", TypeLV1{});
    const TArticle orientation = Brut("Orientation", TypeOrientation{});
    const TArticle option = Brut("RelationSpecialiteOption", TypeRelationSpecialiteOption{});

    // The establishment each layout reads from the host establishment AAccueil.
    struct Cas {
        const char* Quoi;
        uint32_t (*Lire)(NetRelationsEtablissements&, uint32_t, uint32_t, IPtr<IErreur>&);
        uint32_t Autre;
    };
    const Cas cas[] = {{"LV1",
                        [](NetRelationsEtablissements& t, uint32_t AAccueil, uint32_t AAutre, IPtr<IErreur>& e) {
                            TypeNetRelationEtablissementLV1KORAvant12_0_0 s;
                            s.IdentEtablissementAccueil = AAccueil;
                            s.IdentLV1 = AAutre;
                            TypeRelationEtablissementLV1 d;
                            t.Net<TNetRelationEtablissementAccueilLV1KORAvant12_0_0>(u"RELATIONETABLISSEMENTLV1")
                                ->ConvertirNetEnType(s, d, e, 0);
                            EXPECT_NE(d.NumeroLV1, 0u);
                            return d.NumeroEtablissement;
                        },
                        lv1.Ident},
                       {"option",
                        [](NetRelationsEtablissements& t, uint32_t AAccueil, uint32_t AAutre, IPtr<IErreur>& e) {
                            TypeNetRelationOptionEtablissementAccueilKORAvant12_0_0 s;
                            s.IdentEtablissementAccueil = AAccueil;
                            s.IdentRelationSpecialiteOption = AAutre;
                            TypeRelationOptionEtablissement d;
                            t.Net<TNetRelationOptionEtablissementAccueilKORAvant12_0_0>(u"RELATIONOPTIONETABLISSEMENT")
                                ->ConvertirNetEnType(s, d, e, 0);
                            EXPECT_NE(d.NumeroRelationSpecialiteOption, 0u);
                            return d.NumeroEtablissement;
                        },
                        option.Ident},
                       {"orientation",
                        [](NetRelationsEtablissements& t, uint32_t AAccueil, uint32_t AAutre, IPtr<IErreur>& e) {
                            TypeNetRelationOrientationEtablissementAccueilKORAvant12_0_0 s;
                            s.IdentEtablissementAccueil = AAccueil;
                            s.IdentOrientation = AAutre;
                            TypeRelationOrientationEtablissement d;
                            t.Net<TNetRelationOrientationEtablissementAccueilKORAvant12_0_0>(
                                 u"RELATIONORIENTATIONETABLISSEMENT")
                                ->ConvertirNetEnType(s, d, e, 0);
                            EXPECT_NE(d.NumeroOrientation, 0u);
                            return d.NumeroEtablissement;
                        },
                        orientation.Ident}};
    for (const Cas& c : cas) {
        IPtr<IErreur> e;
        EXPECT_EQ(c.Lire(*this, 5, c.Autre, e), etablissement.Numero) << c.Quoi;
        EXPECT_FALSE(e) << c.Quoi << ": " << Messages(e).join(QLatin1Char('|')).toStdString();
        // A host establishment the translator does not know is no establishment.
        IPtr<IErreur> e2;
        EXPECT_EQ(c.Lire(*this, 6, c.Autre, e2), 0u) << c.Quoi;
        EXPECT_EQ(Messages(e2).size(), 1) << c.Quoi;
    }
}

TEST_F(NetRelationsEtablissements, ADeletionConvertsOnlyWhereTheLayoutSaysSo) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    // Neither reference exists: a deletion of an orientation/level relation
    // looks at none, one of a company/trade relation reports both.
    TypeNetRelationOrientationNiveau niveau;
    niveau.Ident = 1;
    niveau.IdentNiveau = 999;
    niveau.IdentOrientation = 998;
    TypeRelationOrientationNiveau dn;
    IPtr<IErreur> en;
    Net<TNetRelationOrientationNiveau>(u"RELATIONORIENTATIONNIVEAU")
        ->ConvertirNetEnType(niveau, dn, en, GenreConversionSuppression);
    EXPECT_FALSE(en);
    EXPECT_EQ(dn.Ident, 0u);

    TypeNetRelationEntrepriseMetier metier;
    metier.IdentEntreprise = 999;
    metier.IdentMetier = 998;
    TypeRelationEntrepriseMetier dm;
    IPtr<IErreur> em;
    Net<TNetRelationEntrepriseMetier>(u"RELATIONENTREPRISEMETIER")
        ->ConvertirNetEnType(metier, dm, em, GenreConversionSuppression);
    EXPECT_EQ(Messages(em).size(), 2);
}

TEST_F(NetRelationsEtablissements, TheNatureOfAnOrientationAfterALevelIsOptional) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    const TArticle niveau = Brut("Niveau", TypeNiveau{});
    const TArticle orientation = Brut("Orientation", TypeOrientation{});
    TypeNetRelationOrientationNiveau s;
    s.Ident = 1;
    s.IdentNiveau = niveau.Ident;
    s.IdentOrientation = orientation.Ident;
    TypeRelationOrientationNiveau d;
    IPtr<IErreur> e;
    auto* net = Net<TNetRelationOrientationNiveau>(u"RELATIONORIENTATIONNIVEAU");
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.NumeroNature, 0u);
    EXPECT_EQ(d.NumeroNiveau, niveau.Numero);
    // A nature that does not exist is an error all the same.
    s.IdentNature = 4242;
    IPtr<IErreur> e2;
    net->ConvertirNetEnType(s, d, e2, GenreConversionCreation);
    EXPECT_EQ(Messages(e2).size(), 1);
}

} // namespace
} // namespace vsm
