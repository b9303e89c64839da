// The stored forms of the timetable relations: the layout each file gets and
// the widths, the teacher links of old grades files, the owner of an old
// timetable course, the relaxations and the empty relations built in, the
// father a course relation gives, and the substitute deletions.

#include "model/stored/NetTableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/stored/NetTableAmb_RelationAssouplissementMatiereRessource.h"
#include "model/stored/NetTableAmb_RelationCours.h"
#include "model/stored/NetTableAmb_RelationCoursRessource.h"
#include "model/stored/NetTableAmb_RelationCoursSubstitut.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_PrecisionDroit.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/tables/TableAmb_RelationAssouplissementMatiereRessource.h"
#include "model/tables/TableAmb_RelationCours.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_RelationCoursSubstitut.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsCoursEtAlternances : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    uint32_t NouveauCours(TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
        TypeCours c = TBaseNetEssai::NouveauCours();
        c.Parente = AParente;
        return Cours().Creer(c);
    }
    uint32_t Pere(uint32_t ACours) { return Cours().Contenu(ACours)->NumeroCoursPere; }
};

TEST_F(NetRelationsCoursEtAlternances, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_TEV, {16, 0, 2, 9}, u"RELATIONCOURSRESSOURCE", "TNetRelationCoursRessourceTEVAvant16_0_3"},
        {POV_TEV, {16, 0, 3}, u"RELATIONCOURSRESSOURCE", "TNetRelationCoursRessourceTEVAvant20_0_0"},
        {POV_TEV, {20}, u"RELATIONCOURSRESSOURCE", "TNetRelationCoursRessource"},
        {POV_KORVANE, {8, 9}, u"RELATIONCOURSRESSOURCE", ""},
        {POV_KORVANE, {19}, u"RELATIONCOURSRESSOURCE", "TNetRelationCoursRessourceKORAvant20_0_0"},
        {POV_AMBERON, {20, 0, 0, 0}, u"RELATIONCOURSRESSOURCE", "TNetRelationCoursRessource"},
        {POV_TEV,
         {19},
         u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
         "TNetRelationAssouplissementMatiereRessourceTEVAvantAmberon"},
        {POV_KORVANE, {19}, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", ""},
        {POV_KORVANE, {9, 9}, u"RELATIONCOURSETIQUETTE", ""},
        {POV_KORVANE, {10, 0, 0, 0}, u"RELATIONCOURSETIQUETTE", "TNetRelationCoursEtiquette"},
        {POV_KORVANE, {8, 0, 0}, u"RELATIONCOURSSUBSTITUT", ""},
        {POV_KORVANE, {8, 0, 1, 0}, u"RELATIONCOURSSUBSTITUT", "TNetRelationCoursSubstitut"},
        {POV_NONASSIGNE, {}, u"RELATIONCOURS", "TNetRelationCours"},
        {POV_KORVANE,
         {1},
         u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
         "TNetRelationAlternancePeriodeCalendrierCalendrier"},
        {POV_AMBERON, {19}, u"RELATIONABSENCERESSOURCEPROF", ""},
        {POV_TEV, {19}, u"RELATIONABSENCERESSOURCEPROF", "TNetRelationAbsenceRessourceProf"},
        {POV_KORVANE, {19}, u"RELATIONCOURSSERVICEGEP", ""},
        {POV_TEV, {3}, u"RELATIONCOURSSERVICEGEP", "TNetRelationCoursServiceGEP"},
    });
    Instancier(POV_TEV, V({16}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONCOURSRESSOURCE"), TypeNetRelationCoursRessourceTEVAvant16_0_3()),
        68);
    Reinitialiser();
    Instancier(POV_TEV, V({17}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONCOURSRESSOURCE"), TypeNetRelationCoursRessourceTEVAvant20_0_0()),
        72);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE"),
                                             TypeNetRelationAssouplissementMatiereRessourceTEVAvantAmberon()),
              14);
    Reinitialiser();
    Instancier(POV_KORVANE, V({19}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONCOURSRESSOURCE"), TypeNetRelationCoursRessourceKORAvant20_0_0()),
        12);
    Reinitialiser();
    Instancier(POV_AMBERON, V({23}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"),
                                             TypeNetRelationAlternancePeriodeCalendrierCalendrier()),
              17);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE"),
                                             TypeNetRelationAssouplissementMatiereRessource()),
              15);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONCOURSSUBSTITUT"), TypeNetRelationCoursSubstitut()), 20);
}

