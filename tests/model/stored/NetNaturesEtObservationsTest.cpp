// The stored forms of the natures of punishment and sanction, the objects of
// follow-up files and the observations: the layouts of each file, the
// renumbering of older origins, kinds and categories, the built-in articles
// supplied to a base, and the author of an observation.

#include "model/stored/NetTableAmb_NaturePunition.h"
#include "model/stored/NetTableAmb_NatureSanction.h"
#include "model/stored/NetTableAmb_ObjetDossier.h"
#include "model/stored/NetTableAmb_Observation.h"
#include "model/tables/TableAmb_NaturePunition.h"
#include "model/tables/TableAmb_NatureSanction.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Observation.h"
#include "model/tables/TableAmb_ObservationIndividuEleve.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetNaturesEtObservations : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiNaturePunition& NaturesPunition() { return FBase.Xi<TXiNaturePunition>(); }
    TXiNatureSanction& NaturesSanction() { return FBase.Xi<TXiNatureSanction>(); }
    TXiObjetDossier& Objets() { return FBase.Xi<TXiObjetDossier>(); }
    TXiObservation& Observations() { return FBase.Xi<TXiObservation>(); }

    template <class TGestionnaire>
    IPtr<IGestionnaireArticlesInitiaux> Gestionnaire() {
        return IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaire>(&FBase));
    }
    uint32_t NatureSanctionUtilisateur(const QString& ALibelle, TypeGenreSanction AGenre) {
        TypeNatureSanction n;
        NaturesSanction().InitialiserArticle(n);
        n.Libelle = ALibelle;
        n.GenreSanction = AGenre;
        return NaturesSanction().Creer(n);
    }
};

TEST_F(NetNaturesEtObservations, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_KORVANE, {19}, u"NATUREPUNITION", "TNetNaturePunitionKORAvantAmberon"},
        {POV_KORVANE, {20}, u"NATUREPUNITION", "TNetNaturePunition"},
        {POV_AMBERON, {19}, u"NATUREPUNITION", ""},
        {POV_KORVANE, {19}, u"NATURESANCTION", "TNetNatureSanctionKORAvantAmberon"},
        {POV_KORVANE, {21}, u"NATURESANCTION", "TNetNatureSanctionAmbAvant22_0_0"},
        {POV_AMBERON, {21, 0, 0, 0}, u"NATURESANCTION", "TNetNatureSanctionAmbAvant22_0_0"},
        {POV_AMBERON, {22}, u"NATURESANCTION", "TNetNatureSanction"},
        {POV_KORVANE, {11}, u"OBJETDOSSIER", "TNetObjetDossierKORAvant12_0_0"},
        {POV_KORVANE, {12, 0, 0, 0}, u"OBJETDOSSIER", "TNetObjetDossierKORAvant22_0_0"},
        {POV_TEV, {16, 0, 0, 0}, u"OBJETDOSSIER", "TNetObjetDossierKORAvant22_0_0"},
        {POV_TEV, {15}, u"OBJETDOSSIER", ""},
        {POV_AMBERON, {22}, u"OBJETDOSSIER", "TNetObjetDossier"},
        {POV_KORVANE, {21}, u"OBSERVATION", ""},
        {POV_KORVANE, {22, 0, 0, 0}, u"OBSERVATION", "TNetObservation"},
        {POV_SN, {21, 9}, u"OBSERVATIONINDIVIDUELEVE", ""},
        {POV_SN, {22, 0, 0, 0}, u"OBSERVATIONINDIVIDUELEVE", "TNetObservationIndividuEleve"},
    });
}

TEST_F(NetNaturesEtObservations, TheFixedOlderLayoutsTakeTheirWidthInTheFile) {
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"NATUREPUNITION"), TypeNetNaturePunitionKORAvantAmberon()), 115);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"NATURESANCTION"), TypeNetNatureSanctionKORAvantAmberon()), 115);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"OBJETDOSSIER"), TypeNetObjetDossierKORAvant12_0_0()), 92);
}

