// The stored forms of the students' dated memberships and of the internship,
// meeting, sub-item and speciality relations: the layout of each file, the
// dates older files are given or brought back to, the group memberships of
// grades files before 22, and the host establishments of those before 12.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/stored/EtablissementAccueilKOR.h"
#include "model/stored/NetTableAmb_RelationRessourceEleve.h"
#include "model/stored/NetTableAmb_RelationSessionDeStageRessource.h"
#include "model/stored/NetTableAmb_RelationSpecialiteEtablissement.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

constexpr TDateTime Debut = 100, Fin = 400;

class NetRelationsRessourcesEleves : public ::testing::Test, public essai::TBaseNetEssai {
protected:
    NetRelationsRessourcesEleves() {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(Debut, Fin, true);
        FClasse = FArticles.Classe(QStringLiteral("3A"));
    }
    // A student who entered and left on those dates (0: none).
    uint32_t Eleve(TDateTime AEntree, TDateTime ASortie) {
        const uint32_t n = FArticles.Eleve(QStringLiteral("Eleve%1").arg(++FEleves));
        TypeEleve e;
        FBase.Xi<TXiEleve>().LireArticle(n, e);
        e.DateEntreeEtablissement = AEntree;
        e.DateSortieEtablissement = ASortie;
        FBase.Xi<TXiEleve>().Modifier(n, e);
        return n;
    }
    template <class TNet, class TNetRec>
    TypeRelationRessourceEleve Lire(const TNetRec& ASource, IPtr<IErreur>& AErreur) {
        TypeRelationRessourceEleve d;
        FBase.Xi<TXiRelationRessourceEleve>().InitialiserArticle(d);
        auto* net = Net<TNet>(u"RELATIONRESSOURCEELEVE");
        if (!net) {
            ADD_FAILURE() << "no such layout";
            return d;
        }
        net->ConvertirNetEnType(ASource, d, AErreur, GenreConversionCreation);
        return d;
    }
    template <class TNetRec>
    TNetRec Appartenance(TypeGenreRessource AGenre, uint32_t AIdentRessource, uint32_t AEleve) {
        TNetRec s;
        s.Ident = 10;
        s.GenreRessource = AGenre;
        s.IdentRessource = AIdentRessource;
        s.IdentEleve = AEleve ? Ident<TXiEleve>(AEleve) : 4242;
        return s;
    }
    uint32_t FClasse = 0;
    int FEleves = 0;
};

