// A student's validations in the competence framework: the pillar records
// (general or per service) and their lookups by student, level and service,
// the modern-language services shared by students, and the competence and
// sub-item validations found by level under a pillar record.

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_ElementPilierDeCompetence.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEleveCompetence.h"
#include "model/tables/TableAmb_RelationEleveElementPilier.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEleveSousItem.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousItem.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using V = std::vector<uint32_t>;
V Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
std::span<const uint32_t> Vue(const V& A) { return std::span<const uint32_t>(A); }

const TDateTime Jour = EncodeDate(2026, 11, 16);

void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreIndividu,
                    {nullptr, ABase.Table("InspecteurPedagogique"), ABase.Table("Personnel"), ABase.Table("Professeur"),
                     ABase.Table("ProfesseurHistorique"), ABase.Table("PersonnelHistorique")});
    AAssoc.Declarer(&TypeInfoTypeGenreService, {ABase.Table("SousMatiere"), ABase.Table("Matiere")});
}

class CompetencesEleves : public ::testing::Test {
protected:
    CompetencesEleves()
        : FAnnee(&FGrille), FConfiguration(&FAnnee), FBase(TablesAmb(),
                                                           {{"TParametresAnnee", &FAnnee},
                                                            {"TParametresGrille", &FGrille},
                                                            {"TParametresNotation", &FNotation},
                                                            {"TParametresRessources", &FRessources},
                                                            {"TParametresPrevisionnel", &FPrevisionnel},
                                                            {"TParametresConfiguration", &FConfiguration},
                                                            {"TParametresContact", nullptr}},
                                                           DeclarerGenres),
          FArticles(FBase) {
        FProf = FArticles.Professeur(QStringLiteral("Dupont"));
        FA = FArticles.Eleve(QStringLiteral("Martin"));
        FB = FArticles.Eleve(QStringLiteral("Bernard"));
        FC = FArticles.Eleve(QStringLiteral("Durand"));
        const uint32_t classe = FArticles.Classe(QStringLiteral("3A"));
        auto& matieres = FBase.Xi<TXiMatiere>("Matiere");
        TypeMatiere m;
        matieres.InitialiserArticle(m);
        m.Libelle = QStringLiteral("Anglais");
        m.Code = QStringLiteral("ANG");
        const uint32_t anglais = matieres.Creer(m);
        m.Libelle = QStringLiteral("Allemand");
        m.Code = QStringLiteral("ALL");
        const uint32_t allemand = matieres.Creer(m);
        m.Libelle = QStringLiteral("Espagnol");
        m.Code = QStringLiteral("ESP");
        const uint32_t espagnol = matieres.Creer(m);
        auto& groupes = FBase.Xi<TXiGroupe>("Groupe");
        TypeGroupe g;
        groupes.InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QStringLiteral("LV1");
        const uint32_t groupe = groupes.Creer(g);
        FS1 = Service(anglais, classe, 0);
        FS2 = Service(allemand, classe, 0);
        FS3 = Service(espagnol, classe, 0);
        FSGroupe = Service(anglais, 0, groupe);

        auto& paliers = FBase.Xi<TXiPalier>("Palier");
        TypePalier p;
        p.Code = QStringLiteral("P3");
        p.Libelle = p.Code;
        p.Ordre = 3;
        FP3 = paliers.Creer(p);
        p.Code = QStringLiteral("P2");
        p.Libelle = p.Code;
        p.Ordre = 2;
        FP2 = paliers.Creer(p);
        FLVE = Pilier(QStringLiteral("LVE-A2"), 1);
        FInfCom = Pilier(QStringLiteral("INFCOM"), 2);
        FMath = Pilier(QStringLiteral("MATHS"), 3);

        auto& niveaux = FBase.Xi<TXiNiveauDAcquisition>("NiveauDAcquisition");
        TypeNiveauDAcquisition n;
        niveaux.InitialiserArticle(n);
        n.Libelle = QStringLiteral("Acquis");
        n.Ordre = 1;
        FAcquis = niveaux.Creer(n);
        n.Libelle = QStringLiteral("Non acquis");
        n.Ordre = 2;
        FNonAcquis = niveaux.Creer(n);
    }

    TXiRelationElevePilierDeCompetence& R() {
        return FBase.Xi<TXiRelationElevePilierDeCompetence>("RelationElevePilierDeCompetence");
    }
    TXiRelationEleveCompetence& RC() { return FBase.Xi<TXiRelationEleveCompetence>("RelationEleveCompetence"); }
    TXiRelationEleveSousItem& RS() { return FBase.Xi<TXiRelationEleveSousItem>("RelationEleveSousItem"); }

    uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe) {
        auto& t = FBase.Xi<TXiService>("Service");
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = FProf;
        const uint32_t n = t.Creer(s);
        t.LireArticle(n, s);
        s.IdentServicePere = s.Ident;
        t.Modifier(n, s);
        return n;
    }
    uint32_t Pilier(const QString& ACode, int32_t AOrdre) {
        TypePilierDeCompetence p;
        p.Code = ACode;
        p.Libelle = ACode;
        p.Ordre = AOrdre;
        p.OrigineCreation = TXiPilierDeCompetence::OrigineCreationDeCode(ACode);
        return FBase.Xi<TXiPilierDeCompetence>("PilierDeCompetence").Creer(p);
    }
    uint32_t Fiche(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService = 0, uint32_t ANiveau = 0,
                   const QString& AObservation = QString()) {
        TypeRelationElevePilierDeCompetence r;
        R().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        r.NumeroService = AService;
        r.NumeroNiveauDAcquisition = ANiveau;
        r.Observation = AObservation;
        return R().Creer(r);
    }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    TParametresRessources FRessources;
    TParametresPrevisionnel FPrevisionnel;
    TParametresConfiguration FConfiguration;
    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FProf = 0, FA = 0, FB = 0, FC = 0, FS1 = 0, FS2 = 0, FS3 = 0, FSGroupe = 0;
    uint32_t FP3 = 0, FP2 = 0, FLVE = 0, FInfCom = 0, FMath = 0, FAcquis = 0, FNonAcquis = 0;
};

TEST_F(CompetencesEleves, FichesDePilierParEleveEtPalier) {
    const uint32_t general = Fiche(FA, FMath, FP3);
    const uint32_t duService = Fiche(FA, FMath, FP3, FS1, 0, QStringLiteral("Bon travail"));
    const uint32_t p2 = Fiche(FA, FMath, FP2, 0, FAcquis);
    const uint32_t lve = Fiche(FA, FLVE, FP3, FS2);
    // One record per student, pillar, level and service.
    EXPECT_THROW(Fiche(FA, FMath, FP3), EExceptionCreationImpossible);
    EXPECT_THROW(Fiche(FA, FMath, 0), EOperationImpossibleCS);

    EXPECT_EQ(R().ChercherParElevePilierPalierService(FA, FMath, FP3, FS1), duService);
    EXPECT_EQ(R().ChercherParElevePilierPalierService(FA, FMath, FP3, FS2), 0u);
    EXPECT_EQ(Vecteur(R().ListerPiliersDEleve(FA)), (V{FLVE, FMath}));
    // The lower number for one service, every service's record for all.
    EXPECT_EQ(Vecteur(R().ListerParEleveEtPalier(FA, FP3)), (V{lve, general}));
    EXPECT_EQ(Vecteur(R().ListerParEleveEtPalierTousServices(FA, FP3)), (V{lve, general, duService}));
    EXPECT_TRUE(R().ListerParEleveEtPalier(FA, 0).empty());
    EXPECT_TRUE(R().ListerParEleveEtPalier(0, FP3).empty());
    // By level number (P3 was made first), then service.
    EXPECT_EQ(Vecteur(R().ListerParEleveEtPilier(FA, FMath)), (V{general, duService, p2}));

    struct Cas {
        uint32_t Fiche;
        bool Renseigne;
    };
    for (const Cas& c : {Cas{general, false}, Cas{duService, true}, Cas{p2, true}, Cas{999, false}})
        EXPECT_EQ(R().EstRenseigne(c.Fiche), c.Renseigne) << c.Fiche;
    EXPECT_EQ(R().NiveauDAcquisition(999), 0u);
    EXPECT_TRUE(R().EnsembleElevesDePilier(FMath).IsEqual({FA}));
}

TEST_F(CompetencesEleves, ServicesDeLangueEtINFCOM) {
    Fiche(FA, FLVE, FP3, FS1);
    Fiche(FA, FLVE, FP3, FS2);
    Fiche(FA, FLVE, FP2, FSGroupe);
    Fiche(FB, FLVE, FP3, FS2);
    Fiche(FB, FLVE, FP3, FS3);
    Fiche(FB, FLVE, FP3);
    EXPECT_EQ(Vecteur(R().ListerServicesLVEDeEleve(FA)), (V{FS1, FS2})) << "a group's service is never listed";
    EXPECT_TRUE(R().ListerServicesLVEDeEleve(0).empty());
    const V ab{FA, FB}, ba{FB, FA}, aucun{};
    EXPECT_TRUE(R().ServicesLVECommuns(Vue(ab)).IsEqual({FS2}));
    EXPECT_TRUE(R().ServicesLVECommuns(Vue(ba)).IsEqual({FS2}));
    EXPECT_EQ(R().ServicesLVECommuns(Vue(aucun)).Count(), 0);
    EXPECT_EQ(Vecteur(R().ListerServicesLVEDeEleveP3(FB)), (V{FS2, FS3}));

    const uint32_t ia = Fiche(FA, FInfCom, FP3);
    Fiche(FB, FInfCom, FP3, FS1);
    const uint32_t ic = Fiche(FC, FInfCom, FP3);
    const V abc{FA, FB, FC};
    EXPECT_EQ(Vecteur(R().ListerINFCOMP3ParEleves(Vue(abc))), (V{ia, ic})) << "only the general records";
}