TEST_F(NetNaturesEtObservations, SanctionNaturesBefore22AreRenumbered) {
    struct Cas {
        uint8_t Origine, Genre;
        const char16_t* Libelle;
        TypeOrigineCreationNatureSanction OrigineLue;
        TypeGenreSanction GenreLu;
        const char16_t* LibelleLu;
    };
    const Cas cas[] = {
        {0, 3, u"Exclusion de la classe", OCNS_Pre_ExclusionTemporaireClasse, GS_ExclusionTemporaireClasse,
         u"Exclusion de la classe"},
        {0, 3, u"Exclusion de l'internat", OCNS_UtilisateurSanction, GS_ExclusionDefinitive,
         u"Exclusion de l'internat"},
        {0, 4, u"Renvoi", OCNS_UtilisateurSanction, GS_Autre_Exclusion, u"Renvoi"},
        {0, 7, u"Devoir", OCNS_UtilisateurSanction, GS_Autre_Sanction, u"Devoir"},
        {3, 2, u"Exclusion temporaire", OCNS_Pre_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireEtablissement,
         u"Exclusion temporaire de l'établissement"},
        {4, 3, u"Exclusion définitive", OCNS_Pre_ExclusionDefinitive, GS_ExclusionDefinitive, u"Exclusion définitive"},
        {6, 6, u"Exclusion DP", OCNS_Pre_ExclusionDP, GS_ExclusionDP, u"Exclusion DP"},
    };
    Instancier(POV_AMBERON, V({21}));
    auto* net = Net<TNetNatureSanctionAmbAvant22_0_0>(u"NATURESANCTION");
    ASSERT_NE(net, nullptr);
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.Libelle).toStdString());
        TypeNetNatureSanctionAmbAvant22_0_0 s;
        s.Ident = 7;
        s.OrigineCreation = c.Origine;
        s.GenreSanction = c.Genre;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeNatureSanction d;
        NaturesSanction().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(d.OrigineCreation, c.OrigineLue);
        EXPECT_EQ(d.GenreSanction, c.GenreLu);
        EXPECT_EQ(d.Libelle, QString::fromUtf16(c.LibelleLu));
    }
}

TEST_F(NetNaturesEtObservations, OldGradesFileNaturesAreKnownByTheirLabel) {
    Instancier(POV_KORVANE, V({15}));
    auto* sanctions = Net<TNetNatureSanctionKORAvantAmberon>(u"NATURESANCTION");
    auto* punitions = Net<TNetNaturePunitionKORAvantAmberon>(u"NATUREPUNITION");
    ASSERT_TRUE(sanctions && punitions);
    struct CasSanction {
        const char16_t* Libelle;
        uint8_t Genre;
        TypeOrigineCreationNatureSanction Origine;
        TypeGenreSanction GenreLu;
    };
    for (const CasSanction& c : {CasSanction{u"blâme", 0, OCNS_Pre_Blame, GS_Blame},
                                 CasSanction{u"Exclusion temporaire", 0, OCNS_Pre_ExclusionTemporaireEtablissement,
                                             GS_ExclusionTemporaireEtablissement},
                                 CasSanction{u"Renvoi", 4, OCNS_UtilisateurSanction, GS_Autre_Exclusion},
                                 CasSanction{u"Renvoi", 3, OCNS_UtilisateurSanction, GS_Autre_Sanction}}) {
        TypeNetNatureSanctionKORAvantAmberon s;
        s.Ident = 3;
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.GenreSanction = c.Genre;
        TypeNatureSanction d;
        NaturesSanction().InitialiserArticle(d);
        IPtr<IErreur> e;
        sanctions->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(d.GenreSanction, c.GenreLu) << QString::fromUtf16(c.Libelle).toStdString();
    }
    TypeNetNaturePunitionKORAvantAmberon p;
    p.Ident = 4;
    p.Libelle = QStringLiteral("RETENUE");
    p.GenrePunition = GP_Autre;
    TypeNaturePunition n;
    NaturesPunition().InitialiserArticle(n);
    IPtr<IErreur> e;
    punitions->ConvertirNetEnType(p, n, e, GenreConversionCreation);
    EXPECT_EQ(n.OrigineCreation, OCNP_Pre_Retenue);
    EXPECT_EQ(n.GenrePunition, GP_Autre);
    EXPECT_EQ(n.Libelle, QStringLiteral("RETENUE"));
}

