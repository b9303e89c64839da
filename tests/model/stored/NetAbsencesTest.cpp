// The stored forms of the absences: the layout of each version, the older
// grades files' selections and settling, and the resources of an absence
// found in the table of their kind.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Absence.h"
#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_AbsenceRepas.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_MotifRetard.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vsm {
namespace {

using essai::V;

class NetAbsences : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetAbsences() {
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
        auto& sites = FBase.Xi<TXiSite>();
        TypeSite site;
        sites.InitialiserArticle(site);
        site.Nom = QStringLiteral("Principal");
        site.OrigineCreation = OCS_Pre_Principal;
        sites.SetNumeroSitePrincipal(sites.Creer(site));
        TypeSalle s;
        FBase.Xi<TXiSalle>().InitialiserArticle(s);
        s.Nom = QStringLiteral("B12");
        FSalle = FBase.Xi<TXiSalle>().Creer(s);
        auto& motifs = FBase.Xi<TXiMotifAbsenceRessource>();
        TypeMotifAbsenceRessource m;
        motifs.InitialiserArticle(m);
        m.Libelle = QStringLiteral("Autres");
        m.OrigineCreation = OCMAR_Pre_Autres;
        FAutres = motifs.Creer(m);
        motifs.SetMotifStandard(OCMAR_Pre_Autres, FAutres);
        m.Libelle = QStringLiteral("Maladie");
        m.OrigineCreation = OCMAR_Utilisateur;
        FMaladie = motifs.Creer(m);
    }



    uint32_t FEleve = 0, FProfesseur = 0, FSalle = 0, FAutres = 0, FMaladie = 0;
};

TEST_F(NetAbsences, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Eleve;
        const char* Ressource;
    };
    const Cas cas[] = {
        {POV_KORVANE, {19}, "TNetAbsenceEleveKORAvantAmberon", "TNetAbsenceRessourceKorAvantAmberon"},
        {POV_KORVANE, {21}, "TNetAbsenceEleveAmbAvant22_0_0", "TNetAbsenceRessource"},
        {POV_AMBERON, {21}, "TNetAbsenceEleveAmbAvant23_0_0", "TNetAbsenceRessource"},
        {POV_KORVANE, {22, 5}, "TNetAbsenceEleveAmbAvant23_0_0", "TNetAbsenceRessource"},
        {POV_AMBERON, {23}, "TNetAbsenceEleve", "TNetAbsenceRessource"},
    };
    for (const Cas& c : cas) {
        const TDescriptionNetTable& e = TInstanciateurAbsenceEleve::Description();
        const TRegleDispositionNet* r = RegleDispositionNet(e, c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : e.NomCourante, c.Eleve);
        const TDescriptionNetTable& a = TInstanciateurAbsenceRessource::Description();
        r = RegleDispositionNet(a, c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : a.NomCourante, c.Ressource);
    }
    EXPECT_TRUE(VersionMinimaleNet(TInstanciateurAbsenceRessource::Description(), POV_TEV).empty());
    EXPECT_EQ(VersionMinimaleNet(TInstanciateurAbsenceRepas::Description(), POV_TEV),
              (std::vector<uint8_t>{20, 0, 0, 0}));
}

TEST_F(NetAbsences, OlderGradesFilesSelectedTheLettersAndSettledForTheAdviser) {
    struct Cas {
        std::vector<uint8_t> Version;
        bool Reglee, Lettre, Sms;
    };
    for (const Cas& c : {Cas{{19}, true, true, false}, Cas{{19}, false, false, true}}) {
        Instancier(POV_KORVANE, V(c.Version));
        auto* net = Net<TNetAbsenceEleveKORAvantAmberon>(u"ABSENCEELEVE");
        ASSERT_NE(net, nullptr);
        TypeNetAbsenceEleveKORAvantAmberon s;
        s.IdentEleve = Ident<TXiEleve>(FEleve);
        s.DemiJourneesBulletin = 3;
        s.Reglee = c.Reglee;
        s.Selectionnee = c.Lettre;
        s.SMSSelectionne = c.Sms;
        s.SelectionneeEntreprise = true;
        s.NumeroRNE = QStringLiteral("0751234A");
        TypeAbsenceEleve a;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &a, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(a.NumeroEleve, FEleve);
        EXPECT_EQ(a.DemiJourneesBulletin, 3);
        EXPECT_EQ(a.VuVieScolaire, c.Reglee);
        EXPECT_EQ(a.EnvoyerLettre, c.Lettre);
        EXPECT_EQ(a.EnvoyerSMS, c.Sms);
        EXPECT_TRUE(a.EnvoyerLettreEntreprise);
        EXPECT_EQ(a.StatutSignalement, AucunSignalement);
    }

    Instancier(POV_KORVANE, V({21}));
    auto* net = Net<TNetAbsenceEleveAmbAvant22_0_0>(u"ABSENCEELEVE");
    ASSERT_NE(net, nullptr);
    TypeNetAbsenceEleveAmbAvant22_0_0 s;
    s.IdentEleve = Ident<TXiEleve>(FEleve);
    s.Reglee = true;
    s.DemiJourneesBulletin = -1;
    TypeAbsenceEleve a;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &a, e, false);
    EXPECT_FALSE(e);
    EXPECT_TRUE(a.VuVieScolaire);
    EXPECT_EQ(a.DemiJourneesBulletin, -1);
    EXPECT_EQ(a.NumeroMotifParent, 0u);
}

