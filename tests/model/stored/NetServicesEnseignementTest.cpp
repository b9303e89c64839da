// The stored forms of the teaching services, the ministry services and the
// forecast services: the layout each file gets and its width, the subject
// table of a service's kind, the class-or-group rule, the weekly volumes of
// files before 23, the co-teaching flag of grades files before 20, the group
// kind of a ministry service and the forecast-service hierarchy while a base
// file is read.

#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresGrille.h"
#include "model/stored/NetTableAmb_Service.h"
#include "model/stored/NetTableAmb_ServiceGEP.h"
#include "model/stored/NetTableAmb_ServicePrevisionnel.h"
#include "model/tables/TableAmb_ClassePrev.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationServicesPrevisionnels.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetServicesEnseignement : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetServicesEnseignement() {
        FProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
        FClasse = FArticles.Classe(QStringLiteral("4B"));
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QStringLiteral("Latin");
        FGroupe = FBase.Xi<TXiGroupe>().Creer(g);
        FMatiere = Matiere(QStringLiteral("ANGLAIS"));
        TypeClassePrev c;
        FBase.Xi<TXiClassePrev>().InitialiserArticle(c);
        c.Nom = QStringLiteral("6A prévisionnelle");
        FClassePrev = FBase.Xi<TXiClassePrev>().Creer(c);
    }
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        FBase.Xi<TXiMatiere>().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.left(4);
        return FBase.Xi<TXiMatiere>().Creer(m);
    }
    uint32_t SousMatiere(uint32_t AMere, const QString& ALibelle) {
        TypeSousMatiere m;
        FBase.Xi<TXiSousMatiere>().InitialiserArticle(m);
        m.NumeroMatiereMere = AMere;
        m.Libelle = ALibelle;
        return FBase.Xi<TXiSousMatiere>().Creer(m);
    }
    uint32_t Service(uint32_t AMatiere, bool ACoEnseignement = false) {
        TypeService s;
        FBase.Xi<TXiService>().InitialiserArticle(s);
        s.NumeroMatiere = AMatiere;
        s.NumeroProfesseur = FProfesseur;
        s.NumeroClasse = FClasse;
        s.EstEnCoEnseignement = ACoEnseignement;
        return FBase.Xi<TXiService>().Creer(s);
    }
    // A stored service of the class and teacher.
    template <class TNetRec>
    TNetRec Stocke(uint32_t AIdent, bool AEstService, uint32_t AIdentMatiere) {
        TNetRec s;
        s.Ident = AIdent;
        s.EstService = AEstService;
        s.IdentMatiere = AIdentMatiere;
        s.IdentProfesseur = Ident<TXiProfesseur>(FProfesseur);
        s.IdentClasse = Ident<TXiClasse>(FClasse);
        return s;
    }
    uint32_t ServicePrevisionnel(uint32_t ANombreDeFils, bool AEstRegroupement) {
        auto& t = FBase.Xi<TXiServicePrevisionnel>();
        TypeServicePrevisionnel s;
        t.InitialiserArticle(s);
        s.NombreDeFils = ANombreDeFils;
        s.EstRegroupement = AEstRegroupement;
        s.NumeroMatiere = FMatiere;
        s.NumeroClassePrev = FClassePrev;
        return t.Creer(s);
    }
    TypeServicePrevisionnel LireServicePrevisionnel(uint32_t ANumero) {
        TypeServicePrevisionnel s;
        EXPECT_TRUE(FBase.Xi<TXiServicePrevisionnel>().LireArticleSiExiste(ANumero, s));
        return s;
    }
    uint32_t FProfesseur = 0, FClasse = 0, FGroupe = 0, FMatiere = 0, FClassePrev = 0;
};

