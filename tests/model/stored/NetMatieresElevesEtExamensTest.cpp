// The stored forms of the student-subject, subject-group and exam-test
// relations: the layout each file gets and its width, the year kinds and
// history students of old grades files, the service of files from 23, the
// level's display fields that are not stored, and the brevet tests a base
// receives.

#include "model/stored/NetTableAmb_RelationExamenScolaireMetaMatiere.h"
#include "model/stored/NetTableAmb_RelationMatiereEleve.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_RelationExamenScolaireMetaMatiere.h"
#include "model/tables/TableAmb_RelationMatiereEleve.h"
#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"
#include "model/tables/TableAmb_RelationNiveauMetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitaireAmb_DefinitionBrevet.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace vsm {
namespace {

using essai::V;

class NetMatieresElevesEtExamens : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetMatieresElevesEtExamens() {
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        TypeMatiere m;
        FBase.Xi<TXiMatiere>().InitialiserArticle(m);
        m.Libelle = QStringLiteral("ANGLAIS");
        m.Code = QStringLiteral("ANG");
        FMatiere = FBase.Xi<TXiMatiere>().Creer(m);
        FMetaMatiere = MetaMatiere(OCMM_Utilisateur, QStringLiteral("Langues"));
        FHistoriques = Creer<TConvertisseurEleveHistorique>();
        Convertisseurs().AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                                              IPtr<IInterface>(static_cast<ITranslateurCardinal*>(FHistoriques)));
        // Old ident 900 went to the history.
        FHistoriques->Ajouter(900, 1, true);
    }
    uint32_t MetaMatiere(TypeOrigineCreationMetaMatiere AOrigine, const QString& ALibelle) {
        TypeMetaMatiere g;
        FBase.Xi<TXiMetaMatiere>().InitialiserArticle(g);
        g.OrigineCreation = AOrigine;
        g.Libelle = ALibelle;
        return FBase.Xi<TXiMetaMatiere>().Creer(g);
    }
    uint32_t FEleve = 0, FMatiere = 0, FMetaMatiere = 0;
    TConvertisseurEleveHistorique* FHistoriques = nullptr;
};

TEST_F(NetMatieresElevesEtExamens, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_AMBERON, {19}, u"RELATIONMATIEREELEVE", ""},
        {POV_KORVANE, {19}, u"RELATIONMATIEREELEVE", "TNetRelationMatiereEleveKORAvantAmberon"},
        {POV_TEV, {19}, u"RELATIONMATIEREELEVE", "TNetRelationMatiereEleve"},
        {POV_KORVANE, {10}, u"RELATIONMETAMATIEREELEVE", ""},
        {POV_KORVANE, {11, 0, 0, 0}, u"RELATIONMETAMATIEREELEVE", "TNetRelationMetaMatiereEleveKORAvantAmberon"},
        {POV_KORVANE, {20}, u"RELATIONMETAMATIEREELEVE", "TNetRelationMetaMatiereEleveAvant23"},
        {POV_AMBERON, {22, 5, 0, 0}, u"RELATIONMETAMATIEREELEVE", "TNetRelationMetaMatiereEleveAvant23"},
        {POV_AMBERON, {23}, u"RELATIONMETAMATIEREELEVE", "TNetRelationMetaMatiereEleve"},
        {POV_TEV, {19}, u"RELATIONMETAMATIEREELEVE", ""},
        {POV_TEV, {19}, u"RELATIONNIVEAUMETAMATIERE", ""},
        {POV_KORVANE, {3}, u"RELATIONNIVEAUMETAMATIERE", "TNetRelationNiveauMetaMatiere"},
        {POV_KORVANE,
         {19},
         u"RELATIONEXAMENSCOLAIREMETAMATIERE",
         "TNetRelationExamenScolaireMetaMatiereKORAvantAmberon"},
        {POV_AMBERON, {19}, u"RELATIONEXAMENSCOLAIREMETAMATIERE", ""},
        {POV_KORVANE, {20}, u"RELATIONEXAMENSCOLAIREMETAMATIERE", "TNetRelationExamenScolaireMetaMatiere"},
    });
    Instancier(POV_KORVANE, V({19}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONMATIEREELEVE"), TypeNetRelationMatiereEleveKORAvantAmberon()),
        17);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONMETAMATIEREELEVE"),
                                             TypeNetRelationMetaMatiereEleveKORAvantAmberon()),
              16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONEXAMENSCOLAIREMETAMATIERE"),
                                             TypeNetRelationExamenScolaireMetaMatiereKORAvantAmberon()),
              28);
    Instancier(POV_KORVANE, V({22}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONMETAMATIEREELEVE"), TypeNetRelationMetaMatiereEleveAvant23()),
        16);
    Instancier(POV_KORVANE, V({23}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONMATIEREELEVE"), TypeNetRelationMatiereEleve()), 18);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONMETAMATIEREELEVE"), TypeNetRelationMetaMatiereEleve()), 20);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONNIVEAUMETAMATIERE"), TypeNetRelationNiveauMetaMatiere()),
              12);
}