TEST_F(NetAbsences, AResourceIsFoundInTheTableOfItsKind) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetAbsenceRessource>(u"ABSENCERESSOURCE");
    ASSERT_NE(net, nullptr);

    TypeAbsenceRessource a;
    a.NumeroMotif = FMaladie;
    a.GenreRessource = TypeGenreRessource::Salle;
    a.NumeroRessource = FSalle;
    a.MemoAbsence = QStringLiteral("Travaux");
    TypeNetAbsenceRessource s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentRessource, Ident<TXiSalle>(FSalle));
    TypeAbsenceRessource lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroRessource, FSalle);
    EXPECT_EQ(lu.MemoAbsence, a.MemoAbsence);

    // A kind beyond the rooms names no table, both ways.
    s.GenreRessource = TypeGenreRessource(5);
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroRessource, 0u);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("Erreur conversion déserialisation ABSENCERESSOURCE (TNetAbsenceRessource)"));
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Ressource inexistante")});
    a.GenreRessource = TypeGenreRessource(5);
    e = nullptr;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentRessource, 0u);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("Erreur conversion sérialisation ABSENCERESSOURCE"));

    // A teacher the base lacks is a missing required reference.
    s.GenreRessource = TypeGenreRessource::Professeur;
    s.IdentRessource = 4242;
    e = nullptr;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiProfesseur - IDENT = 4242")});
}

TEST_F(NetAbsences, ATeacherAbsenceOfAnOlderGradesFileWithoutReasonIsOther) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetAbsenceRessourceKorAvantAmberon>(u"ABSENCERESSOURCE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        uint32_t IdentMotif;
        uint32_t Motif;
    };
    for (const Cas& c : {Cas{0, FAutres}, Cas{Ident<TXiMotifAbsenceRessource>(FMaladie), FMaladie}}) {
        TypeNetAbsenceRessourceKorAvantAmberon s;
        s.PlaceDebut = 10;
        s.PlaceFin = 14;
        s.IdentMotif = c.IdentMotif;
        s.IdentProfesseur = Ident<TXiProfesseur>(FProfesseur);
        TypeAbsenceRessource a;
        a.MemoAbsence = QStringLiteral("ancien");
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &a, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(a.NumeroMotif, c.Motif);
        EXPECT_EQ(a.GenreRessource, TypeGenreRessource::Professeur);
        EXPECT_EQ(a.NumeroRessource, FProfesseur);
        EXPECT_EQ(a.PlaceFin, 14u);
        EXPECT_TRUE(a.MemoAbsence.isEmpty());
    }
}

TEST_F(NetAbsences, AMissedMealDeletionConvertsNothing) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetAbsenceRepas>(u"ABSENCEREPAS");
    ASSERT_NE(net, nullptr);
    TypeAbsenceRepas a;
    a.NumeroEleve = FEleve;
    a.DateRepas = 46000;
    a.GenreAbsenceRepas[RepasSoir] = 0b101;
    TypeNetAbsenceRepas s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.GenreAbsenceRepas[RepasSoir], 0b101);
    TypeAbsenceRepas lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroEleve, FEleve);
    EXPECT_EQ(lu.GenreAbsenceRepas[RepasSoir], 0b101);

    TypeNetAbsenceRepas vide;
    net->ConvertirTypeEnNet(a, vide, e, 0, GenreConversionSuppression);
    EXPECT_EQ(vide.IdentEleve, 0u);
    TypeAbsenceRepas intact;
    net->ConvertirNetEnType(s, intact, e, GenreConversionSuppression);
    EXPECT_EQ(intact.NumeroEleve, 0u);
}

// Absences and latenesses imported in the ministry format.
TEST_F(NetAbsences, ImportedAbsencesAndLatenesses) {
    Instancier(POV_KORVANE, V({11}));
    auto* ancien = Net<TNetAbsenceFormatGEPKORAvant12_0_0>(u"ABSENCEFORMATGEP");
    ASSERT_NE(ancien, nullptr);
    TypeNetAbsenceFormatGEPKORAvant12_0_0 s;
    s.IdentEleve = Ident<TXiEleve>(FEleve);
    s.Genre = T_Retard;
    const uint8_t octets[4] = {3, 0, 0, 0};
    std::memcpy(&s.DjAjustees, octets, 4);
    TypeAbsenceFormatGEP a;
    IPtr<IErreur> e;
    ancien->ConvertirDepuisStockage(&s, &a, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(a.NbRetards, 3u);
    EXPECT_EQ(a.DjAjustees, 0.0f);
    s.Genre = T_Absence;
    s.DjAjustees = 1.5f;
    ancien->ConvertirDepuisStockage(&s, &a, e, false);
    EXPECT_EQ(a.DjAjustees, 1.5f);
    EXPECT_EQ(a.NbRetards, 0u);

    // The reason is looked up in the table of its kind.
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetAbsenceFormatGEP>(u"ABSENCEFORMATGEP");
    ASSERT_NE(net, nullptr);
    TypeMotifRetard m;
    FBase.Xi<TXiMotifRetard>().InitialiserArticle(m);
    m.Libelle = QStringLiteral("Transport");
    const uint32_t transport = FBase.Xi<TXiMotifRetard>().Creer(m);
    TypeAbsenceFormatGEP retard;
    retard.Genre = T_Retard;
    retard.NumeroMotif = transport;
    retard.NbRetards = 2;
    TypeNetAbsenceFormatGEP stocke;
    e = nullptr;
    // Without student: written without one, read as a missing student.
    net->ConvertirTypeEnNet(retard, stocke, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(stocke.IdentEleve, 0u);
    EXPECT_EQ(stocke.IdentMotif, Ident<TXiMotifRetard>(transport));
    TypeAbsenceFormatGEP lu;
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEleve - IDENT = 0")});
    EXPECT_EQ(lu.NumeroMotif, transport);
    EXPECT_EQ(lu.NbRetards, 2u);
}

} // namespace
} // namespace vsm
