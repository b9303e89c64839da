// The stored forms of the postponements of punishments, of lateness and of
// sanctions: the layouts of each file and their widths, the sending flags of
// old lateness, the duration of old sanctions, the person who asked for a
// sanction, and the sanctions of students gone to the history.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_RetardEtSanction.h"
#include "model/tables/TableAmb_NatureSanction.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Retard.h"
#include "model/tables/TableAmb_Sanction.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRetardsEtSanctions : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiSanction& Sanctions() { return FBase.Xi<TXiSanction>(); }
    uint32_t Objet() {
        TypeObjetDossier o;
        FBase.Xi<TXiObjetDossier>().InitialiserArticle(o);
        o.Libelle = QStringLiteral("Insulte");
        return FBase.Xi<TXiObjetDossier>().Creer(o);
    }
    uint32_t Nature() {
        TypeNatureSanction n;
        FBase.Xi<TXiNatureSanction>().InitialiserArticle(n);
        n.Libelle = QStringLiteral("Avertissement");
        return FBase.Xi<TXiNatureSanction>().Creer(n);
    }
};

TEST_F(NetRetardsEtSanctions, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_KORVANE, {11}, u"REPORTPUNITION", ""},
        {POV_KORVANE, {12, 0, 0, 0}, u"REPORTPUNITION", "TNetReportPunition"},
        {POV_TEV, {19}, u"REPORTPUNITION", ""},
        {POV_KORVANE, {19}, u"RETARD", "TNetRetardKORAvantAmberon"},
        {POV_KORVANE, {21}, u"RETARD", "TNetRetardAmbAvant22_0_0"},
        {POV_AMBERON, {22}, u"RETARD", "TNetRetardAmbAvant23_0_0"},
        {POV_AMBERON, {19}, u"RETARD", ""},
        {POV_AMBERON, {23}, u"RETARD", "TNetRetard"},
        {POV_KORVANE, {11}, u"SANCTION", "TNetSanctionKORAvant12_0_0"},
        {POV_KORVANE, {15}, u"SANCTION", "TNetSanctionKORAvantAmberon"},
        {POV_AMBERON, {21, 0, 0, 0}, u"SANCTION", "TNetSanctionAmberonAvant22_0_0"},
        {POV_TEV, {22}, u"SANCTION", "TNetSanctionAmbAvant23_0_0"},
        {POV_KORVANE, {23}, u"SANCTION", "TNetSanction"},
    });
}

TEST_F(NetRetardsEtSanctions, TheFixedLayoutsTakeTheirWidthInTheFile) {
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SANCTION"), TypeNetSanctionKORAvant12_0_0()), 576);
    Instancier(POV_KORVANE, V({15}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SANCTION"), TypeNetSanctionKORAvantAmberon()), 572);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RETARD"), TypeNetRetardKORAvantAmberon()), 66);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"REPORTPUNITION"), TypeNetReportPunition()), 29);
    Instancier(POV_KORVANE, V({21}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RETARD"), TypeNetRetardAmbAvant22_0_0()), 48);
}

TEST_F(NetRetardsEtSanctions, OldLatenessTakesItsSendingFlagsFromTheSelectionFlags) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetRetardKORAvantAmberon>(u"RETARD");
    ASSERT_NE(net, nullptr);
    TypeNetRetardKORAvantAmberon s;
    s.Ident = 8;
    s.IdentEleve = Ident<TXiEleve>(FArticles.Eleve(QStringLiteral("Martin")));
    s.Selectionne = true;
    s.SMSSelectionne = false;
    s.SelectionneEntreprise = true;
    s.NumeroRNE = QStringLiteral("0123456A");
    s.Duree = 15;
    TypeRetard d;
    FBase.Xi<TXiRetard>().InitialiserArticle(d);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_TRUE(d.EnvoyerLettre);
    EXPECT_FALSE(d.EnvoyerSMS);
    EXPECT_TRUE(d.EnvoyerLettreEntreprise);
    EXPECT_EQ(d.Duree, 15u);
    // A deletion converts nothing.
    TypeRetard vide;
    FBase.Xi<TXiRetard>().InitialiserArticle(vide);
    TypeRetard r = vide;
    net->ConvertirNetEnType(s, r, e, GenreConversionSuppression);
    EXPECT_EQ(r.Ident, vide.Ident);
    EXPECT_EQ(r.EnvoyerLettre, vide.EnvoyerLettre);
}