TEST_F(NetServicesEnseignement, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_KORVANE, {19, 0, 0, 0}, u"SERVICE", "TNetServiceKORAvantAmberon"},
        {POV_KORVANE, {21, 0, 0, 0}, u"SERVICE", "TNetServiceAmbAvant23_0_0"},
        {POV_AMBERON, {19}, u"SERVICE", "TNetServiceAmbAvant23_0_0"},
        {POV_AMBERON, {22, 5, 0, 0}, u"SERVICE", "TNetServiceAmbAvant23_0_0"},
        {POV_AMBERON, {23}, u"SERVICE", "TNetService"},
        {POV_TEV, {19, 0, 0, 0}, u"SERVICEGEP", "TNetServiceGEPTEVAvantAmberon"},
        {POV_AMBERON, {19, 0, 0, 0}, u"SERVICEGEP", ""},
        {POV_KORVANE, {20, 0, 0, 0}, u"SERVICEGEP", "TNetServiceGEP"},
        {POV_KORVANE, {19}, u"SERVICEPREVISIONNEL", ""},
        {POV_TEV, {19}, u"SERVICEPREVISIONNEL", "TNetServicePrevisionnel"},
        {POV_AMBERON, {19}, u"RELATIONSERVICESPREVISIONNELS", ""},
        {POV_AMBERON, {20, 0, 0, 0}, u"RELATIONSERVICESPREVISIONNELS", "TNetRelationServicesPrevisionnels"},
        {POV_KORVANE, {19}, u"RELATIONSERVICEPREVISIONNELMATIEREMEF", ""},
        {POV_SN, {1}, u"RELATIONSERVICEPREVISIONNELMATIEREMEF", "TNetRelationServicePrevisionnelMatiereMEF"},
        {POV_AMBERON, {19}, u"RELATIONSTRUCTURESERVICECLASSEPREV", ""},
        {POV_TEV, {2}, u"RELATIONSTRUCTURESERVICECLASSEPREV", "TNetRelationStructureServiceClassePrev"},
    });
}