TEST_F(NetRelationsCoursEtAlternances, AnOldGradesTeacherLinkBecomesATeacherResource) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetRelationCoursRessourceKORAvant20_0_0>(u"RELATIONCOURSRESSOURCE");
    ASSERT_NE(net, nullptr);
    const uint32_t cours = NouveauCours();
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    TypeNetRelationCoursRessourceKORAvant20_0_0 s;
    s.Ident = 3;
    s.IdentCours = Ident<TXiCours>(cours);
    s.IdentProfesseur = Ident<TXiProfesseur>(professeur);
    TypeRelationCoursRessource d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(d.GenreRessource, TypeGenreRessource::Professeur);
    EXPECT_EQ(d.NumeroRessource, professeur);
    EXPECT_EQ(d.NumeroCours, cours);
    EXPECT_TRUE(d.NomGroupe.isEmpty());
    EXPECT_EQ(d.NumeroMatiere, 0u);
    EXPECT_FALSE(d.RessourceObligatoire);
}

TEST_F(NetRelationsCoursEtAlternances, AResourceOfAnUnknownKindIsAnError) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetRelationCoursRessource>(u"RELATIONCOURSRESSOURCE");
    ASSERT_NE(net, nullptr);
    TypeNetRelationCoursRessource s;
    s.GenreRessource = TypeGenreRessource(5);
    s.IdentRessource = 12;
    TypeRelationCoursRessource d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroRessource, 0u);
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("Relation cours ressource: genre invalide")));
}

TEST_F(NetRelationsCoursEtAlternances, TheOwnerOfAnOldTimetableCourseMayDeleteIt) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetRelationCoursRessourceTEVAvant20_0_0>(u"RELATIONCOURSRESSOURCE");
    ASSERT_NE(net, nullptr);
    const uint32_t cours = NouveauCours();
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    auto& droits = FBase.Xi<TXiPrecisionDroit>();
    // No owner, an owner that is no teacher, then the owner twice (two
    // resources of the course): one right.
    for (uint32_t proprietaire : {0u, 999u, Ident<TXiProfesseur>(professeur), Ident<TXiProfesseur>(professeur)}) {
        TypeNetRelationCoursRessourceTEVAvant20_0_0 s;
        s.IdentCours = Ident<TXiCours>(cours);
        s.IdentRessource = Ident<TXiProfesseur>(professeur);
        s.GenreRessource = TypeGenreRessource::Professeur;
        s.NomGroupe = QStringLiteral("Groupe A");
        s.IdentProfesseurProprietaire = proprietaire;
        TypeRelationCoursRessource d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NomGroupe, QStringLiteral("Groupe A"));
        EXPECT_EQ(droits.NombreArticles(), proprietaire == 0 || proprietaire == 999 ? 0u : 1u) << proprietaire;
    }
    const TCardinalDynArray surCours = droits.GetNumerosSurCours(cours);
    ASSERT_EQ(surCours.Length(), 1);
    const TypePrecisionDroit* droit = droits.Contenu(surCours[0]);
    EXPECT_EQ(droit->Genre, GPD_SuppressionCours);
    EXPECT_EQ(droit->Pour.Genre, GPDP_Professeur);
    EXPECT_EQ(droit->Pour.NumeroPour, professeur);
}