TEST_F(NetNaturesEtObservations, FileObjectsOfOlderFilesTakeTheCurrentCategories) {
    EXPECT_EQ(CategorieDepuisAvant22(0), CD_Comportement);
    EXPECT_EQ(CategorieDepuisAvant22(1), CD_Sante);
    EXPECT_EQ(CategorieDepuisAvant22(4), CD_Stage);
    EXPECT_EQ(CategorieDepuisAvant22(5), CD_Aucun);
    EXPECT_EQ(CategorieDepuisAvant22(9), CD_Aucun);

    Instancier(POV_KORVANE, V({11}));
    auto* ancien = Net<TNetObjetDossierKORAvant12_0_0>(u"OBJETDOSSIER");
    ASSERT_NE(ancien, nullptr);
    TypeNetObjetDossierKORAvant12_0_0 s;
    s.Ident = 5;
    s.GenreCategorieDossier = 4; // internship, as numbered then
    s.Libelle = QStringLiteral(" envoi fax ");
    TypeObjetDossier d;
    Objets().InitialiserArticle(d);
    IPtr<IErreur> e;
    ancien->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.GenreCategorieDossier, CD_Stage);
    EXPECT_EQ(d.OrigineCreation, OCOD_Expl_Stage_EnvoiFax);
    // The label of another category is the user's.
    s.GenreCategorieDossier = 0;
    ancien->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.OrigineCreation, OCOD_Utilisateur);

    Instancier(POV_AMBERON, V({22}));
    auto* courant = Net<TNetObjetDossier>(u"OBJETDOSSIER");
    ASSERT_NE(courant, nullptr);
    d.OrigineCreation = OCOD_Pre_Absenteisme_SignalementAcademique;
    d.GenreCategorieDossier = CD_Absenteisme;
    TypeNetObjetDossier c;
    courant->ConvertirTypeEnNet(d, c, e, 0, GenreConversionModification);
    EXPECT_EQ(c.OrigineCreation, 21u);
    EXPECT_EQ(c.GenreCategorieDossier, 1u);
    c.OrigineCreation = 0x0115;
    c.GenreCategorieDossier = 0x0102;
    courant->ConvertirNetEnType(c, d, e, GenreConversionCreation);
    EXPECT_EQ(d.OrigineCreation, OCOD_Pre_Absenteisme_SignalementAcademique);
    EXPECT_EQ(d.GenreCategorieDossier, CD_Sante);
}

TEST_F(NetNaturesEtObservations, BuiltInSanctionNaturesNeedCreationToBeLookedFor) {
    const uint32_t blame = NatureSanctionUtilisateur(QStringLiteral("Blâme"), GS_Autre_Sanction);
    auto g = Gestionnaire<TGestionnaireArticlesInitiauxNatureSanction>();
    g->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(NaturesSanction().NombreArticles(), 1u);
    EXPECT_EQ(NaturesSanction().Contenu(blame)->OrigineCreation, OCNS_UtilisateurSanction);

    g->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(NaturesSanction().NombreArticles(), 8u);
    EXPECT_EQ(NaturesSanction().Contenu(blame)->OrigineCreation, OCNS_Pre_Blame);
    EXPECT_EQ(NaturesSanction().Contenu(blame)->GenreSanction, GS_Blame);
    g->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(NaturesSanction().NombreArticles(), 8u);
}

TEST_F(NetNaturesEtObservations, BuiltInPunishmentNaturesKeepTheKindOfAUserNature) {
    TypeNaturePunition n;
    NaturesPunition().InitialiserArticle(n);
    n.Libelle = QStringLiteral("Retenue");
    n.GenrePunition = GP_Autre;
    const uint32_t retenue = NaturesPunition().Creer(n);
    auto g = Gestionnaire<TGestionnaireArticlesInitiauxNaturePunition>();
    g->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(NaturesPunition().NombreArticles(), 1u);
    EXPECT_EQ(NaturesPunition().Contenu(retenue)->OrigineCreation, OCNP_Utilisateur);
    g->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(NaturesPunition().NombreArticles(), 4u);
    EXPECT_EQ(NaturesPunition().Contenu(retenue)->OrigineCreation, OCNP_Pre_Retenue);
    EXPECT_EQ(NaturesPunition().Contenu(retenue)->GenrePunition, GP_Autre);
    const uint32_t devoir = NaturesPunition().GetNumeroParOrigineCreation(OCNP_Pre_DevoirsSupp);
    ASSERT_NE(devoir, 0u);
    EXPECT_EQ(NaturesPunition().Contenu(devoir)->Libelle, QStringLiteral("Devoir supplémentaire"));
    EXPECT_EQ(NaturesPunition().Contenu(devoir)->GenrePunition, GP_Devoir);
}

