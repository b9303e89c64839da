// The stored forms of the staff, their history, the rights precisions, the
// departments, the natures of posts and the weightings: which files hold
// them, their fixed widths, the low byte of the staff's stored origin, the
// references whose table a kind gives, the labels of the oldest timetable
// departments and the built-in rows.

#include "model/settings/PaysDistribution.h"
#include "model/stored/NetTableAmb_NatureSupport.h"
#include "model/stored/NetTableAmb_Personnel.h"
#include "model/stored/NetTableAmb_PoleDisciplinaire.h"
#include "model/stored/NetTableAmb_Ponderation.h"
#include "model/stored/NetTableAmb_PrecisionDroit.h"
#include "model/tables/TableAmb_NatureSupport.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_PoleDisciplinaire.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetPersonnels : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiPoleDisciplinaire& Poles() { return FBase.Xi<TXiPoleDisciplinaire>(); }
    TXiNatureSupport& Natures() { return FBase.Xi<TXiNatureSupport>(); }
};

TEST_F(NetPersonnels, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {11}, u"PERSONNEL", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"PERSONNEL", "TNetPersonnelAvantAmberon"},
                          {POV_KORVANE, {19, 9}, u"PERSONNEL", "TNetPersonnelAvantAmberon"},
                          {POV_AMBERON, {20}, u"PERSONNEL", ""},
                          {POV_AMBERON, {20, 0, 0, 0}, u"PERSONNEL", "TNetPersonnelAvant21"},
                          {POV_AMBERON, {21, 5}, u"PERSONNEL", "TNetPersonnelAvant22"},
                          {POV_AMBERON, {22}, u"PERSONNEL", "TNetPersonnelAvant23"},
                          {POV_AMBERON, {23}, u"PERSONNEL", "TNetPersonnel"},
                          {POV_SN, {21, 9}, u"PERSONNELHISTORIQUE", ""},
                          {POV_SN, {22, 0, 0, 0}, u"PERSONNELHISTORIQUE", "TNetPersonnelHistorique"},
                          {POV_TEV, {19}, u"PRECISIONDROIT", ""},
                          {POV_TEV, {20, 0, 0, 0}, u"PRECISIONDROIT", "TNetPrecisionDroit"},
                          {POV_TEV, {19}, u"POLEDISCIPLINAIRE", "TNetPoleDisciplinaireTEVAvantAmberon"},
                          {POV_TEV, {20}, u"POLEDISCIPLINAIRE", "TNetPoleDisciplinaire"},
                          {POV_KORVANE, {19}, u"POLEDISCIPLINAIRE", ""},
                          {POV_SN, {3}, u"POLEDISCIPLINAIRE", "TNetPoleDisciplinaire"},
                          {POV_KORVANE, {12, 0, 0, 0}, u"NATURESUPPORT", "TNetNatureSupportAmbAvant2000"},
                          {POV_TEV, {20}, u"NATURESUPPORT", "TNetNatureSupport"},
                          {POV_KORVANE, {11}, u"PONDERATION", ""},
                          {POV_TEV, {1}, u"PONDERATION", "TNetPonderation"}});
}

TEST_F(NetPersonnels, FixedLayoutsHaveTheirWidthsInTheFile) {
    Instancier(POV_TEV, V({19}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"POLEDISCIPLINAIRE"), TypeNetPoleDisciplinaireTEVAvantAmberon()),
              70);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"NATURESUPPORT"), TypeNetNatureSupportAmbAvant2000()), 57);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PONDERATION"), TypeNetPonderation()), 21);
    Instancier(POV_TEV, V({23}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PRECISIONDROIT"), TypeNetPrecisionDroit()), 15);
}

TEST_F(NetPersonnels, AStaffMemberKeepsTheLowByteOfItsStoredOrigin) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetPersonnel>(u"PERSONNEL");
    ASSERT_NE(net, nullptr);
    const uint32_t numero = FArticles.Personnel(QStringLiteral("Durand"));
    TypePersonnel p;
    FBase.Xi<TXiPersonnel>().LireArticle(numero, p);
    p.OrigineCreation = OCPe_Expl_CPE;
    p.EtatLienUtilisateur = ELU_Desynchronise;
    TypeNetPersonnel s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(p, s, e, numero, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.OrigineCreation, 2u);
    EXPECT_EQ(s.EtatLienUtilisateur, 3u);

    s.OrigineCreation = 261;
    TypePersonnel lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.OrigineCreation, OCPe_Expl_ConseilDiscipline);
    EXPECT_EQ(lu.EtatLienUtilisateur, ELU_Desynchronise);
    EXPECT_EQ(lu.NumeroAuthentifiantENT, p.NumeroAuthentifiantENT);

    // The workspace login is required.
    s.IdentAuthentifiantENT = 0;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiAuthentifiant - IDENT = 0")});
}

