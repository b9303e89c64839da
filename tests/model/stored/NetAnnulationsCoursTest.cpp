// The stored form of course cancellations: which layout each file takes, the
// absence stored only with a cancellation by absence, and the causes of older
// timetable and grades files.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetAnnulationsCours : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetAnnulationsCours() {
        FCours = Cours().Creer(NouveauCours());
        auto& sites = FBase.Xi<TXiSite>();
        TypeSite site;
        sites.InitialiserArticle(site);
        site.Nom = QStringLiteral("Principal");
        site.OrigineCreation = OCS_Pre_Principal;
        sites.SetNumeroSitePrincipal(sites.Creer(site));
        auto& motifs = FBase.Xi<TXiMotifAbsenceRessource>();
        TypeMotifAbsenceRessource m;
        motifs.InitialiserArticle(m);
        m.Libelle = QStringLiteral("Maladie");
        TypeSalle s;
        FBase.Xi<TXiSalle>().InitialiserArticle(s);
        s.Nom = QStringLiteral("B12");
        TypeAbsenceRessource a;
        FBase.Xi<TXiAbsenceRessource>().InitialiserArticle(a);
        a.NumeroMotif = motifs.Creer(m);
        a.GenreRessource = TypeGenreRessource::Salle;
        a.NumeroRessource = FBase.Xi<TXiSalle>().Creer(s);
        FAbsence = FBase.Xi<TXiAbsenceRessource>().Creer(a);
        FDomaine = DomaineIntervalle(10, 12);
    }

    uint32_t FCours = 0, FAbsence = 0;
    TypeDomaine FDomaine;
};

TEST_F(NetAnnulationsCours, TheLayoutOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Classe; // "" when the file holds no cancellation
    };
    const Cas cas[] = {{POV_KORVANE, {8, 0, 0}, ""},
                       {POV_KORVANE, {8, 0, 1, 0}, "TNetAnnulationCoursKORAvantAmberon"},
                       {POV_KORVANE, {19}, "TNetAnnulationCoursKORAvantAmberon"},
                       {POV_KORVANE, {20}, "TNetAnnulationCours"},
                       {POV_TEV, {19}, "TNetAnnulationCoursTEVAvantAmberon"},
                       {POV_TEV, {20}, "TNetAnnulationCours"},
                       {POV_AMBERON, {19}, ""},
                       {POV_AMBERON, {20, 0, 0, 0}, "TNetAnnulationCours"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Produit) << " " << int(c.Version[0]));
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(u"ANNULATIONCOURS");
        const std::string classe =
            dynamic_cast<TNetAnnulationCoursKORAvantAmberon*>(net)   ? "TNetAnnulationCoursKORAvantAmberon"
            : dynamic_cast<TNetAnnulationCoursTEVAvantAmberon*>(net) ? "TNetAnnulationCoursTEVAvantAmberon"
            : dynamic_cast<TNetAnnulationCours*>(net)                ? "TNetAnnulationCours"
            : net                                                    ? "?"
                                                                     : "";
        EXPECT_EQ(classe, c.Classe);
    }
}

TEST_F(NetAnnulationsCours, TheAbsenceTravelsOnlyWithACancellationByAbsence) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetAnnulationCours>(u"ANNULATIONCOURS");
    ASSERT_NE(net, nullptr);
    const uint32_t absence = Ident<TXiAbsenceRessource>(FAbsence);
    struct Cas {
        TypeCauseAnnulationCours Cause;
        uint32_t IdentEcrit; // what the stored record holds
        uint32_t NumeroRelu; // what reading back gives
    };
    const Cas cas[] = {{cacAbsence, absence, FAbsence},
                       {cacManuelle, 0, 0},
                       {cacPourFairePlace, 0, 0},
                       {cacTemporaire, 0, 0},
                       {cacSubstitut, 0, 0},
                       {cacSessionConseil, 0, 0},
                       {cacConseilDeClasse, 0, 0},
                       {cacJourFerie, 0, 0},
                       {cacKorvane, 0, 0},
                       {cacKorvaneSuperposition, 0, 0},
                       {cacKorvaneSuperpositionIgnoree, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Cause));
        TypeAnnulationCours a;
        a.Ident = 40;
        a.NumeroCours = FCours;
        a.GenreCauseAnnulation = c.Cause;
        a.NumeroCauseAnnulation = FAbsence; // left over: only an absence keeps it
        a.DomaineAnnulation = FDomaine;
        TypeNetAnnulationCours s;
        IPtr<IErreur> e;
        net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
        EXPECT_FALSE(e);
        EXPECT_EQ(s.IdentCours, Ident<TXiCours>(FCours));
        EXPECT_EQ(s.IdentCauseAnnulation, c.IdentEcrit);
        // Whatever the stored absence, only a cancellation by absence reads it.
        s.IdentCauseAnnulation = absence;
        TypeAnnulationCours lu;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.NumeroCours, FCours);
        EXPECT_EQ(lu.GenreCauseAnnulation, c.Cause);
        EXPECT_EQ(lu.NumeroCauseAnnulation, c.NumeroRelu);
        EXPECT_EQ(lu.DomaineAnnulation, FDomaine);
    }
}