TEST_F(NetMatieresElevesEtExamens, OldGradesFilesNumberTheYearKindsTheOtherWayRound) {
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetRelationMatiereEleveKORAvantAmberon>(u"RELATIONMATIEREELEVE");
    ASSERT_TRUE(net);
    struct Cas {
        uint8_t Ancien;
        TypeGenreAnnee Genre;
    };
    for (const Cas& c : {Cas{0, IA_Precedente}, Cas{1, IA_EnCours}}) {
        TypeNetRelationMatiereEleveKORAvantAmberon s;
        s.Ident = 12;
        s.GenreAnnee = c.Ancien;
        s.IdentMatiere = Ident<TXiMatiere>(FMatiere);
        s.IdentEleve = Ident<TXiEleve>(FEleve);
        s.Ordre = 3;
        TypeRelationMatiereEleve r;
        FBase.Xi<TXiRelationMatiereEleve>().InitialiserArticle(r);
        r.ModaliteDElection = TypeModaliteDElection::Obligatoire;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(r.GenreAnnee, c.Genre) << int(c.Ancien);
        EXPECT_EQ(r.ModaliteDElection, TypeModaliteDElection::SansModalite);
        EXPECT_EQ(r.Ordre, 3u);
        EXPECT_EQ(r.NumeroEleve, FEleve);
    }
}

// Both old layouts drop a relation of a student moved to the history; one of
// a student found nowhere keeps its error.
TEST_F(NetMatieresElevesEtExamens, RelationsOfStudentsMovedToTheHistoryAreDropped) {
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* matieres = Net<TNetRelationMatiereEleveKORAvantAmberon>(u"RELATIONMATIEREELEVE");
    auto* groupes = Net<TNetRelationMetaMatiereEleveKORAvantAmberon>(u"RELATIONMETAMATIEREELEVE");
    ASSERT_TRUE(matieres && groupes);
    struct Cas {
        uint32_t IdentEleve;
        bool Abandon;
        QStringList Erreurs;
    };
    const Cas cas[] = {{900, true, {}},
                       {901, false, {QStringLiteral("Article inexistant TXiEleve - IDENT = 901")}},
                       {Ident<TXiEleve>(FEleve), false, {}}};
    for (const Cas& c : cas) {
        TypeNetRelationMatiereEleveKORAvantAmberon sm;
        sm.Ident = 13;
        sm.IdentMatiere = Ident<TXiMatiere>(FMatiere);
        sm.IdentEleve = c.IdentEleve;
        TypeRelationMatiereEleve rm;
        IPtr<IErreur> e;
        matieres->ConvertirNetEnType(sm, rm, e, GenreConversionCreation);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.IdentEleve;
        if (!c.Abandon) {
            EXPECT_EQ(Messages(e), c.Erreurs) << c.IdentEleve;
        }

        TypeNetRelationMetaMatiereEleveKORAvantAmberon sg;
        sg.Ident = 14;
        sg.IdentMetaMatiere = Ident<TXiMetaMatiere>(FMetaMatiere);
        sg.IdentEleve = c.IdentEleve;
        TypeRelationMetaMatiereEleve rg;
        e = nullptr;
        groupes->ConvertirNetEnType(sg, rg, e, GenreConversionCreation);
        EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.IdentEleve;
        if (!c.Abandon) {
            EXPECT_EQ(Messages(e), c.Erreurs) << c.IdentEleve;
        }
    }
}