TEST_F(NetPersonnels, ARightsPrecisionFindsItsTablesByKind) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetPrecisionDroit>(u"PRECISIONDROIT");
    ASSERT_NE(net, nullptr);
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Martin"));
    auto& sites = FBase.Xi<TXiSite>();
    TypeSite site;
    sites.InitialiserArticle(site);
    site.Nom = QStringLiteral("Principal");
    site.OrigineCreation = OCS_Pre_Principal;
    sites.SetNumeroSitePrincipal(sites.Creer(site));
    TypeSalle salle;
    FBase.Xi<TXiSalle>().InitialiserArticle(salle);
    salle.Nom = QStringLiteral("B12");
    const uint32_t b12 = FBase.Xi<TXiSalle>().Creer(salle);

    TypeNetPrecisionDroit s;
    s.Genre = GPD_ReservationSalleHebdo;
    s.NetPour = {GPDP_Professeur, Ident<TXiProfesseur>(prof)};
    s.NetSur = {GPDS_Salle, Ident<TXiSalle>(b12)};
    TypePrecisionDroit d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.Pour.NumeroPour, prof);
    EXPECT_EQ(d.Sur.NumeroSur, b12);
    TypeNetPrecisionDroit ecrit;
    net->ConvertirTypeEnNet(d, ecrit, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(ecrit.NetPour.IdentPour, s.NetPour.IdentPour);
    EXPECT_EQ(ecrit.NetSur.IdentSur, s.NetSur.IdentSur);

    // A for-whom that no longer exists is 0 without error; a room that no
    // longer exists is an error.
    s.NetPour.IdentPour = 999;
    s.NetSur.IdentSur = 998;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.Pour.NumeroPour, 0u);
    EXPECT_EQ(d.Sur.NumeroSur, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiSalle - IDENT = 998")});

    // A for-whom kind out of range.
    s.NetPour.Genre = TypeGenrePrecisionDroitPour(7);
    s.NetSur.IdentSur = Ident<TXiSalle>(b12);
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("Valeur hors bornes TypeGenrePrecisionDroitPour (7)"));
    EXPECT_EQ(d.Pour.NumeroPour, 0u);
    EXPECT_EQ(d.Sur.NumeroSur, b12);
}

TEST_F(NetPersonnels, TheOldestTimetableDepartmentsAreKnownByTheirLabel) {
    struct Cas {
        TypeInfoBasePaysDistribution Pays;
        const char16_t* Libelle;
        TypeOrigineCreationPoleDisciplinaire Origine;
    };
    for (const Cas& c :
         {Cas{IBP_FRANCE, u"PÔLE ARTISTIQUE", OCPD_Expl_Artistique},
          Cas{IBP_FRANCE, u"pôle littéraire", OCPD_Expl_Litteraire},
          Cas{IBP_FRANCE, u"Pôle scientifique", OCPD_Expl_Scientifique},
          Cas{IBP_FRANCE, u"Dipartimento artistico", OCPD_Utilisateur},
          Cas{IBP_ITALIE, u"dipartimento artistico", OCPD_Expl_Artistique},
          Cas{IBP_ITALIE, u"Pôle artistique", OCPD_Utilisateur}, Cas{IBP_FRANCE, u"Pôle sportif", OCPD_Utilisateur}}) {
        TPaysDeDistributionTemporaire pays(c.Pays);
        EXPECT_EQ(TNetPoleDisciplinaireTEVAvantAmberon::OrigineDeLibelle(QString::fromUtf16(c.Libelle)), c.Origine)
            << QString::fromUtf16(c.Libelle).toStdString();
    }
}

