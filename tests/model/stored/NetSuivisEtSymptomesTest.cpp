// The stored forms of the follow-up entries of absences and lateness and of
// the infirmary's symptoms: the layouts of each file, the kind of an entry
// and the table of its element, the symptoms of older files known by their
// label, and the seven built-in symptoms.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_SuiviAbsenceRetard.h"
#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_Retard.h"
#include "model/tables/TableAmb_SuiviAbsenceRetard.h"
#include "model/tables/TableAmb_SymptomeMedical.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetSuivisEtSymptomes : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiSymptomeMedical& Symptomes() { return FBase.Xi<TXiSymptomeMedical>(); }
    uint32_t Retard() {
        TypeRetard r;
        FBase.Xi<TXiRetard>().InitialiserArticle(r);
        r.NumeroEleve = FArticles.Eleve(QStringLiteral("Martin"));
        r.Place = 12;
        return FBase.Xi<TXiRetard>().Creer(r);
    }
    void Declarer(bool ASansCreation) {
        IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxSymptomeMedical>(&FBase));
        g->DeclarerArticlesParDefaut(ASansCreation);
    }
};

TEST_F(NetSuivisEtSymptomes, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_KORVANE, {11}, u"SUIVIABSENCERETARD", "TNetSuiviAbsenceRetardKORAvant12_0_0"},
        {POV_KORVANE, {15}, u"SUIVIABSENCERETARD", "TNetSuiviAbsenceRetardKORAvantAmberon"},
        {POV_KORVANE, {20}, u"SUIVIABSENCERETARD", "TNetSuiviAbsenceRetard"},
        {POV_TEV, {19}, u"SUIVIABSENCERETARD", ""},
        {POV_SN, {3}, u"SUIVIABSENCERETARD", "TNetSuiviAbsenceRetard"},
        {POV_KORVANE, {19}, u"SYMPTOMEMEDICAL", "TNetSymptomeMedicalKORAvantAmberon"},
        {POV_AMBERON, {19}, u"SYMPTOMEMEDICAL", ""},
        {POV_AMBERON, {20, 0, 0, 0}, u"SYMPTOMEMEDICAL", "TNetSymptomeMedical"},
    });
    Instancier(POV_KORVANE, V({19}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SYMPTOMEMEDICAL"), TypeNetSymptomeMedicalKORAvantAmberon()), 86);
}

TEST_F(NetSuivisEtSymptomes, TheKindOfAnOldEntryIsRenumbered) {
    struct Cas {
        uint16_t Ancien;
        TypeGenreAbsenceRetard Genre;
    };
    for (const Cas& c : {Cas{0, GAR_Absence}, Cas{1, GAR_Retard}, Cas{2, GAR_Absence}, Cas{3, GAR_AbsenceRepas},
                         Cas{4, GAR_AbsenceInternat}, Cas{0x0101, GAR_Retard}, Cas{9, GAR_Absence}})
        EXPECT_EQ(GenreAbsenceRetardDeGenreSuivi(c.Ancien), c.Genre) << c.Ancien;

    // Old kind 2 is an absence, looked up among the absences.
    Instancier(POV_KORVANE, V({15}));
    auto* net = Net<TNetSuiviAbsenceRetardKORAvantAmberon>(u"SUIVIABSENCERETARD");
    ASSERT_NE(net, nullptr);
    const uint32_t retard = Retard();
    TypeNetSuiviAbsenceRetardKORAvantAmberon s;
    s.Ident = 3;
    s.GenreSuivi = 2;
    s.IdentRessource = Ident<TXiRetard>(retard);
    TypeSuiviAbsenceRetard d;
    FBase.Xi<TXiSuiviAbsenceRetard>().InitialiserArticle(d);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.GenreAbsenceRetard, GAR_Absence);
    EXPECT_EQ(d.NumeroElement, 0u);
    EXPECT_TRUE(Messages(e).join(QLatin1Char('|')).contains(QStringLiteral("TXiAbsenceEleve")))
        << Messages(e).join(QLatin1Char('|')).toStdString();
    s.GenreSuivi = 1;
    e = nullptr;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.NumeroElement, retard);
}