TEST_F(NetNaturesEtObservations, ANewBaseReceivesItsFileObjects) {
    auto g = Gestionnaire<TGestionnaireArticlesInitiauxObjetDossier>();
    const uint32_t avant = Objets().NombreArticles();
    g->DeclarerArticlesParDefaut(false);
    g->CreerArticlesInitiaux(avant);
    EXPECT_EQ(Objets().NombreArticles(), 22u);
    ASSERT_NE(Objets().NumeroObjetEnvoiCourrier, 0u);
    const TypeObjetDossier* envoi = Objets().Contenu(Objets().NumeroObjetEnvoiCourrier);
    EXPECT_EQ(envoi->Libelle, QStringLiteral("Envoi courrier"));
    EXPECT_EQ(envoi->OrigineCreation, OCOD_Pre_Stage_EnvoieCourrier);
    const uint32_t insulte = Objets().GetNumeroParCategorieEtLibelle(CD_Comportement, QStringLiteral("Insulte"), false);
    ASSERT_NE(insulte, 0u);
    EXPECT_TRUE(Objets().Contenu(insulte)->DossierObligatoire);
    EXPECT_EQ(Objets().Contenu(insulte)->Couleur, 16711680);
    // A table that holds objects gets the built-in ones only.
    Objets().Vider();
    TypeObjetDossier o;
    Objets().InitialiserArticle(o);
    o.Libelle = QStringLiteral("Retards");
    o.GenreCategorieDossier = CD_Divers;
    Objets().Creer(o);
    g->DeclarerArticlesParDefaut(false);
    g->CreerArticlesInitiaux(1);
    EXPECT_EQ(Objets().NombreArticles(), 4u);
}

TEST_F(NetNaturesEtObservations, ANewBaseHoldsFiveObservationsTwoOfThemBuiltIn) {
    auto g = Gestionnaire<TGestionnaireArticlesInitiauxObservation>();
    const uint32_t avant = Observations().NombreArticles();
    g->DeclarerArticlesParDefaut(false);
    g->CreerArticlesInitiaux(avant);
    EXPECT_EQ(Observations().NombreArticles(), 5u);
    ASSERT_NE(Observations().GetNumeroDefautDeCarnet(), 0u);
    ASSERT_NE(Observations().GetNumeroObservationParents(), 0u);
    EXPECT_EQ(Observations().Contenu(Observations().GetNumeroDefautDeCarnet())->Libelle,
              QStringLiteral("Défauts de carnet"));
    EXPECT_EQ(Observations().ListerParGenre(OVS_Autres).size(), 3u);
    // Run again on a table that holds them: nothing more.
    g->DeclarerArticlesParDefaut(false);
    g->CreerArticlesInitiaux(Observations().NombreArticles());
    EXPECT_EQ(Observations().NombreArticles(), 5u);
}

TEST_F(NetNaturesEtObservations, TheAuthorOfAnObservationIsFoundInTheTableOfTheirKind) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetObservationIndividuEleve>(u"OBSERVATIONINDIVIDUELEVE");
    ASSERT_NE(net, nullptr);
    auto g = Gestionnaire<TGestionnaireArticlesInitiauxObservation>();
    g->DeclarerArticlesParDefaut(false);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));
    struct Cas {
        TypeGenreIndividu Genre;
        uint32_t Ident;
        uint32_t Numero;
        bool Erreur;
    };
    const Cas cas[] = {{tGI_Administratif, 77, 0, false},
                       {tGI_Personnel, Ident<TXiPersonnel>(personnel), personnel, false},
                       {tGI_Personnel, 0, 0, true},
                       {tGI_Inspecteur, 12, 0, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        TypeNetObservationIndividuEleve s;
        s.Ident = 40;
        s.IdentObservation = Ident<TXiObservation>(Observations().GetNumeroDefautDeCarnet());
        s.IdentEleve = Ident<TXiEleve>(eleve);
        s.GenreIndividu = c.Genre;
        s.IdentIndividu = c.Ident;
        TypeObservationIndividuEleve d;
        FBase.Xi<TXiObservationIndividuEleve>().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroIndividu, c.Numero);
        EXPECT_EQ(bool(e), c.Erreur);
        if (c.Genre == tGI_Inspecteur) {
            EXPECT_TRUE(Messages(e).contains(QStringLiteral("Individu inexistant")))
                << Messages(e).join(QLatin1Char('|')).toStdString();
        }
        TypeNetObservationIndividuEleve r;
        net->ConvertirTypeEnNet(d, r, e, 0, GenreConversionModification);
        EXPECT_EQ(r.IdentIndividu, c.Erreur || c.Genre == tGI_Administratif ? 0u : c.Ident);
    }
}

} // namespace
} // namespace vsm