TEST_F(NetPersonnels, ANewBaseGetsItsBuiltInRows) {
    auto appliquer = [this](IGestionnaireArticlesInitiaux* AGestionnaire, bool ASansCreation, uint32_t ANombre) {
        AGestionnaire->Initialiser(ASansCreation);
        AGestionnaire->DeclarerArticlesParDefaut(ASansCreation);
        if (!ASansCreation)
            AGestionnaire->CreerArticlesInitiaux(ANombre);
    };
    IPtr<IGestionnaireArticlesInitiaux> poles(Creer<TGestionnaireArticlesInitiauxPoleDisciplinaire>(&FBase));
    appliquer(poles.get(), false, 0);
    EXPECT_EQ(Poles().NombreArticles(), 4u);
    EXPECT_NE(Poles().NumeroPoleVide(), 0u);
    EXPECT_EQ(Poles().GetNumeroParLibelle(QStringLiteral("Pôle littéraire")),
              Poles().GetNumeroParOrigine(OCPD_Expl_Litteraire));

    IPtr<IGestionnaireArticlesInitiaux> ponderations(Creer<TGestionnaireArticlesInitiauxPonderation>(&FBase));
    appliquer(ponderations.get(), false, 1);
    auto& p = FBase.Xi<TXiPonderation>();
    const uint32_t unite = p.NumeroPonderationParDefaut();
    ASSERT_NE(unite, 0u);
    EXPECT_EQ(p.Contenu(unite)->Numerateur, 60);
    EXPECT_EQ(p.Contenu(unite)->Denominateur, 60);
    EXPECT_EQ(p.NombreArticles(), 3u) << "the base's own, 60/60 and 50/60";
    appliquer(ponderations.get(), false, 3);
    EXPECT_EQ(p.NombreArticles(), 3u);

    IPtr<IGestionnaireArticlesInitiaux> personnels(Creer<TGestionnaireArticlesInitiauxPersonnel>(&FBase));
    appliquer(personnels.get(), false, 0);
    auto& staff = FBase.Xi<TXiPersonnel>();
    EXPECT_EQ(staff.NombreArticles(), 5u);
    const uint32_t cpe = staff.GetNumeroParOrigine(OCPe_Expl_CPE);
    ASSERT_NE(cpe, 0u);
    EXPECT_EQ(staff.Contenu(cpe)->Nom, QStringLiteral("CPE"));
    EXPECT_NE(staff.GetNumeroParOrigine(OCPe_Expl_ConseilDiscipline), 0u);
    // Not again in a table that was not empty.
    appliquer(personnels.get(), false, 5);
    EXPECT_EQ(staff.NombreArticles(), 5u);
}

TEST_F(NetPersonnels, WithoutCreationOnlyNaturesGetTheirOriginByLabel) {
    TypePoleDisciplinaire pole;
    Poles().InitialiserArticle(pole);
    pole.Libelle = QStringLiteral("Pôle artistique");
    const uint32_t artistique = Poles().Creer(pole);
    TypeNatureSupport nature;
    Natures().InitialiserArticle(nature);
    nature.Libelle = QStringLiteral("CH");
    const uint32_t ch = Natures().Creer(nature);

    auto* poles = Creer<TGestionnaireArticlesInitiauxPoleDisciplinaire>(&FBase);
    IPtr<IGestionnaireArticlesInitiaux> garde(poles);
    EXPECT_EQ(poles->CreerPoleInitial(true, OCPD_Expl_Artistique, QStringLiteral("Pôle artistique")), artistique);
    EXPECT_EQ(Poles().Contenu(artistique)->OrigineCreation, OCPD_Utilisateur);

    IPtr<IGestionnaireArticlesInitiaux> natures(Creer<TGestionnaireArticlesInitiauxNatureSupport>(&FBase));
    natures->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Natures().NombreArticles(), 1u);
    EXPECT_EQ(Natures().Contenu(ch)->OrigineCreation, OCNS_Pre_CH);
    natures->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Natures().NombreArticles(), 4u);
}

} // namespace
} // namespace vsm