TEST_F(NetServicesEnseignement, RecordsTakeTheirStatedWidthInTheFile) {
    Instancier(POV_AMBERON, V({23}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SERVICE"), TypeNetService()), 73);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SERVICEPREVISIONNEL"), TypeNetServicePrevisionnel()), 65);
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONSERVICESPREVISIONNELS"), TypeNetRelationServicesPrevisionnels()),
        12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONSERVICEPREVISIONNELMATIEREMEF"),
                                             TypeNetRelationServicePrevisionnelMatiereMEF()),
              12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONSTRUCTURESERVICECLASSEPREV"),
                                             TypeNetRelationStructureServiceClassePrev()),
              12);
    Instancier(POV_AMBERON, V({22, 5, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SERVICE"), TypeNetServiceAmbAvant23_0_0()), 69);
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SERVICE"), TypeNetServiceKORAvantAmberon()), 68);
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SERVICEGEP"), TypeNetServiceGEPTEVAvantAmberon()), 81);
}

TEST_F(NetServicesEnseignement, AServiceNeedsAClassOrAGroup) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetService>(u"SERVICE");
    ASSERT_TRUE(net);
    struct Cas {
        bool Classe, Groupe;
        QStringList Erreurs;
    };
    const Cas cas[] = {{false,
                        false,
                        {QStringLiteral("Article inexistant TXiClasse - IDENT = 0"),
                         QStringLiteral("Article inexistant TXiGroupe - IDENT = 0")}},
                       {true, false, {}},
                       {false, true, {}},
                       {true, true, {}}};
    for (const Cas& c : cas) {
        TypeNetService s = Stocke<TypeNetService>(40, true, Ident<TXiMatiere>(FMatiere));
        s.IdentClasse = c.Classe ? Ident<TXiClasse>(FClasse) : 0;
        s.IdentGroupe = c.Groupe ? Ident<TXiGroupe>(FGroupe) : 0;
        TypeService r;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
        EXPECT_EQ(Messages(e), c.Erreurs) << c.Classe << c.Groupe;
        EXPECT_EQ(r.NumeroClasse, c.Classe ? FClasse : 0u);
        EXPECT_EQ(r.NumeroGroupe, c.Groupe ? FGroupe : 0u);

        // Writing applies the same rule to the record's numbers.
        TypeNetService ecrit;
        e = nullptr;
        net->ConvertirTypeEnNet(r, ecrit, e, 0, GenreConversionModification);
        QStringList attendues;
        for (const QString& m : c.Erreurs)
            attendues << QString(m).replace(QStringLiteral("IDENT"), QStringLiteral("Numero"));
        EXPECT_EQ(Messages(e), attendues);
    }
}

TEST_F(NetServicesEnseignement, TheKindOfAServiceChoosesTheTableOfItsSubject) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetService>(u"SERVICE");
    ASSERT_TRUE(net);
    const uint32_t oral = SousMatiere(FMatiere, QStringLiteral("Oral"));
    struct Cas {
        bool EstService;
        uint32_t IdentMatiere;
        TypeGenreService Genre;
        uint32_t Numero;
    };
    const Cas cas[] = {{true, Ident<TXiMatiere>(FMatiere), GS_Matiere, FMatiere},
                       {false, Ident<TXiSousMatiere>(oral), GS_SousMatiere, oral}};
    for (const Cas& c : cas) {
        TypeNetService s = Stocke<TypeNetService>(41, c.EstService, c.IdentMatiere);
        s.IdentRelationMatiereMEFGEP = 1234;
        s.VolumeHoraire = TypeDuree(0.125);
        TypeService r;
        FBase.Xi<TXiService>().InitialiserArticle(r);
        r.Visible = false;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
        EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.GenreService, c.Genre);
        EXPECT_EQ(r.NumeroMatiere, c.Numero);
        EXPECT_TRUE(r.Visible);
        EXPECT_EQ(r.VolumeHoraire.FValeur, 0.125);

        TypeNetService ecrit;
        ecrit.IdentRelationMatiereMEFGEP = 99;
        net->ConvertirTypeEnNet(r, ecrit, e, 0, GenreConversionModification);
        EXPECT_FALSE(e);
        EXPECT_EQ(ecrit.EstService, c.EstService);
        EXPECT_EQ(ecrit.IdentMatiere, c.IdentMatiere);
        EXPECT_EQ(ecrit.IdentRelationMatiereMEFGEP, 0u);
    }
    // The same ident read as the other kind is looked up in the other table.
    TypeNetService s = Stocke<TypeNetService>(42, false, Ident<TXiMatiere>(FMatiere) + 500);
    TypeService r;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_EQ(
        Messages(e),
        QStringList{
            QStringLiteral("Article inexistant TXiSousMatiere - IDENT = %1").arg(Ident<TXiMatiere>(FMatiere) + 500)});
}

TEST_F(NetServicesEnseignement, VolumesOfFilesBefore23AreCountsOfGridPlaces) {
    Convertisseurs();
    Instancier(POV_AMBERON, V({22, 5, 0, 0}));
    auto* net = Net<TNetServiceAmbAvant23_0_0>(u"SERVICE");
    ASSERT_TRUE(net);
    const QString nom = QString::fromUtf16(NomConvertisseurVolumeHoraireServiceAvant23);
    ASSERT_TRUE(Convertisseurs().ContainsKey(nom));
    const uint32_t garde = Service(FMatiere);
    const uint32_t supprime = Service(Matiere(QStringLiteral("HISTOIRE")));
    for (const auto& [numero, places] : {std::pair{garde, 4u}, std::pair{supprime, 2u}}) {
        auto s = Stocke<TypeNetServiceAmbAvant23_0_0>(Ident<TXiService>(numero), true, Ident<TXiMatiere>(FMatiere));
        s.VolumeHoraire = places;
        TypeService r;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
        EXPECT_EQ(r.VolumeHoraire.FValeur, 0.0);
    }
    FBase.Xi<TXiService>().Supprimer(supprime);

    IPtr<IErreur> e = Convertisseurs().TraiterPostLecture();
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    TypeService s;
    ASSERT_TRUE(FBase.Xi<TXiService>().LireArticleSiExiste(garde, s));
    EXPECT_EQ(s.VolumeHoraire.FValeur, FBase.ParametresGrille().DureeNombrePlaces(4).FValeur);

    // A file of version 23 has no counts to convert.
    Reinitialiser();
    Instancier(POV_AMBERON, V({23}));
    EXPECT_TRUE(Net<TNetService>(u"SERVICE"));
}