TEST_F(NetRelationsRessourcesEleves, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_TEV, {19, 9}, u"RELATIONRESSOURCEELEVE", "TNetRelationRessourceEleveTEVAvantAmberon"},
         {POV_TEV, {21, 0, 0, 0}, u"RELATIONRESSOURCEELEVE", "TNetRelationRessourceEleveTEVAvant22"},
         {POV_KORVANE, {11}, u"RELATIONRESSOURCEELEVE", "TNetRelationRessourceEleveKORAvant22"},
         {POV_KORVANE, {22}, u"RELATIONRESSOURCEELEVE", "TNetRelationRessourceEleve"},
         {POV_AMBERON, {19}, u"RELATIONRESSOURCEELEVE", ""},
         {POV_AMBERON, {21}, u"RELATIONRESSOURCEELEVE", "TNetRelationRessourceEleve"},
         {POV_KORVANE, {9}, u"RELATIONSESSIONDESTAGERESSOURCE", ""},
         {POV_KORVANE, {19}, u"RELATIONSESSIONDESTAGERESSOURCE", "TNetRelationSessionDeStageRessourceKORAvantAmberon"},
         {POV_TEV, {20, 0, 0, 0}, u"RELATIONSESSIONDESTAGERESSOURCE", "TNetRelationSessionDeStageRessource"},
         {POV_KORVANE, {19}, u"RELATIONSESSIONRENCONTREPROFSALLE", ""},
         {POV_TEV, {3}, u"RELATIONSESSIONRENCONTREPROFSALLE", "TNetRelationSessionRencontreProfSalle"},
         {POV_AMBERON, {21, 9, 9, 9}, u"RELATIONSOUSITEMNIVEAU", ""},
         {POV_AMBERON, {22}, u"RELATIONSOUSITEMNIVEAU", "TNetRelationSousItemNiveau"},
         {POV_TEV, {22, 0, 0, 0}, u"RELATIONSOUSITEMNIVEAU", "TNetRelationSousItemNiveau"},
         {POV_KORVANE, {20, 9}, u"RELATIONSOUSITEMNIVEAUPERSONNEL", ""},
         {POV_KORVANE, {21}, u"RELATIONSOUSITEMNIVEAUPROFESSEUR", "TNetRelationSousItemNiveauProfesseur"},
         {POV_KORVANE,
          {11},
          u"RELATIONSPECIALITEETABLISSEMENT",
          "TNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0"},
         {POV_AMBERON, {19}, u"RELATIONSPECIALITEOPTION", ""},
         {POV_KORVANE, {11}, u"RELATIONSPECIALITEOPTION", "TNetRelationSpecialiteOption"}});
    Instancier(POV_TEV, V({19}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONRESSOURCEELEVE"), TypeNetRelationRessourceEleveTEVAvantAmberon()),
        13);
    Instancier(POV_TEV, V({22}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONRESSOURCEELEVE"), TypeNetRelationRessourceEleve()), 29);
}

TEST_F(NetRelationsRessourcesEleves, OldestTimetableMembershipsRunFromEntryToExit) {
    Instancier(POV_TEV, V({19}));
    struct Cas {
        const char* Quoi;
        TDateTime Entree, Sortie;
        bool Gardee;
        TDateTime DateDebut, DateFin;
    };
    const Cas cas[] = {{"the whole year", 50, 0, true, Debut, Fin},
                       {"entered and left within the year", 150, 300, true, 150, 300},
                       {"entered after the year", 450, 0, false, 0, 0},
                       {"no such student", -1, 0, false, 0, 0}};
    for (const Cas& c : cas) {
        const uint32_t eleve = c.Entree < 0 ? 0 : Eleve(c.Entree, c.Sortie);
        IPtr<IErreur> e;
        const TypeRelationRessourceEleve d = Lire<TNetRelationRessourceEleveTEVAvantAmberon>(
            Appartenance<TypeNetRelationRessourceEleveTEVAvantAmberon>(TypeGenreRessource::Classe,
                                                                       Ident<TXiClasse>(FClasse), eleve),
            e);
        EXPECT_EQ(!Supports<IAbandonLectureArticle>(e), c.Gardee) << c.Quoi;
        if (c.Gardee) {
            EXPECT_FALSE(e) << c.Quoi;
            EXPECT_EQ(d.NumeroRessource, FClasse) << c.Quoi;
            EXPECT_EQ(d.DateDebut, c.DateDebut) << c.Quoi;
            EXPECT_EQ(d.DateFin, c.DateFin) << c.Quoi;
        }
    }
}

TEST_F(NetRelationsRessourcesEleves, LaterTimetableMembershipsAreBroughtBackIntoTheYear) {
    Instancier(POV_TEV, V({21, 0, 0, 0}));
    const uint32_t eleve = Eleve(120, 350);
    struct Cas {
        TDateTime DateDebut, DateFin;
        TDateTime Attendu1, Attendu2;
    };
    for (const Cas& c : {Cas{50, 500, 120, 350}, Cas{130, 200, 130, 200}, Cas{110, 380, 110, 380}}) {
        auto s = Appartenance<TypeNetRelationRessourceEleveTEVAvant22>(TypeGenreRessource::Classe,
                                                                       Ident<TXiClasse>(FClasse), eleve);
        s.DateDebut = c.DateDebut;
        s.DateFin = c.DateFin;
        IPtr<IErreur> e;
        const TypeRelationRessourceEleve d = Lire<TNetRelationRessourceEleveTEVAvant22>(s, e);
        EXPECT_FALSE(e) << c.DateDebut;
        EXPECT_EQ(d.DateDebut, c.Attendu1);
        EXPECT_EQ(d.DateFin, c.Attendu2);
    }
    // A group is refused: the membership is kept without its resource.
    auto g = Appartenance<TypeNetRelationRessourceEleveTEVAvant22>(TypeGenreRessource::Groupe, 1, eleve);
    g.DateDebut = 130;
    g.DateFin = 200;
    IPtr<IErreur> e;
    const TypeRelationRessourceEleve d = Lire<TNetRelationRessourceEleveTEVAvant22>(g, e);
    EXPECT_EQ(d.NumeroRessource, 0u);
    EXPECT_FALSE(Supports<IAbandonLectureArticle>(e));
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("Ressource inexistante")));
}