TEST_F(NetMatieresElevesEtExamens, FilesFrom23StoreTheServiceOfASubjectGroupRelation) {
    TypeService service;
    FBase.Xi<TXiService>().InitialiserArticle(service);
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
    service.NumeroClasse = FArticles.Classe(QStringLiteral("5C"));
    const uint32_t numeroService = FBase.Xi<TXiService>().Creer(service);

    Instancier(POV_AMBERON, V({22, 5, 0, 0}));
    auto* ancien = Net<TNetRelationMetaMatiereEleveAvant23>(u"RELATIONMETAMATIEREELEVE");
    ASSERT_TRUE(ancien);
    TypeNetRelationMetaMatiereEleveAvant23 sa;
    sa.Ident = 15;
    sa.IdentMetaMatiere = Ident<TXiMetaMatiere>(FMetaMatiere);
    sa.IdentEleve = Ident<TXiEleve>(FEleve);
    sa.IdentMatiere = Ident<TXiMatiere>(FMatiere);
    TypeRelationMetaMatiereEleve r;
    r.NumeroService = 77;
    IPtr<IErreur> e;
    ancien->ConvertirNetEnType(sa, r, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(r.NumeroService, 0u);
    EXPECT_EQ(r.NumeroMatiere, FMatiere);

    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetRelationMetaMatiereEleve>(u"RELATIONMETAMATIEREELEVE");
    ASSERT_TRUE(net);
    r.NumeroService = numeroService;
    r.NumeroMatiere = 0;
    TypeNetRelationMetaMatiereEleve s;
    net->ConvertirTypeEnNet(r, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentService, Ident<TXiService>(numeroService));
    EXPECT_EQ(s.IdentMatiere, 0u);
    TypeRelationMetaMatiereEleve relu;
    net->ConvertirNetEnType(s, relu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(relu.NumeroService, numeroService);
    EXPECT_EQ(relu.NumeroMatiere, 0u);
}

TEST_F(NetMatieresElevesEtExamens, TheDisplayOfALevelsSubjectGroupIsNotStored) {
    TypeNiveau n;
    FBase.Xi<TXiNiveau>().InitialiserArticle(n);
    n.Libelle = QStringLiteral("4EME");
    const uint32_t niveau = FBase.Xi<TXiNiveau>().Creer(n);
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetRelationNiveauMetaMatiere>(u"RELATIONNIVEAUMETAMATIERE");
    ASSERT_TRUE(net);
    TypeRelationNiveauMetaMatiere r;
    FBase.Xi<TXiRelationNiveauMetaMatiere>().InitialiserArticle(r);
    r.Ident = 16;
    r.NumeroNiveau = niveau;
    r.NumeroMetaMatiere = FMetaMatiere;
    r.Ordre = 5;
    r.EstAffiche = true;
    TypeNetRelationNiveauMetaMatiere s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(r, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.Ident, 16u);
    EXPECT_EQ(s.IdentNiveau, Ident<TXiNiveau>(niveau));
    EXPECT_EQ(s.IdentMetaMatiere, Ident<TXiMetaMatiere>(FMetaMatiere));

    TypeRelationNiveauMetaMatiere vide, relu;
    FBase.Xi<TXiRelationNiveauMetaMatiere>().InitialiserArticle(vide);
    relu = vide;
    net->ConvertirNetEnType(s, relu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(relu.Ordre, vide.Ordre);
    EXPECT_EQ(relu.EstAffiche, vide.EstAffiche);
    EXPECT_EQ(relu.NumeroNiveau, niveau);
}

TEST_F(NetMatieresElevesEtExamens, OldExamTestsKeepTheirThreeCharacterCode) {
    TypeExamenScolaire x;
    FBase.Xi<TXiExamenScolaire>().InitialiserArticle(x);
    x.Abreviation = QStringLiteral("DNB");
    const uint32_t examen = FBase.Xi<TXiExamenScolaire>().Creer(x);
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* net = Net<TNetRelationExamenScolaireMetaMatiereKORAvantAmberon>(u"RELATIONEXAMENSCOLAIREMETAMATIERE");
    ASSERT_TRUE(net);
    TypeNetRelationExamenScolaireMetaMatiereKORAvantAmberon s;
    s.Ident = 17;
    s.IdentExamenScolaire = Ident<TXiExamenScolaire>(examen);
    s.IdentMetaMatiere = Ident<TXiMetaMatiere>(FMetaMatiere);
    s.CodeEpreuve = QStringLiteral("101");
    s.Coefficient = 512;
    s.Facultatif = true;
    TypeRelationExamenScolaireMetaMatiere r;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(r.CodeEpreuve, QStringLiteral("101"));
    EXPECT_EQ(r.Coefficient, 512);
    EXPECT_TRUE(r.Facultatif);
    EXPECT_EQ(r.NumeroExamenScolaire, examen);
}

class NetEpreuvesBrevet : public NetMatieresElevesEtExamens {
protected:
    // A predefined series, and every predefined subject group but
    // history-geography.
    NetEpreuvesBrevet() {
        TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(*FDefinition);
        // A series in force with a history-geography test, and a common-core
        // test that is not optional when there is one.
        const std::size_t hg = std::size_t(Histoire_Geographie);
        for (std::size_t b = NombreBrevets; b-- > 0;) {
            if ((*FDefinition)[hg][b].Code.isEmpty())
                continue;
            bool socle = false;
            for (std::size_t g = 0; g < NombreMetaMatieresBrevet; ++g)
                socle = socle || ((*FDefinition)[g][b].DansSocle && !(*FDefinition)[g][b].Facultatif &&
                                  !(*FDefinition)[g][b].Code.isEmpty());
            if (FSerie == NombreBrevets || socle)
                FSerie = b;
        }
        TypeExamenScolaire x;
        FBase.Xi<TXiExamenScolaire>().InitialiserArticle(x);
        x.OrigineCreation = OriginesExamensBrevet[FSerie < NombreBrevets ? FSerie : 0];
        x.Abreviation = QStringLiteral("ST");
        FExamen = FBase.Xi<TXiExamenScolaire>().Creer(x);
        // The table refuses some predefined groups beside others (options it
        // holds equivalent); those are simply absent here.
        for (std::size_t g = 0; g < NombreMetaMatieresBrevet; ++g) {
            if (OriginesMetaMatieresEpreuvesBrevet[g] == OCMM_Pre_HistoireGeographie)
                continue;
            try {
                FGroupes[g] = MetaMatiere(OriginesMetaMatieresEpreuvesBrevet[g],
                                          QStringLiteral("Groupe ") + QChar(char16_t(u'A' + g)));
            } catch (const Exception&) {
                FGroupes[g] = 0;
            }
        }
        Instancier(POV_AMBERON, V({23}));
    }
    void Creer(bool ASansCreation) {
        TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere gestionnaire(&FBase);
        gestionnaire.DeclarerArticlesParDefaut(ASansCreation);
    }
    TXiRelationExamenScolaireMetaMatiere& Epreuves() { return FBase.Xi<TXiRelationExamenScolaireMetaMatiere>(); }
    std::size_t FSerie = NombreBrevets;
    uint32_t FExamen = 0;
    uint32_t FGroupes[NombreMetaMatieresBrevet] = {};
    std::unique_ptr<TypeTableauEpreuveBrevet> FDefinition = std::make_unique<TypeTableauEpreuveBrevet>();
};

TEST_F(NetEpreuvesBrevet, TheTestsOfThePredefinedSeriesComeFromTheNationalDefinition) {
    ASSERT_LT(FSerie, NombreBrevets) << "no series in force with a history-geography test";
    Creer(true);
    EXPECT_EQ(Epreuves().NombreArticles(), 0u);
    Creer(false);
    uint32_t attendues = 0;
    bool socleNonFacultatif = false;
    for (std::size_t g = 0; g < NombreMetaMatieresBrevet; ++g) {
        const TypeDonneesEpreuve& d = (*FDefinition)[g][FSerie];
        const uint32_t numero = FGroupes[g] ? Epreuves().GetNumeroParExamenMetaMatiere(FExamen, FGroupes[g]) : 0;
        if (FGroupes[g] == 0 || d.Code.isEmpty()) {
            EXPECT_EQ(numero, 0u) << g;
            continue;
        }
        ++attendues;
        TypeRelationExamenScolaireMetaMatiere r;
        ASSERT_TRUE(Epreuves().LireArticleSiExiste(numero, r)) << g;
        EXPECT_EQ(r.Ordre, d.Ordre) << g;
        EXPECT_EQ(r.CodeEpreuve, d.Code) << g;
        EXPECT_EQ(r.Coefficient, d.Coefficient) << g;
        EXPECT_EQ(r.NonCalculee, d.NonCalculee) << g;
        // A test of the common core is optional.
        EXPECT_EQ(r.Facultatif, d.Facultatif || d.DansSocle) << g;
        socleNonFacultatif = socleNonFacultatif || (d.DansSocle && !d.Facultatif);
    }
    EXPECT_GT(attendues, 0u);
    if (!socleNonFacultatif)
        std::printf("(the definition gives no common-core test that is not optional)\n");
    EXPECT_EQ(Epreuves().NombreArticles(), attendues);
    // The series' history-geography test is not made without its group.
    EXPECT_EQ(FGroupes[std::size_t(Histoire_Geographie)], 0u);

    // A second run adds nothing.
    Creer(false);
    EXPECT_EQ(Epreuves().NombreArticles(), attendues);
}

} // namespace
} // namespace vsm
