// The stored forms of the zones, the statuses, the family situations and the
// towns: which files hold them, their fixed widths, the zones of the oldest
// grades files known by their label, the zone's order that is not stored, a
// deletion that converts nothing, and the predefined zones and statuses.

#include "model/stored/NetTableAmb_Statut.h"
#include "model/stored/NetTableAmb_Zone.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Statut.h"
#include "model/tables/TableAmb_Zone.h"
#include "model/tables/decl/Lieux.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetZonesStatutsVilles : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiZone& Zones() { return FBase.Xi<TXiZone>(); }
    uint32_t Zone(const QString& ALibelle) {
        TypeZone z;
        Zones().InitialiserArticle(z);
        z.Libelle = ALibelle;
        return Zones().Creer(z);
    }
};

TEST_F(NetZonesStatutsVilles, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {11}, u"ZONE", "TNetZoneKORAvant12_0_0"},
                          {POV_KORVANE, {12}, u"ZONE", "TNetZoneAmbAvant20_0_0"},
                          {POV_TEV, {15}, u"ZONE", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"ZONE", "TNetZoneAmbAvant20_0_0"},
                          {POV_AMBERON, {20}, u"ZONE", ""},
                          {POV_AMBERON, {20, 0, 0, 0}, u"ZONE", "TNetZone"},
                          {POV_KORVANE, {11}, u"STATUT", ""},
                          {POV_TEV, {3}, u"STATUT", "TNetStatutAmbAvant20_0_0"},
                          {POV_KORVANE, {20}, u"STATUT", "TNetStatut"},
                          {POV_KORVANE, {10, 0, 0, 0}, u"STATUTELEVE", "TNetStatutEleveAmbAvant20_0_0"},
                          {POV_KORVANE, {9}, u"STATUTELEVE", ""},
                          {POV_KORVANE, {11}, u"SITUATION", "TNetSituationKORAvant12_0_0"},
                          {POV_TEV, {11}, u"SITUATION", "TNetSituation"},
                          {POV_AMBERON, {19}, u"SITUATION", ""},
                          {POV_KORVANE, {11}, u"VILLE", ""},
                          {POV_TEV, {2}, u"VILLE", "TNetVille"}});
}

TEST_F(NetZonesStatutsVilles, FixedLayoutsHaveTheirWidthsInTheFile) {
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"ZONE"), TypeNetZoneKORAvant12_0_0()), 46);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SITUATION"), TypeNetSituationKORAvant12_0_0()), 112);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"STATUTELEVE"), TypeNetStatutEleveAmbAvant20_0_0()), 114);
    Reinitialiser();
    Instancier(POV_TEV, V({19}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"ZONE"), TypeNetZoneAmbAvant20_0_0()), 47);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"STATUT"), TypeNetStatutAmbAvant20_0_0()), 108);
}

TEST_F(NetZonesStatutsVilles, AZoneOfTheOldestGradesFilesIsKnownByItsLabel) {
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationZone Origine;
    };
    for (const Cas& c : {Cas{u"PR Académie", OCZ_Pre_PRAcademie}, Cas{u"étranger", OCZ_Pre_Etranger},
                         Cas{u"PU ACADÉMIE", OCZ_Pre_PUAcademie}, Cas{u"PU Hors Académie", OCZ_Pre_PUHorsAcademie},
                         Cas{u"pu hors secteur", OCZ_Pre_PUHorsSecteur}, Cas{u"PU SECTEUR", OCZ_Pre_PUSecteur},
                         Cas{u"PU Secteur ", OCZ_Utilisateur}, Cas{u"Ailleurs", OCZ_Utilisateur}})
        EXPECT_EQ(OrigineCreationZoneDeLibelle(QString::fromUtf16(c.Libelle)), c.Origine)
            << QString::fromUtf16(c.Libelle).toStdString();

    // Read, it is then found by its origin: no second "PU Secteur".
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetZoneKORAvant12_0_0>(u"ZONE");
    ASSERT_NE(net, nullptr);
    TypeNetZoneKORAvant12_0_0 s;
    s.Ident = 12;
    s.Libelle = QStringLiteral("PU SECTEUR");
    TypeZone z;
    Zones().InitialiserArticle(z);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, z, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(z.OrigineCreation, OCZ_Pre_PUSecteur);
    const uint32_t lue = Zones().Creer(z);
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxZone>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Zones().NombreArticles(), 6u);
    EXPECT_EQ(Zones().Contenu(lue)->Libelle, QStringLiteral("PU SECTEUR"));

    // A deletion converts nothing.
    TypeZone vide;
    net->ConvertirNetEnType(s, vide, e, GenreConversionSuppression);
    EXPECT_EQ(vide.Libelle, QString());
    EXPECT_EQ(vide.Ident, 0u);
}