TEST_F(NetServicesEnseignement, ASubServiceOfAnOldGradesFileMayComeFromCoTeaching) {
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetServiceKORAvantAmberon>(u"SERVICE");
    ASSERT_TRUE(net);
    const uint32_t francais = Matiere(QStringLiteral("FRANCAIS"));
    const uint32_t coEnseigne = Service(francais, true);
    const uint32_t seul = Service(Matiere(QStringLiteral("LATIN")), false);
    const uint32_t memeLibelle = SousMatiere(francais, QStringLiteral("FRANCAIS"));
    const uint32_t autreLibelle = SousMatiere(francais, QStringLiteral("Français"));
    struct Cas {
        const char* Quoi;
        bool EstService;
        uint32_t SousMatiere, Pere;
        bool Attendu;
        int Erreurs;
    };
    const Cas cas[] = {{"subject service", true, 0, coEnseigne, false, 0},
                       {"co-taught parent, same label", false, memeLibelle, coEnseigne, true, 0},
                       {"co-taught parent, label differs in case", false, autreLibelle, coEnseigne, false, 0},
                       {"parent not co-taught", false, memeLibelle, seul, false, 0},
                       {"parent not in the base", false, memeLibelle, 0, false, 1}};
    for (const Cas& c : cas) {
        auto s = Stocke<TypeNetServiceKORAvantAmberon>(
            60, c.EstService, c.EstService ? Ident<TXiMatiere>(francais) : Ident<TXiSousMatiere>(c.SousMatiere));
        s.IdentServicePere = c.Pere ? Ident<TXiService>(c.Pere) : 9999;
        TypeService r;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
        EXPECT_EQ(r.EstIssuDeCoEnseignement, c.Attendu) << c.Quoi;
        EXPECT_EQ(Messages(e).size(), c.Erreurs) << c.Quoi;
        EXPECT_EQ(r.IdentServicePere, s.IdentServicePere) << c.Quoi;
    }
}

// The group's table follows the kind; an ident of no article names the table looked in.
TEST_F(NetServicesEnseignement, TheGroupOfAMinistryServiceIsAGroupOrADivisionByItsKind) {
    Instancier(POV_TEV, V({23}));
    auto* net = Net<TNetServiceGEP>(u"SERVICEGEP");
    ASSERT_TRUE(net);
    struct Cas {
        bool TypeGroupe;
        TypeGenreGroupeServiceGEP Genre;
        const char* Table;
    };
    const Cas cas[] = {{true, EstUnGroupeGEP, "TXiGroupeGEP"}, {false, EstUneDivisionGEP, "TXiDivisionGEP"}};
    for (const Cas& c : cas) {
        TypeNetServiceGEP s;
        s.Ident = 8;
        s.TypeGroupe = c.TypeGroupe;
        s.IdentGroupe = 555;
        TypeServiceGEP r;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
        EXPECT_EQ(r.GenreGroupe, c.Genre);
        EXPECT_TRUE(
            Messages(e).contains(QStringLiteral("Article inexistant %1 - IDENT = 555").arg(QLatin1String(c.Table))))
            << Messages(e).join(QLatin1Char('|')).toStdString();
        r.NumeroGroupe = 0;
        TypeNetServiceGEP ecrit;
        e = nullptr;
        net->ConvertirTypeEnNet(r, ecrit, e, 0, GenreConversionModification);
        EXPECT_EQ(ecrit.TypeGroupe, c.TypeGroupe);
        EXPECT_TRUE(
            Messages(e).contains(QStringLiteral("Article inexistant %1 - Numero = 0").arg(QLatin1String(c.Table))));
    }
}