TEST_F(NetRelationsRessourcesEleves, GradesFilesBefore22HandTheirGroupMembershipsToTheConverter) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({21, 0, 0, 0}));
    const QString nom = QString::fromUtf16(NomConvertisseurRelationGroupeEleveKORAvant22);
    auto* convertisseur = ConvertisseurNomme<TConvertisseurRelationGroupeEleveKORAvant22>(&Convertisseurs(), nom);
    ASSERT_NE(convertisseur, nullptr);
    Reinitialiser();
    Instancier(POV_KORVANE, V({21, 0, 0, 0}));
    EXPECT_EQ(ConvertisseurNomme<TConvertisseurRelationGroupeEleveKORAvant22>(&Convertisseurs(), nom), convertisseur);

    const uint32_t eleve = Eleve(50, 0);
    auto s = Appartenance<TypeNetRelationRessourceEleveKORAvant22>(TypeGenreRessource::Classe,
                                                                   Ident<TXiClasse>(FClasse), eleve);
    s.DateDebut = 10.75;
    s.DateFin = 40.5;
    IPtr<IErreur> e;
    TypeRelationRessourceEleve d = Lire<TNetRelationRessourceEleveKORAvant22>(s, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.DateDebut, 10.0);
    EXPECT_EQ(d.DateFin, 40.0);

    TypeGroupe g;
    FBase.Xi<TXiGroupe>().InitialiserArticle(g);
    g.Ident = 4000;
    g.NomKORVANE = QStringLiteral("G1");
    const uint32_t groupe = FBase.Xi<TXiGroupe>().AjouterArticle(&g);
    ASSERT_NE(groupe, 0u);
    struct Cas {
        TDateTime DateDebut, DateFin;
    };
    for (const Cas& c : {Cas{10, 40}, Cas{50, 40}}) {
        auto sg = Appartenance<TypeNetRelationRessourceEleveKORAvant22>(TypeGenreRessource::Groupe, 4000, eleve);
        sg.DateDebut = c.DateDebut;
        sg.DateFin = c.DateFin;
        IPtr<IErreur> eg;
        Lire<TNetRelationRessourceEleveKORAvant22>(sg, eg);
        EXPECT_TRUE(Supports<IAbandonLectureArticle>(eg));
    }
    auto& relations = FBase.Xi<TXiRelationRessourceEleve>();
    ASSERT_EQ(relations.NombreArticles(), 0u);
    IPtr<IErreur> ep = Convertisseurs().TraiterPostLecture();
    EXPECT_FALSE(ep) << Messages(ep).join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(relations.NombreArticles(), 1u) << "only the membership whose dates are in order";
    const TypeRelationRessourceEleve* r = nullptr;
    for (uint32_t n : relations.EnumererNumeros())
        r = relations.Contenu(n);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GenreRessource, TypeGenreRessource::Groupe);
    EXPECT_EQ(r->NumeroRessource, groupe);
    EXPECT_EQ(r->NumeroEleve, eleve);
    EXPECT_EQ(r->DateDebut, 10.0);
    EXPECT_EQ(r->DateFin, 40.0);
}

TEST_F(NetRelationsRessourcesEleves, InternshipSessionsTakeClassesAndGroupsOnly) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetRelationSessionDeStageRessource>(u"RELATIONSESSIONDESTAGERESSOURCE");
    ASSERT_NE(net, nullptr);
    for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Salle}) {
        TypeNetRelationSessionDeStageRessource s;
        s.GenreRessource = genre;
        s.IdentRessource = 1;
        TypeRelationSessionDeStageRessource d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroRessource, 0u);
        EXPECT_TRUE(Messages(e).contains(QStringLiteral("Ressource inexistante"))) << int(genre);
    }
    TypeNetRelationSessionDeStageRessource s;
    s.GenreRessource = TypeGenreRessource::Classe;
    s.IdentRessource = Ident<TXiClasse>(FClasse);
    TypeRelationSessionDeStageRessource d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroRessource, FClasse);
}

TEST_F(NetRelationsRessourcesEleves, ASpecialityOfAnUnknownHostEstablishmentHasNone) {
    Instancier(POV_KORVANE, V({11}));
    TypeNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0 s;
    s.Ident = 1;
    s.IdentEtablissement = 77;
    TypeRelationSpecialiteEtablissement d;
    IPtr<IErreur> e;
    Net<TNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0>(u"RELATIONSPECIALITEETABLISSEMENT")
        ->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroEtablissement, 0u);
    EXPECT_FALSE(Messages(e).isEmpty());
}

} // namespace
} // namespace vsm