TEST_F(NetRelationsCoursEtAlternances, AnOldEmptyRelaxationIsKnownByItsShape) {
    Instancier(POV_TEV, V({19}));
    auto* net =
        Net<TNetRelationAssouplissementMatiereRessourceTEVAvantAmberon>(u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
    ASSERT_NE(net, nullptr);
    auto& relations = FBase.Xi<TXiRelationAssouplissementMatiereRessource>();
    // The default class and subject as their own managers leave them (a
    // class needs the principal establishment).
    const uint32_t autreClasse = FArticles.Classe(QStringLiteral("6A"));
    FBase.CreerArticlesInitiaux(FBase.Xi<TXiClasse>().ClasseTable(), false);
    FBase.CreerArticlesInitiaux(FBase.Xi<TXiMatiere>().ClasseTable(), false);
    const uint32_t classeVide = FBase.Xi<TXiClasse>().NumeroClasseVide();
    const uint32_t matiereVide = FBase.Xi<TXiMatiere>().GetNumeroMatiereParDefaut();
    ASSERT_NE(classeVide, 0u);
    ASSERT_NE(matiereVide, 0u);
    struct Cas {
        TypeDiagnosticEDT Diagnostic;
        uint32_t Classe;
        TypeOrigineCreationRelationAssouplissementMatiereRessource Origine;
    };
    for (const Cas& c : {Cas{TypeDiagnosticEDT::DiagAucun, classeVide, OCRAMR_Vide},
                         Cas{TypeDiagnosticEDT::DiagAucun, autreClasse, OCRAMR_Utilisateur},
                         Cas{TypeDiagnosticEDT(1), classeVide, OCRAMR_Utilisateur}}) {
        TypeNetRelationAssouplissementMatiereRessourceTEVAvantAmberon s;
        s.Diagnostic = c.Diagnostic;
        s.GenreRessource = TypeGenreRessource::Classe;
        s.IdentRessource = Ident<TXiClasse>(c.Classe);
        s.IdentMatiere = Ident<TXiMatiere>(matiereVide);
        TypeRelationAssouplissementMatiereRessource d;
        relations.InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(d.OrigineCreation, c.Origine) << int(c.Diagnostic) << " " << c.Classe;
    }
}

TEST_F(NetRelationsCoursEtAlternances, TheEmptyRelationsAreFoundOrMadeOnce) {
    Instancier(POV_AMBERON, V({23}));
    FArticles.Classe(QStringLiteral("6A"));
    FBase.CreerArticlesInitiaux(FBase.Xi<TXiClasse>().ClasseTable(), false);
    FBase.CreerArticlesInitiaux(FBase.Xi<TXiMatiere>().ClasseTable(), false);
    auto& periodes = FBase.Xi<TXiPeriodeCalendrier>();
    if (periodes.NumeroAnneeComplete() == 0) {
        TypePeriodeCalendrier p;
        periodes.InitialiserArticle(p);
        p.Libelle = QStringLiteral("Année complète");
        periodes.SetNumeroAnneeComplete(periodes.Creer(p));
    }
    auto& alternances = FBase.Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    auto& assouplissements = FBase.Xi<TXiRelationAssouplissementMatiereRessource>();

    // Nothing may be made: nothing is.
    FBase.CreerArticlesInitiaux(alternances.ClasseTable(), true);
    FBase.CreerArticlesInitiaux(assouplissements.ClasseTable(), true);
    EXPECT_EQ(alternances.NumeroRelationVide(), 0u);
    EXPECT_EQ(assouplissements.NumeroRelationVide(), 0u);

    for (int fois = 0; fois < 2; ++fois) {
        FBase.CreerArticlesInitiaux(alternances.ClasseTable(), false);
        FBase.CreerArticlesInitiaux(assouplissements.ClasseTable(), false);
    }
    ASSERT_NE(alternances.NumeroRelationVide(), 0u);
    EXPECT_EQ(alternances.GetNumeroRelationParOrigine(OCRAPCC_Vide), alternances.NumeroRelationVide());
    const auto* relation = alternances.Contenu(alternances.NumeroRelationVide());
    EXPECT_EQ(relation->NumeroAlternance, FBase.Xi<TXiAlternance>().GetNumeroParOrigine(OCA_Vide));
    EXPECT_EQ(relation->NumeroPeriodeCalendrier, periodes.NumeroAnneeComplete());
    EXPECT_EQ(relation->NumeroCalendrier, 0u);

    ASSERT_NE(assouplissements.NumeroRelationVide(), 0u);
    EXPECT_EQ(assouplissements.NombreArticles(), 1u);
    const auto* vide = assouplissements.Contenu(assouplissements.NumeroRelationVide());
    EXPECT_EQ(vide->OrigineCreation, OCRAMR_Vide);
    EXPECT_TRUE(assouplissements.EstRelationVide(*vide));
}

TEST_F(NetRelationsCoursEtAlternances, ACourseRelationGivesItsChildCourseItsFather) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetRelationCours>(u"RELATIONCOURS");
    ASSERT_NE(net, nullptr);
    auto& relations = FBase.Xi<TXiRelationCours>();
    const uint32_t ancienPere = NouveauCours(TypeParenteCours::CoursPere);
    const uint32_t pere = NouveauCours(TypeParenteCours::CoursPere);
    const uint32_t fils = NouveauCours(TypeParenteCours::CoursFils);
    // Read earlier with another father, as a file may have it.
    TypeCours c;
    Cours().LireArticle(fils, c);
    c.NumeroCoursPere = ancienPere;
    Cours().Modifier(fils, c);
    IPtr<IPersistanceXi> lien = relations.GetPersistance();
    relations.SetPersistance(nullptr);
    TypeRelationCours r;
    relations.InitialiserArticle(r);
    r.NumeroCoursPere = pere;
    r.NumeroCoursFils = fils;
    const uint32_t relation = relations.Creer(r);
    relations.SetPersistance(lien);
    ASSERT_EQ(Pere(fils), ancienPere);

    IPtr<IErreur> e;
    net->ApresInsertionLecture(nullptr, relation, e, nullptr);
    EXPECT_FALSE(e);
    EXPECT_EQ(Pere(fils), pere);

    // A change made through the stored form does the same; a deletion leaves
    // the child as it was.
    r.NumeroCoursPere = ancienPere;
    relations.Modifier(relation, r);
    EXPECT_EQ(Pere(fils), ancienPere);
    relations.Supprimer(relation);
    EXPECT_EQ(Pere(fils), ancienPere);
}