TEST_F(NetServicesEnseignement, WhileAFileIsReadAForecastServiceIsItsOwnParentUntilARelationNamesIt) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetServicePrevisionnel>(u"SERVICEPREVISIONNEL");
    ASSERT_TRUE(net);
    const uint32_t autre = ServicePrevisionnel(0, false);
    TypeNetServicePrevisionnel s;
    s.Ident = 300;
    s.EstPere = false;
    s.IdentServicePere = Ident<TXiServicePrevisionnel>(autre);

    // Outside file reading (a command), the stored parent is translated.
    TypeServicePrevisionnel r;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_EQ(r.NumeroServicePere, autre);
    EXPECT_FALSE(r.EstPere);

    FNetBase->AjouterEtat(ENB_LectureEnCours);
    r = TypeServicePrevisionnel();
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_EQ(r.NumeroServicePere, 0u);
    EXPECT_TRUE(r.EstPere);
    r = TypeServicePrevisionnel();
    net->ConvertirNetEnType(s, r, e, GenreConversionModification);
    EXPECT_EQ(r.NumeroServicePere, autre);
    FNetBase->RetirerEtat(ENB_LectureEnCours);

    // Once stored, a parent is its own parent.
    const uint32_t lu = ServicePrevisionnel(0, false);
    TypeServicePrevisionnel p = LireServicePrevisionnel(lu);
    p.EstPere = true;
    FBase.Xi<TXiServicePrevisionnel>().Modifier(lu, p);
    e = nullptr;
    net->ApresInsertionLecture(&s, lu, e, &p);
    EXPECT_FALSE(e);
    EXPECT_EQ(LireServicePrevisionnel(lu).NumeroServicePere, lu);
}

TEST_F(NetServicesEnseignement, ARelationGivesItsChildItsParent) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetRelationServicesPrevisionnels>(u"RELATIONSERVICESPREVISIONNELS");
    ASSERT_TRUE(net);
    struct Cas {
        const char* Quoi;
        uint32_t FilsDuFils;
        bool PereRegroupement;
        bool EstPere;
    };
    const Cas cas[] = {{"child with children", 2, false, true},
                       {"child of a grouping", 0, true, true},
                       {"plain child", 0, false, false}};
    auto& relations = FBase.Xi<TXiRelationServicesPrevisionnels>();
    for (const Cas& c : cas) {
        const uint32_t pere = ServicePrevisionnel(1, c.PereRegroupement);
        const uint32_t fils = ServicePrevisionnel(c.FilsDuFils, false);
        TypeRelationServicesPrevisionnels r;
        relations.InitialiserArticle(r);
        r.NumeroServicePere = pere;
        r.NumeroServiceFils = fils;
        const uint32_t relation = relations.Creer(r);
        IPtr<IErreur> e;
        net->ApresInsertionLecture(nullptr, relation, e, &r);
        EXPECT_FALSE(e) << c.Quoi;
        const TypeServicePrevisionnel s = LireServicePrevisionnel(fils);
        EXPECT_EQ(s.NumeroServicePere, pere) << c.Quoi;
        EXPECT_EQ(s.EstPere, c.EstPere) << c.Quoi;
    }
    // A relation that is not there changes nothing.
    const uint32_t seul = ServicePrevisionnel(0, false);
    TypeRelationServicesPrevisionnels r;
    IPtr<IErreur> e;
    net->ApresInsertionLecture(nullptr, 4242, e, &r);
    EXPECT_FALSE(e);
    EXPECT_EQ(LireServicePrevisionnel(seul).NumeroServicePere, 0u);
}

} // namespace
} // namespace vsm