TEST_F(CompetencesEleves, ValidationsDeNiveauSousLaFiche) {
    TypeElementPilierDeCompetence e;
    e.NumeroPilierDeCompetence = FMath;
    e.NumeroPalier = FP3;
    e.Ordre = 1;
    const uint32_t element = FBase.Xi<TXiElementPilierDeCompetence>("ElementPilierDeCompetence").Creer(e);
    auto competence = [&](int32_t AOrdre) {
        TypeCompetence c;
        c.NumeroElementPilierDeCompetence = element;
        c.Ordre = AOrdre;
        c.IdCompetence = TXiCompetence::NouvelIdCompetence();
        return FBase.Xi<TXiCompetence>("Competence").Creer(c);
    };
    const uint32_t c1 = competence(1), c2 = competence(2);
    TypeSousItem s;
    s.NumeroCompetence = c1;
    s.Ordre = 1;
    s.Libelle = s.IdSousItem = QStringLiteral("s1");
    const uint32_t s1 = FBase.Xi<TXiSousItem>("SousItem").Creer(s);

    const uint32_t fiche = Fiche(FA, FMath, FP3, FS1);
    const uint32_t autre = Fiche(FA, FMath, FP3, FS2);
    auto valider = [&](uint32_t AFiche, uint32_t ACompetence, uint32_t ANiveau, TypeGenreIndividu AGenre,
                       uint32_t AIndividu, TDateTime ADate) {
        TypeRelationEleveCompetence v;
        RC().InitialiserArticle(v);
        v.NumeroEleve = FA;
        v.NumeroCompetence = ACompetence;
        v.NumeroRelationElevePilier = AFiche;
        v.NumeroNiveauDAcquisition = ANiveau;
        v.GenreIndividu = AGenre;
        v.NumeroIndividu = AIndividu;
        v.DateEvaluation = ADate;
        return RC().Creer(v);
    };
    TypeRelationEleveCompetence neuf;
    RC().InitialiserArticle(neuf);
    EXPECT_EQ(neuf.GenreIndividu, tGI_Administratif);

    const uint32_t v1 = valider(fiche, c1, FAcquis, tGI_Professeur, FProf, Jour);
    const uint32_t v2 = valider(fiche, c2, FNonAcquis, tGI_Professeur, FProf, Jour + 1);
    valider(autre, c2, FAcquis, tGI_Administratif, 0, Jour);
    EXPECT_THROW(valider(fiche, c1, FAcquis, tGI_Professeur, FProf, Jour), EExceptionCreationImpossible);
    EXPECT_THROW(valider(autre, c1, FAcquis, tGI_Professeur, FProf + 100, Jour), EOperationImpossibleCS);
    EXPECT_THROW(R().Supprimer(fiche), EOperationImpossibleCS) << "validations point to it";

    EXPECT_EQ(Vecteur(RC().ListerCompetencesDeNiveau(FA, FMath, FP3, FS1, FAcquis)), (V{v1}));
    EXPECT_EQ(RC().NombreCompetencesDeNiveau(FA, FMath, FP3, FS1, FNonAcquis), 1);
    // No record for that service: nothing, even though another service has some.
    EXPECT_TRUE(RC().ListerCompetencesDeNiveau(FA, FMath, FP3, FS3, FAcquis).empty());
    EXPECT_EQ(Vecteur(RC().ListerParIndividuEntreDates(FProf, tGI_Professeur, Jour, Jour + 1)), (V{v1, v2}));
    EXPECT_EQ(Vecteur(RC().ListerParIndividuEntreDates(FProf, tGI_Professeur, Jour + 1, Jour + 1)), (V{v2}));
    TypeGenreIndividu genre;
    uint32_t individu = 0;
    EXPECT_FALSE(RC().GetIndividu(999, genre, individu));
    EXPECT_EQ(genre, tGI_Administratif);

    TypeRelationEleveSousItem vs;
    RS().InitialiserArticle(vs);
    vs.NumeroEleve = FA;
    vs.NumeroSousItem = s1;
    vs.NumeroRelationElevePilier = fiche;
    vs.NumeroNiveauDAcquisition = FAcquis;
    const uint32_t rs = RS().Creer(vs);
    EXPECT_EQ(Vecteur(RS().ListerSousItemsDeNiveau(FA, FMath, FP3, FS1, FAcquis)), (V{rs}));
    EXPECT_TRUE(RS().ListerSousItemsDeNiveau(FA, FMath, FP3, FS2, FAcquis).empty());
    EXPECT_EQ(RS().GetNumeroSousItem(rs), s1);
    EXPECT_EQ(RS().GetNumeroSousItem(999), 0u);
}

} // namespace
} // namespace vsm
