// The stored forms of the relations around staff and resources: which files
// hold them, their widths, the agents of the oldest grades files, the
// resources a relation's kind admits, the teacher's extra hours and the
// classes the staff of files before 21 get back once the base is read.

#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"
#include "model/stored/NetTableAmb_RelationIManuelRessource.h"
#include "model/stored/NetTableAmb_RelationInspecteurDiscipline.h"
#include "model/stored/NetTableAmb_RelationPersonnelRessource.h"
#include "model/stored/NetTableAmb_RelationProfAHE.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsPersonnelEtManuels : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    uint32_t Salle(const QString& ANom) {
        auto& sites = FBase.Xi<TXiSite>();
        if (sites.GetNumeroSitePrincipal() == 0) {
            TypeSite site;
            sites.InitialiserArticle(site);
            site.Nom = QStringLiteral("Principal");
            site.OrigineCreation = OCS_Pre_Principal;
            sites.SetNumeroSitePrincipal(sites.Creer(site));
        }
        TypeSalle s;
        FBase.Xi<TXiSalle>().InitialiserArticle(s);
        s.Nom = ANom;
        return FBase.Xi<TXiSalle>().Creer(s);
    }
};

TEST_F(NetRelationsPersonnelEtManuels, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_KORVANE,
          {11, 0, 0, 0},
          u"RELATIONINSPECTEURDISCIPLINE",
          "TNetRelationInspecteurDisciplineKORAvant12_0_0"},
         {POV_KORVANE, {12}, u"RELATIONINSPECTEURDISCIPLINE", "TNetRelationInspecteurDiscipline"},
         {POV_TEV, {19}, u"RELATIONINSPECTEURDISCIPLINE", ""},
         {POV_AMBERON, {22, 9}, u"RELATIONIMANUELPROPRIETAIRE", ""},
         {POV_KORVANE, {23, 0, 0, 0}, u"RELATIONIMANUELPROPRIETAIRE", "TNetRelationIManuelProprietaire"},
         {POV_TEV, {22}, u"RELATIONIMANUELRESSOURCE", ""},
         {POV_SN, {23, 0, 0, 0}, u"RELATIONIMANUELRESSOURCE", "TNetRelationIManuelRessource"},
         {POV_TEV, {19}, u"RELATIONPERSONNELRESSOURCE", ""},
         {POV_TEV, {20, 5}, u"RELATIONPERSONNELRESSOURCE", "TNetRelationPersonnelRessource"},
         {POV_TEV, {3}, u"RELATIONPROFAHE", "TNetRelationProfAHE"},
         {POV_KORVANE, {19}, u"RELATIONPROFAHE", ""},
         {POV_TEV, {3}, u"RELATIONPROFESSEURPREVISIONNEL", "TNetRelationProfesseurPrevisionnel"},
         {POV_AMBERON, {19}, u"RELATIONPROFESSEURPREVISIONNEL", ""}});
}

TEST_F(NetRelationsPersonnelEtManuels, LayoutsHaveTheirWidthsInTheFile) {
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONINSPECTEURDISCIPLINE"),
                                             TypeNetRelationInspecteurDisciplineKORAvant12_0_0()),
              12);
    Reinitialiser();
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONINSPECTEURDISCIPLINE"), TypeNetRelationInspecteurDiscipline()),
        12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONIMANUELRESSOURCE"), TypeNetRelationIManuelRessource()), 13);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPERSONNELRESSOURCE"), TypeNetRelationPersonnelRessource()),
              13);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPROFAHE"), TypeNetRelationProfAHE()), 20);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPROFESSEURPREVISIONNEL"),
                                             TypeNetRelationProfesseurPrevisionnel()),
              12);
}

TEST_F(NetRelationsPersonnelEtManuels, AnAgentOfTheOldestGradesFilesIsTranslatedIntoAnInspector) {
    Convertisseurs().AjouterTranslateurCardinal(QString::fromUtf16(NomTranslateurAgentKorEnInspecteurPedagogique));
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    auto* net = Net<TNetRelationInspecteurDisciplineKORAvant12_0_0>(u"RELATIONINSPECTEURDISCIPLINE");
    ASSERT_NE(net, nullptr);
    TypeNetRelationInspecteurDisciplineKORAvant12_0_0 s;
    s.IdentInspecteur = 44;
    TypeRelationInspecteurDiscipline r;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_EQ(r.NumeroInspecteur, 0u);
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiInspecteurPedagogique - IDENT = 0"),
                                        QStringLiteral("Article inexistant TXiDiscipline - IDENT = 0")}));
}