TEST_F(NetSuivisEtSymptomes, AnEntryIsStoredWithItsElementAndExchanges) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetSuiviAbsenceRetard>(u"SUIVIABSENCERETARD");
    ASSERT_NE(net, nullptr);
    TypeSuiviAbsenceRetard d;
    FBase.Xi<TXiSuiviAbsenceRetard>().InitialiserArticle(d);
    d.GenreAbsenceRetard = GAR_Retard;
    d.NumeroElement = Retard();
    d.Envoi.Date = 41000.5;
    d.Envoi.Interlocuteur = QStringLiteral("La mère");
    d.Commentaire = QStringLiteral("Appel");
    TypeNetSuiviAbsenceRetard s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.GenreAbsenceRetard, 1u);
    EXPECT_EQ(s.IdentRessource, Ident<TXiRetard>(d.NumeroElement));
    EXPECT_TRUE(s.NomModeleCourrier.isEmpty());
    EXPECT_TRUE(s.NomFichier.isEmpty());
    TypeSuiviAbsenceRetard r;
    FBase.Xi<TXiSuiviAbsenceRetard>().InitialiserArticle(r);
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(r.NumeroElement, d.NumeroElement);
    EXPECT_EQ(r.Envoi.Date, 41000.5);
    EXPECT_EQ(r.Envoi.Interlocuteur, QStringLiteral("La mère"));
    EXPECT_EQ(r.Commentaire, QStringLiteral("Appel"));
    // A kind beyond the known ones names nothing, without error.
    s.GenreAbsenceRetard = 5;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(r.NumeroElement, 0u);
}

TEST_F(NetSuivisEtSymptomes, OldSymptomsAreKnownByTheirLabel) {
    Instancier(POV_KORVANE, V({15}));
    auto* net = Net<TNetSymptomeMedicalKORAvantAmberon>(u"SYMPTOMEMEDICAL");
    ASSERT_NE(net, nullptr);
    for (const auto& [libelle, origine] :
         {std::pair{u"FIÈVRE", OCSM_Pre_Fievre}, std::pair{u"Maux de tête", OCSM_Pre_MauxDeTete},
          std::pair{u"Toux", OCSM_Utilisateur}}) {
        TypeNetSymptomeMedicalKORAvantAmberon s;
        s.Ident = 2;
        s.Libelle = QString::fromUtf16(libelle);
        TypeSymptomeMedical d;
        Symptomes().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.OrigineCreation, origine) << QString::fromUtf16(libelle).toStdString();
    }
}

TEST_F(NetSuivisEtSymptomes, BuiltInSymptomsAreOnlyLookedForWhenCreationIsAllowed) {
    TypeSymptomeMedical s;
    Symptomes().InitialiserArticle(s);
    s.Libelle = QStringLiteral("Fièvre");
    const uint32_t fievre = Symptomes().Creer(s);
    Declarer(true);
    EXPECT_EQ(Symptomes().NombreArticles(), 1u);
    EXPECT_EQ(Symptomes().Contenu(fievre)->OrigineCreation, OCSM_Utilisateur);
    Declarer(false);
    EXPECT_EQ(Symptomes().NombreArticles(), 7u);
    EXPECT_EQ(Symptomes().Contenu(fievre)->OrigineCreation, OCSM_Pre_Fievre);
    EXPECT_EQ(Symptomes().GetNumeroParOrigine(OCSM_Pre_Fievre), fievre);
    ASSERT_NE(Symptomes().GetNumeroParOrigine(OCSM_Pre_MembreCasse), 0u);
    EXPECT_EQ(Symptomes().Contenu(Symptomes().GetNumeroParOrigine(OCSM_Pre_MembreCasse))->Libelle,
              QStringLiteral("Membre cassé"));
    Declarer(false);
    EXPECT_EQ(Symptomes().NombreArticles(), 7u);
}

} // namespace
} // namespace vsm