TEST_F(NetRelationsCoursEtAlternances, ASubstituteDeletionIsWrittenInFullAndReadEmpty) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetRelationCoursSubstitut>(u"RELATIONCOURSSUBSTITUT");
    ASSERT_NE(net, nullptr);
    TypeRelationCoursSubstitut r;
    FBase.Xi<TXiRelationCoursSubstitut>().InitialiserArticle(r);
    r.Ident = 4;
    r.NumeroCoursNormal = NouveauCours();
    r.NumeroCoursSubstitut = NouveauCours();
    r.Domaine.AjouterIntervalle(3, 9);
    TypeNetRelationCoursSubstitut s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(r, s, e, 0, GenreConversionSuppression);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.Ident, 4u);
    EXPECT_EQ(s.IdentCoursNormal, Ident<TXiCours>(r.NumeroCoursNormal));
    EXPECT_EQ(s.Domaine, r.Domaine);

    TypeRelationCoursSubstitut lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionSuppression);
    EXPECT_EQ(lu.Ident, 0u);
    EXPECT_EQ(lu.NumeroCoursNormal, 0u);
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroCoursSubstitut, r.NumeroCoursSubstitut);
    EXPECT_EQ(lu.Domaine, r.Domaine);
}

} // namespace
} // namespace vsm