TEST_F(NetAnnulationsCours, TheAbsenceIsRequiredWhenWrittenNotWhenRead) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetAnnulationCours>(u"ANNULATIONCOURS");
    ASSERT_NE(net, nullptr);
    TypeAnnulationCours a;
    a.NumeroCours = FCours;
    a.GenreCauseAnnulation = cacAbsence;
    TypeNetAnnulationCours s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiAbsenceRessource - Numero = 0")});
    e = nullptr;
    TypeAnnulationCours lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.GenreCauseAnnulation, cacAbsence);
    EXPECT_EQ(lu.NumeroCauseAnnulation, 0u);

    // A deletion reads nothing: not even the missing course is reported.
    s.IdentCours = 0;
    s.Ident = 77;
    TypeAnnulationCours supprime;
    net->ConvertirNetEnType(s, supprime, e, GenreConversionSuppression);
    EXPECT_FALSE(e);
    EXPECT_EQ(supprime.Ident, 0u);
}

TEST_F(NetAnnulationsCours, TheCausesOfOlderTimetableFiles) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetAnnulationCoursTEVAvantAmberon>(u"ANNULATIONCOURS");
    ASSERT_NE(net, nullptr);
    const uint32_t absence = Ident<TXiAbsenceRessource>(FAbsence);
    struct Cas {
        TypeGenreCauseAnnulation Stocke;
        uint32_t IdentCause;
        TypeCauseAnnulationCours Cause;
        uint32_t Numero;
        bool Erreur;
    };
    const Cas cas[] = {{gcaPourFairePlace, absence, cacPourFairePlace, 0, false},
                       {gcaManuelle, absence, cacManuelle, 0, false},
                       {gcaTemporaire, absence, cacTemporaire, 0, false},
                       {TypeGenreCauseAnnulation(9), absence, cacTemporaire, 0, false},
                       {gcaAbsence, absence, cacAbsence, FAbsence, false},
                       {gcaAbsence, 0, cacAbsence, 0, false},
                       {gcaAbsence, 555, cacAbsence, 0, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Stocke) << " " << c.IdentCause);
        TypeNetAnnulationCoursTEVAvantAmberon s;
        s.Ident = 3;
        s.IdentCours = Ident<TXiCours>(FCours);
        s.GenreCauseAnnulation = c.Stocke;
        s.IdentCauseAnnulation = c.IdentCause;
        s.DomaineAnnulation = FDomaine;
        TypeAnnulationCours lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.GenreCauseAnnulation, c.Cause);
        EXPECT_EQ(lu.NumeroCauseAnnulation, c.Numero);
        EXPECT_EQ(lu.NumeroCours, FCours);
        EXPECT_EQ(lu.DomaineAnnulation, FDomaine);
        EXPECT_EQ(Messages(e).size(), c.Erreur ? 1 : 0);
    }
}

TEST_F(NetAnnulationsCours, TheCausesOfOlderGradesFiles) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetAnnulationCoursKORAvantAmberon>(u"ANNULATIONCOURS");
    ASSERT_NE(net, nullptr);
    const int32_t absence = int32_t(Ident<TXiAbsenceRessource>(FAbsence));
    struct Cas {
        int32_t Stocke;
        TypeCauseAnnulationCours Cause;
        uint32_t Numero;
        bool Erreur;
    };
    const Cas cas[] = {{absence, cacAbsence, FAbsence, false},
                       {9999, cacAbsence, 0, true},
                       {0, cacManuelle, 0, false},
                       {-1, cacPourFairePlace, 0, false},
                       {-2, cacTemporaire, 0, false},
                       {-3, cacManuelle, 0, false},
                       {-4, cacAbsence, 0, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Stocke);
        TypeNetAnnulationCoursKORAvantAmberon s;
        s.Ident = 8;
        s.IdentCours = Ident<TXiCours>(FCours);
        s.IdentCauseAnnulation = c.Stocke;
        s.Domaine = FDomaine;
        TypeAnnulationCours lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.Ident, 8u);
        EXPECT_EQ(lu.NumeroCours, FCours);
        EXPECT_EQ(lu.GenreCauseAnnulation, c.Cause);
        EXPECT_EQ(lu.NumeroCauseAnnulation, c.Numero);
        EXPECT_EQ(lu.DomaineAnnulation, FDomaine);
        EXPECT_EQ(Messages(e).size(), c.Erreur ? 1 : 0);
    }
}

} // namespace
} // namespace vsm