TEST_F(NetZonesStatutsVilles, TheZoneOrderIsNotStored) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetZone>(u"ZONE");
    ASSERT_NE(net, nullptr);
    TypeZone a;
    Zones().InitialiserArticle(a);
    a.Ident = 3;
    a.Libelle = QStringLiteral("Nord");
    TypeZone b = a;
    b.Ordre = 9;
    TypeNetZone sa, sb;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, sa, e, 0, GenreConversionModification);
    net->ConvertirTypeEnNet(b, sb, e, 0, GenreConversionModification);
    EXPECT_EQ(sa.Ident, sb.Ident);
    EXPECT_EQ(sa.Libelle, sb.Libelle);
    EXPECT_EQ(sa.OrigineCreation, sb.OrigineCreation);
    sb = TypeNetZone();
    net->ConvertirTypeEnNet(b, sb, e, 0, GenreConversionSuppression);
    EXPECT_EQ(sb.Libelle, QString());
}

TEST_F(NetZonesStatutsVilles, ANewBaseGetsSixZonesAndTwoStatuses) {
    IPtr<IGestionnaireArticlesInitiaux> zones(Creer<TGestionnaireArticlesInitiauxZone>(&FBase));
    IPtr<IGestionnaireArticlesInitiaux> statuts(Creer<TGestionnaireArticlesInitiauxStatut>(&FBase));
    zones->DeclarerArticlesParDefaut(false);
    statuts->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Zones().NombreArticles(), 6u);
    for (uint32_t o = OCZ_Pre_PRAcademie; o <= OCZ_Pre_PUSecteur; ++o) {
        TypeZone cle;
        cle.OrigineCreation = TypeOrigineCreationZone(o);
        EXPECT_NE(Zones().IndexOrigineCreation()->ChercherPremier(cle), 0u) << o;
    }
    auto& s = FBase.Xi<TXiStatut>();
    ASSERT_EQ(s.NombreArticles(), 2u);
    const uint32_t definitif = s.GetNumeroParOrigine(OCST_Pre_Definitif);
    const uint32_t provisoire = s.GetNumeroParOrigine(OCST_Pre_Provisoire);
    ASSERT_NE(definitif, 0u);
    ASSERT_NE(provisoire, 0u);
    EXPECT_EQ(s.Contenu(definitif)->Libelle, QStringLiteral("Définitif"));
    EXPECT_EQ(s.Contenu(definitif)->Statut, STP_Definitif);
    EXPECT_EQ(s.Contenu(provisoire)->Statut, STP_Provisoire);
    // Again: nothing new.
    zones->DeclarerArticlesParDefaut(false);
    statuts->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Zones().NombreArticles(), 6u);
    EXPECT_EQ(s.NombreArticles(), 2u);
}

TEST_F(NetZonesStatutsVilles, WithoutCreationAZoneOrStatusFoundByLabelGetsItsOrigin) {
    const uint32_t academie = Zone(QStringLiteral("PU Académie"));
    auto& statuts = FBase.Xi<TXiStatut>();
    TypeStatut st;
    statuts.InitialiserArticle(st);
    st.Libelle = QStringLiteral("Provisoire");
    st.Statut = STP_Aucun;
    const uint32_t provisoire = statuts.Creer(st);

    IPtr<IGestionnaireArticlesInitiaux> zones(Creer<TGestionnaireArticlesInitiauxZone>(&FBase));
    IPtr<IGestionnaireArticlesInitiaux> gestionnaireStatuts(Creer<TGestionnaireArticlesInitiauxStatut>(&FBase));
    zones->DeclarerArticlesParDefaut(true);
    gestionnaireStatuts->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Zones().NombreArticles(), 1u);
    EXPECT_EQ(Zones().Contenu(academie)->OrigineCreation, OCZ_Pre_PUAcademie);
    EXPECT_EQ(statuts.NombreArticles(), 1u);
    EXPECT_EQ(statuts.Contenu(provisoire)->OrigineCreation, OCST_Pre_Provisoire);
    EXPECT_EQ(statuts.Contenu(provisoire)->Statut, STP_Aucun) << "the status is left as it is";
}

TEST_F(NetZonesStatutsVilles, ATownKeepsItsDepartment) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net(u"VILLE");
    ASSERT_NE(net, nullptr);
    auto* ville = dynamic_cast<TNetVille*>(net);
    ASSERT_NE(ville, nullptr);
    TypeDepartement d;
    FBase.Xi<TXiDepartement>().InitialiserArticle(d);
    d.Code = QStringLiteral("069");
    const uint32_t rhone = FBase.Xi<TXiDepartement>().Creer(d);
    TypeVille v;
    v.Libelle = QStringLiteral("Lyon");
    v.NumeroDepartement = rhone;
    v.CodeCommuneInsee = QStringLiteral("69123");
    TypeNetVille s;
    IPtr<IErreur> e;
    ville->ConvertirTypeEnNet(v, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentDepartement, Ident<TXiDepartement>(rhone));
    s.IdentDepartement = 77;
    TypeVille lu;
    ville->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroDepartement, 0u);
    EXPECT_EQ(lu.CodeCommuneInsee, QStringLiteral("69123"));
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiDepartement - IDENT = 77")});
}

} // namespace
} // namespace vsm