TEST_F(NetRetardsEtSanctions, AnOldSanctionsDurationBecomesDays) {
    struct Cas {
        float Duree;
        uint8_t Genre;
        float Jours;
    };
    for (const Cas& c : {Cas{3, 0, 3}, Cas{2, 1, 14}, Cas{1.5f, 2, 45}, Cas{4, 3, 0}})
        EXPECT_EQ(NombreDeJoursSanctionAncienne(c.Duree, c.Genre), c.Jours) << int(c.Genre);

    Instancier(POV_AMBERON, V({21, 0, 0, 0}));
    auto* net = Net<TNetSanctionAmberonAvant22_0_0>(u"SANCTION");
    ASSERT_NE(net, nullptr);
    TypeNetSanctionAmberonAvant22_0_0 s;
    s.Ident = 4;
    s.DateDemande = 41000;
    s.IdentObjetDossier = Ident<TXiObjetDossier>(Objet());
    s.IdentNatureSanction = Ident<TXiNatureSanction>(Nature());
    s.IdentEleve = Ident<TXiEleve>(FArticles.Eleve(QStringLiteral("Martin")));
    s.Duree = 2;
    s.GenreDuree = 1;
    TypeSanction d;
    Sanctions().InitialiserArticle(d);
    d.GenreIndividu = tGI_Professeur;
    d.NumeroIndividu = 3;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(d.NombreDeJours, 14.0f);
    EXPECT_EQ(d.DateEffective, 41000);
    EXPECT_EQ(d.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(d.NumeroIndividu, 0u);
}

TEST_F(NetRetardsEtSanctions, TheRequesterIsFoundInTheTableOfTheirKind) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetSanction>(u"SANCTION");
    ASSERT_NE(net, nullptr);
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));
    TypeNetSanction s;
    s.Ident = 5;
    s.IdentObjetDossier = Ident<TXiObjetDossier>(Objet());
    s.IdentNatureSanction = Ident<TXiNatureSanction>(Nature());
    s.IdentEleve = Ident<TXiEleve>(FArticles.Eleve(QStringLiteral("Martin")));
    struct Cas {
        TypeGenreIndividu Genre;
        uint32_t Ident, Numero;
        bool Erreur;
    };
    const Cas cas[] = {{tGI_Administratif, 9, 0, false},
                       {tGI_Personnel, Ident<TXiPersonnel>(personnel), personnel, false},
                       {tGI_Personnel, 0, 0, true},
                       {tGI_Inspecteur, 9, 0, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        s.GenreIndividu = c.Genre;
        s.IdentIndividu = c.Ident;
        TypeSanction d;
        Sanctions().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroIndividu, c.Numero);
        EXPECT_EQ(bool(e), c.Erreur);
        if (c.Genre == tGI_Inspecteur) {
            EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Individu inexistant")});
        }
        TypeNetSanction r;
        net->ConvertirTypeEnNet(d, r, e, 0, GenreConversionModification);
        EXPECT_EQ(r.IdentIndividu, c.Numero ? c.Ident : 0u);
    }
}

TEST_F(NetRetardsEtSanctions, ASanctionOfAStudentGoneToTheHistoryIsSetAside) {
    Convertisseurs();
    auto* historiques = Creer<TConvertisseurEleveHistorique>();
    Convertisseurs().AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                                          IPtr<IInterface>(static_cast<ITranslateurCardinal*>(historiques)));
    historiques->Ajouter(300, 500, true);
    Instancier(POV_KORVANE, V({15, 0, 0, 0}));
    auto* net = Net<TNetSanctionKORAvantAmberon>(u"SANCTION");
    ASSERT_NE(net, nullptr);
    TypeNetSanctionKORAvantAmberon s;
    s.Ident = 44;
    s.IdentEleve = 300;
    s.IdentObjetDossier = Ident<TXiObjetDossier>(Objet());
    s.IdentNatureSanction = 777; // no such nature either
    TypeSanction d;
    Sanctions().InitialiserArticle(d);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    ASSERT_TRUE(e);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e));
    EXPECT_TRUE(historiques->SanctionEcartee(44));

    // A student who simply does not exist: read without student, no error at all.
    s.Ident = 45;
    s.IdentEleve = 301;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.NumeroEleve, 0u);
    EXPECT_FALSE(historiques->SanctionEcartee(45));
}

} // namespace
} // namespace vsm