TEST_F(NetRelationsPersonnelEtManuels, EachRelationAdmitsItsOwnKindsOfResource) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    const uint32_t salle = Salle(QStringLiteral("B12"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));

    // A staff member may have a room.
    auto* personnels = Net<TNetRelationPersonnelRessource>(u"RELATIONPERSONNELRESSOURCE");
    ASSERT_NE(personnels, nullptr);
    TypeNetRelationPersonnelRessource sp;
    sp.IdentPersonnel = Ident<TXiPersonnel>(personnel);
    sp.GenreRessource = TypeGenreRessource::Salle;
    sp.IdentRessource = Ident<TXiSalle>(salle);
    TypeRelationPersonnelRessource rp;
    IPtr<IErreur> e;
    personnels->ConvertirNetEnType(sp, rp, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(rp.NumeroRessource, salle);
    EXPECT_EQ(rp.NumeroPersonnel, personnel);
    // ... but no resource of a kind beyond the five.
    sp.GenreRessource = TypeGenreRessource(5);
    e = nullptr;
    personnels->ConvertirNetEnType(sp, rp, e, GenreConversionCreation);
    EXPECT_EQ(rp.NumeroRessource, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Ressource inexistante")});

    // A textbook is held by groups and classes only.
    auto* manuels = Net<TNetRelationIManuelRessource>(u"RELATIONIMANUELRESSOURCE");
    ASSERT_NE(manuels, nullptr);
    TypeNetRelationIManuelRessource sm;
    sm.GenreRessource = TypeGenreRessource::Salle;
    sm.IdentRessource = Ident<TXiSalle>(salle);
    TypeRelationIManuelRessource rm;
    e = nullptr;
    manuels->ConvertirNetEnType(sm, rm, e, GenreConversionCreation);
    EXPECT_EQ(rm.NumeroRessource, 0u);
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiIManuel - IDENT = 0"),
                                        QStringLiteral("Ressource inexistante")}));
    const uint32_t classe = FArticles.Classe(QStringLiteral("3A"));
    sm.GenreRessource = TypeGenreRessource::Classe;
    sm.IdentRessource = Ident<TXiClasse>(classe);
    manuels->ConvertirNetEnType(sm, rm, e, GenreConversionCreation);
    EXPECT_EQ(rm.NumeroRessource, classe);
    rm.GenreRessource = TypeGenreRessource::Professeur;
    e = nullptr;
    manuels->ConvertirTypeEnNet(rm, sm, e, 0, GenreConversionModification);
    EXPECT_EQ(sm.IdentRessource, 0u);
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("Ressource inexistante")));
}

TEST_F(NetRelationsPersonnelEtManuels, TheTeacherOfExtraHoursIsTranslatedFirst) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetRelationProfAHE>(u"RELATIONPROFAHE");
    ASSERT_NE(net, nullptr);
    TypeNetRelationProfAHE s;
    s.IdentAHE = 8;
    s.IdentProfesseur = 9;
    s.DureeAHE = TypeDuree(0.5);
    TypeRelationProfAHE r;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_EQ(r.DureeAHE, TypeDuree(0.5));
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiProfesseur - IDENT = 9"),
                                        QStringLiteral("Article inexistant TXiAHE - IDENT = 8")}));
}

TEST_F(NetRelationsPersonnelEtManuels, StaffOfFilesBefore21GetEveryClassBack) {
    const QString nom = QString::fromUtf16(NomConvertisseurRelationPersonnelRessourceAvant20);
    Convertisseurs();
    for (const auto& version : {V({21, 0, 0, 0}), V({23})}) {
        Instancier(POV_AMBERON, version);
        EXPECT_FALSE(Convertisseurs().ContainsKey(nom));
    }
    // Also for a file that does not hold the table.
    Instancier(POV_AMBERON, V({19, 0, 0, 0}));
    EXPECT_EQ(Net(u"RELATIONPERSONNELRESSOURCE"), nullptr);
    auto* convertisseur = ConvertisseurNomme<TConvertisseurAjoutRelations>(&Convertisseurs(), nom);
    ASSERT_NE(convertisseur, nullptr);

    auto& classes = FBase.Xi<TXiClasse>();
    const uint32_t a = FArticles.Classe(QStringLiteral("3A"));
    const uint32_t b = FArticles.Classe(QStringLiteral("3B"));
    classes.SetNumeroClasseVide(FArticles.Classe(QString()));
    const uint32_t p1 = FArticles.Personnel(QStringLiteral("Durand"));
    const uint32_t p2 = FArticles.Personnel(QStringLiteral("Petit"));
    auto& relations = FBase.Xi<TXiRelationPersonnelRessource>();
    // One of them already has one of the classes.
    TypeRelationPersonnelRessource existante;
    relations.InitialiserArticle(existante);
    existante.NumeroPersonnel = p1;
    existante.GenreRessource = TypeGenreRessource::Classe;
    existante.NumeroRessource = a;
    relations.Creer(existante);

    IPtr<IErreur> e;
    convertisseur->Traiter(e);
    EXPECT_FALSE(e);
    for (uint32_t p : {p1, p2}) {
        const TCardinalDynArray lues = relations.GetNumerosRessourcesDePersonnel(p, TypeGenreRessource::Classe);
        EXPECT_EQ(std::vector<uint32_t>(lues.begin(), lues.end()),
                  (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}))
            << p;
    }
    EXPECT_EQ(relations.NombreArticles(), 4u);
}

} // namespace
} // namespace vsm
