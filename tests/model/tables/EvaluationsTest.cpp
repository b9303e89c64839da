// Competence evaluations: the starting record and the GUID kept unique, the
// author and the evaluated resource seen through the teaching service, the
// date walks, the marking for extraction, the items of an evaluation placed in
// the competence framework, and the students' results with the earlier-year
// items. References are checked against the table of each kind.

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_ElementPilierDeCompetence.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEvaluationEleve.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousItem.h"
#include "model/tables/decl/TablesAmb.h"

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/OvFactoryGUID.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using V = std::vector<uint32_t>;
V Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
std::span<const uint32_t> Vue(const V& A) { return std::span<const uint32_t>(A); }

const TDateTime Jour = EncodeDate(2026, 11, 16);

// The tables the school base registers for the kinds of persons, resources,
// services and evaluations.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreIndividu,
                    {nullptr, ABase.Table("InspecteurPedagogique"), ABase.Table("Personnel"), ABase.Table("Professeur"),
                     ABase.Table("ProfesseurHistorique"), ABase.Table("PersonnelHistorique")});
    AAssoc.Declarer(&TypeInfoTypeGenreRessource,
                    {ABase.Table("Professeur"), ABase.Table("Groupe"), ABase.Table("Classe"),
                     ABase.Table("PartieDeClasse"), ABase.Table("Salle")});
    AAssoc.Declarer(&TypeInfoTypeGenreService, {ABase.Table("SousMatiere"), ABase.Table("Matiere")});
    AAssoc.Declarer(&TypeInfoTypeGenreEvaluation, {ABase.Table("Evaluation"), ABase.Table("EvaluationHistorique")});
}

class Evaluations : public ::testing::Test {
protected:
    Evaluations()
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
        FDupont = FArticles.Professeur(QStringLiteral("Dupont"));
        FAaron = FArticles.Professeur(QStringLiteral("Aaron"));
        FCPE = FArticles.Personnel(QStringLiteral("Lenoir"));
        F3A = FArticles.Classe(QStringLiteral("3A"));
        F3B = FArticles.Classe(QStringLiteral("3B"));
        FMaths = Matiere(QStringLiteral("Maths"));
        FAnglais = Matiere(QStringLiteral("Anglais"));
        auto& groupes = FBase.Xi<TXiGroupe>("Groupe");
        TypeGroupe g;
        groupes.InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QStringLiteral("Anglais LV1");
        FGroupe = groupes.Creer(g);
        // Maths in 3A (Dupont, alone); English for the group; maths in 3B
        // co-taught by Dupont and Aaron.
        FS3A = Service(GS_Matiere, FMaths, F3A, 0, FDupont, 0);
        FSGroupe = Service(GS_Matiere, FAnglais, 0, FGroupe, FDupont, 0);
        FS3B = Service(GS_Matiere, FMaths, F3B, 0, FDupont, 0, true);
        const uint32_t sous = SousMatiere(FMaths, QStringLiteral("Algèbre"));
        Service(GS_SousMatiere, sous, F3B, 0, FAaron, FS3B);
    }

    TXiEvaluation& E() { return FBase.Xi<TXiEvaluation>("Evaluation"); }
    TXiEvaluationHistorique& H() { return FBase.Xi<TXiEvaluationHistorique>("EvaluationHistorique"); }
    TXiRelationEvaluationSousItem& Items() {
        return FBase.Xi<TXiRelationEvaluationSousItem>("RelationEvaluationSousItem");
    }
    TXiRelationEvaluationEleve& Resultats() { return FBase.Xi<TXiRelationEvaluationEleve>("RelationEvaluationEleve"); }
    TXiService& Services() { return FBase.Xi<TXiService>("Service"); }

    uint32_t Matiere(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiMatiere>("Matiere");
        TypeMatiere m;
        t.InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.left(3);
        return t.Creer(m);
    }
    uint32_t SousMatiere(uint32_t AMere, const QString& ALibelle) {
        TypeSousMatiere s;
        s.NumeroMatiereMere = AMere;
        s.Libelle = ALibelle;
        return FBase.Xi<TXiSousMatiere>("SousMatiere").Creer(s);
    }
    // APere 0: a root service, made its own parent the way the services do.
    uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                     uint32_t AProfesseur, uint32_t APere, bool ACoEnseignement = false) {
        TypeService s;
        Services().InitialiserArticle(s);
        s.GenreService = AGenre;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = AProfesseur;
        s.EstEnCoEnseignement = ACoEnseignement;
        if (APere) {
            s.IdentServicePere = Services().IdentDeNumero(APere);
            s.EstIssuDeCoEnseignement = Services().Contenu(APere)->EstEnCoEnseignement;
        }
        const uint32_t n = Services().Creer(s);
        if (!APere) {
            Services().LireArticle(n, s);
            s.IdentServicePere = s.Ident;
            Services().Modifier(n, s);
        }
        return n;
    }

    uint32_t Evaluation(const QString& ALibelle, uint32_t AService,
                        const std::function<void(TypeEvaluation&)>& AReglage = {}) {
        TypeEvaluation e;
        E().InitialiserArticle(e);
        e.Libelle = ALibelle;
        e.NumeroService = AService;
        e.GenreIndividu = tGI_Professeur;
        e.NumeroIndividu = FDupont;
        e.DateValidation = Jour;
        if (AReglage)
            AReglage(e);
        return E().Creer(e);
    }
    bool Extraite(uint32_t AEvaluation) { return E().GetEstExtrait(AEvaluation); }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    TParametresRessources FRessources;
    TParametresPrevisionnel FPrevisionnel;
    TParametresConfiguration FConfiguration;
    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FDupont = 0, FAaron = 0, FCPE = 0, F3A = 0, F3B = 0, FGroupe = 0, FMaths = 0, FAnglais = 0;
    uint32_t FS3A = 0, FSGroupe = 0, FS3B = 0;
};

// --- Evaluations

TEST_F(Evaluations, ArticleNeufEtGUIDUnique) {
    TypeEvaluation a, b;
    a.NumeroService = 7;
    a.Libelle = QStringLiteral("x");
    E().InitialiserArticle(a);
    E().InitialiserArticle(b);
    EXPECT_EQ(a.GenreIndividu, tGI_Professeur);
    EXPECT_EQ(a.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_TRUE(a.EstExtrait);
    EXPECT_EQ(a.NumeroService, 0u);
    EXPECT_TRUE(a.Libelle.isEmpty());
    EXPECT_FALSE(a.IdentifiantGUID == TGUID{});
    EXPECT_FALSE(a.IdentifiantGUID == b.IdentifiantGUID);

    const uint32_t e1 = Evaluation(QStringLiteral("Fractions"), FS3A);
    TypeEvaluation copie;
    E().LireArticle(e1, copie);
    EXPECT_EQ(E().ChercherParGUID(copie.IdentifiantGUID), e1);
    EXPECT_EQ(E().ChercherParGUID(b.IdentifiantGUID), 0u);
    // A second evaluation with that GUID is refused, unless made unique first;
    // the evaluation itself keeps its GUID.
    copie.Libelle = QStringLiteral("Copie");
    EXPECT_THROW(E().Creer(copie), EExceptionCreationImpossible);
    const TGUID avant = copie.IdentifiantGUID;
    E().RendreGUIDUnique(e1, copie);
    EXPECT_TRUE(copie.IdentifiantGUID == avant);
    E().RendreGUIDUnique(0, copie);
    EXPECT_FALSE(copie.IdentifiantGUID == avant);
    EXPECT_NE(E().Creer(copie), 0u);
}

TEST_F(Evaluations, ReferencesVerifieesParGenre) {
    struct Cas {
        const char* Quoi;
        std::function<void(TypeEvaluation&)> Reglage;
        bool Accepte;
    };
    const Cas cas[] = {
        {"no author", [](TypeEvaluation& e) { e.NumeroIndividu = 0; }, false},
        {"teacher missing", [](TypeEvaluation& e) { e.NumeroIndividu = 999; }, false},
        {"staff author",
         [this](TypeEvaluation& e) {
             e.GenreIndividu = tGI_Personnel;
             e.NumeroIndividu = FCPE;
         },
         true},
        {"staff member missing",
         [](TypeEvaluation& e) {
             e.NumeroIndividu = 999;
             e.GenreIndividu = tGI_Personnel;
         },
         false},
        {"administration, number unchecked",
         [](TypeEvaluation& e) {
             e.GenreIndividu = tGI_Administratif;
             e.NumeroIndividu = 999;
         },
         true},
        {"own class", [this](TypeEvaluation& e) { e.NumeroRessource = F3B; }, true},
        {"class missing", [this](TypeEvaluation& e) { e.NumeroRessource = F3B + 100; }, false},
        {"own group",
         [this](TypeEvaluation& e) {
             e.GenreRessource = TypeGenreRessource::Groupe;
             e.NumeroRessource = FGroupe;
         },
         true},
        {"missing service", [](TypeEvaluation& e) { e.NumeroService = 999; }, false},
    };
    int i = 0;
    for (const Cas& c : cas) {
        const QString libelle = QStringLiteral("E%1").arg(++i);
        if (c.Accepte)
            EXPECT_NE(Evaluation(libelle, FS3A, c.Reglage), 0u) << c.Quoi;
        else
            EXPECT_THROW(Evaluation(libelle, FS3A, c.Reglage), EOperationImpossibleCS) << c.Quoi;
    }
    // The author and the service stay while an evaluation points to them.
    EXPECT_THROW(Services().Supprimer(FS3A), EOperationImpossibleCS);
}

TEST_F(Evaluations, AuteurEtRessourceParLeService) {
    const uint32_t e3A = Evaluation(QStringLiteral("Fractions"), FS3A);
    const uint32_t eGroupe = Evaluation(QStringLiteral("Oral"), FSGroupe);
    const uint32_t e3B = Evaluation(QStringLiteral("Équations"), FS3B);
    const uint32_t ePerso = Evaluation(QStringLiteral("Vie scolaire"), 0, [this](TypeEvaluation& e) {
        e.GenreIndividu = tGI_Personnel;
        e.NumeroIndividu = FCPE;
        e.NumeroRessource = F3A;
        e.NumeroMatiere = FAnglais;
    });
    const uint32_t absente = 999;

    TypeGenreRessource genre;
    uint32_t numero = 0;
    struct CasRessource {
        uint32_t Evaluation;
        TypeGenreRessource Genre;
        uint32_t Numero;
    };
    for (const CasRessource& c : {CasRessource{e3A, TypeGenreRessource::Classe, F3A},
                                  CasRessource{eGroupe, TypeGenreRessource::Groupe, FGroupe},
                                  CasRessource{ePerso, TypeGenreRessource::Classe, F3A},
                                  CasRessource{absente, TypeGenreRessource::Classe, 0}}) {
        EXPECT_EQ(E().GetRessource(c.Evaluation, genre, numero), c.Numero != 0) << c.Evaluation;
        EXPECT_EQ(genre, c.Genre) << c.Evaluation;
        EXPECT_EQ(numero, c.Numero) << c.Evaluation;
    }

    // Co-teachers of the service count as authors; a staff member with the
    // author's number does not.
    EXPECT_TRUE(E().EstAuteur(e3B, tGI_Professeur, FDupont));
    EXPECT_TRUE(E().EstAuteur(e3B, tGI_Professeur, FAaron));
    EXPECT_FALSE(E().EstAuteur(e3A, tGI_Professeur, FAaron));
    EXPECT_FALSE(E().EstAuteur(e3B, tGI_Personnel, FDupont));
    EXPECT_TRUE(E().EstAuteur(ePerso, tGI_Personnel, FCPE));
    EXPECT_FALSE(E().EstAuteur(absente, tGI_Professeur, 0));

    TypeGenreIndividu gi;
    EXPECT_FALSE(E().GetIndividu(absente, gi, numero));
    EXPECT_EQ(gi, tGI_Professeur);
    EXPECT_TRUE(E().GetIndividu(ePerso, gi, numero));
    EXPECT_EQ(gi, tGI_Personnel);
    EXPECT_EQ(numero, FCPE);
    EXPECT_TRUE(E().EstEvaluationDePersonnel(ePerso));
    EXPECT_FALSE(E().EstEvaluationDePersonnel(e3A));

    struct CasClasse {
        uint32_t Evaluation, Classe, Groupe, Matiere;
    };
    for (const CasClasse& c : {CasClasse{e3A, F3A, 0, FMaths}, CasClasse{eGroupe, 0, FGroupe, FAnglais},
                               CasClasse{ePerso, F3A, 0, FAnglais}, CasClasse{absente, 0, 0, 0}}) {
        EXPECT_EQ(E().NumeroClasse(c.Evaluation), c.Classe) << c.Evaluation;
        EXPECT_EQ(E().NumeroGroupe(c.Evaluation), c.Groupe) << c.Evaluation;
        EXPECT_EQ(E().NumeroMatiere(c.Evaluation), c.Matiere) << c.Evaluation;
    }

    EXPECT_EQ(Vecteur(E().ListerParClasse(F3A)), (V{e3A, ePerso}));
    EXPECT_EQ(Vecteur(E().ListerParGroupe(FGroupe)), (V{eGroupe}));
    EXPECT_TRUE(E().AucuneEvaluationDeGroupe(FGroupe + 1));
    // By caption, accents and case aside.
    EXPECT_EQ(Vecteur(E().ListerParIndividu(FDupont, tGI_Professeur)), (V{e3B, e3A, eGroupe}));
    EXPECT_EQ(Vecteur(E().ListerParIndividu(FCPE, tGI_Personnel)), (V{ePerso}));
}

TEST_F(Evaluations, ValideesEntreDatesBornesComprises) {
    const auto datee = [this](const QString& ALibelle, uint32_t AService, TDateTime ADate) {
        return Evaluation(ALibelle, AService, [ADate](TypeEvaluation& e) { e.DateValidation = ADate; });
    };
    const uint32_t avant = datee(QStringLiteral("a"), FS3A, Jour - 1);
    const uint32_t pile = datee(QStringLiteral("b"), FS3A, Jour);
    const uint32_t autre = datee(QStringLiteral("c"), FS3B, Jour);
    const uint32_t apres = datee(QStringLiteral("d"), FS3A, Jour + 1);
    EXPECT_EQ(Vecteur(E().ListerValideesEntre(Jour, Jour)), (V{pile, autre}));
    EXPECT_EQ(Vecteur(E().ListerValideesEntre(Jour - 1, Jour + 1)), (V{avant, pile, autre, apres}));
    EXPECT_EQ(Vecteur(E().ListerParServiceValideesEntre(FS3A, Jour, Jour + 1)), (V{pile, apres}));
    EXPECT_TRUE(E().ListerValideesEntre(Jour + 2, Jour + 3).empty());
}

TEST_F(Evaluations, MarquageDesExtraites) {
    const uint32_t e1 = Evaluation(QStringLiteral("e1"), FS3A);
    const uint32_t e2 = Evaluation(QStringLiteral("e2"), FS3A);
    const uint32_t e3 = Evaluation(QStringLiteral("e3"), FS3B);
    EXPECT_TRUE(E().DefinirEstExtraitPourToutes(false));
    EXPECT_FALSE(E().DefinirEstExtraitPourToutes(false)) << "nothing left to change";
    EXPECT_TRUE(E().ModifierEstExtrait(e3, true));
    EXPECT_FALSE(E().ModifierEstExtrait(e3, true));
    EXPECT_FALSE(E().ModifierEstExtrait(999, true));

    const V e1e2{e1, e2};
    EXPECT_TRUE(E().MarquerExtraites(Vue(e1e2), true));
    EXPECT_TRUE(Extraite(e1));
    EXPECT_TRUE(Extraite(e2));
    EXPECT_FALSE(Extraite(e3));
    // Unmarking leaves the others alone.
    const V seul{e1};
    EXPECT_TRUE(E().MarquerExtraites(Vue(seul), false));
    EXPECT_FALSE(Extraite(e1));
    EXPECT_TRUE(Extraite(e2));

    const V sansEvaluation{FSGroupe};
    EXPECT_FALSE(E().MarquerExtraitesDeServices(Vue(sansEvaluation)));
    EXPECT_TRUE(Extraite(e2)) << "nothing changed";
    const V services{FS3B, FSGroupe};
    EXPECT_TRUE(E().MarquerExtraitesDeServices(Vue(services)));
    EXPECT_EQ((V{Extraite(e1), Extraite(e2), Extraite(e3)}), (V{false, false, true}));
}

// Records the writes handed to it, performing them on the table.
class TPersistanceJournal : public TObjetInterfacable, public IPersistanceXi {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceXi)
public:
    explicit TPersistanceJournal(TXiClientServeur_* ATable) : FTable(ATable) {}
    uint32_t CreerArticle(void* AContenu) override {
        FTable->DefinirIdentContenu(AContenu, FTable->ProchainIdent());
        return FTable->AjouterArticle(AContenu);
    }
    void ModifierArticle(uint32_t ANumero, const void* AContenu) override {
        FJournal.push_back(ANumero);
        FTable->ModifierArticle(ANumero, AContenu);
    }
    void SupprimerArticle(uint32_t ANumero) override { FTable->SupprimerArticle(ANumero); }
    QString NomTable() override { return QStringLiteral("Evaluation"); }
    V FJournal;

private:
    TXiClientServeur_* FTable;
};

// The marks are base data: each change goes through the base's recorded writes.
TEST_F(Evaluations, MarquageEnregistreCommeLesAutresEcritures) {
    const uint32_t e1 = Evaluation(QStringLiteral("e1"), FS3A);
    const uint32_t e2 = Evaluation(QStringLiteral("e2"), FS3A);
    IPtr<TPersistanceJournal> persistance(Creer<TPersistanceJournal>(&E()));
    E().SetPersistance(IPtr<IPersistanceXi>(persistance.get()));
    EXPECT_TRUE(E().ModifierEstExtrait(e2, false));
    EXPECT_TRUE(E().DefinirEstExtraitPourToutes(false));
    EXPECT_EQ(persistance->FJournal, (V{e2, e1}));
    E().SetPersistance(nullptr);
    EXPECT_FALSE(Extraite(e1));
}

// --- Items and results

class ItemsDEvaluation : public Evaluations {
protected:
    ItemsDEvaluation() {
        auto& paliers = FBase.Xi<TXiPalier>("Palier");
        TypePalier p;
        p.Code = QStringLiteral("P3");
        p.Libelle = QStringLiteral("Palier 3");
        p.Ordre = 3;
        FPalier = paliers.Creer(p);
        p.Code = QStringLiteral("P2");
        p.Libelle = QStringLiteral("Palier 2");
        p.Ordre = 2;
        FPalier2 = paliers.Creer(p);
        auto& piliers = FBase.Xi<TXiPilierDeCompetence>("PilierDeCompetence");
        TypePilierDeCompetence pi;
        pi.Code = QStringLiteral("MATH");
        pi.Ordre = 1;
        FPilier = piliers.Creer(pi);
        pi.Code = QStringLiteral("LANG");
        pi.Ordre = 2;
        FPilier2 = piliers.Creer(pi);
        const uint32_t element = Element(FPilier, FPalier, 1);
        FC1 = Competence(element, 1);
        FC2 = Competence(element, 2);
        FC3 = Competence(Element(FPilier2, FPalier2, 1), 1);
        FS1 = SousItem(FC1, 1);
        FS2 = SousItem(FC1, 2);
        FS3 = SousItem(FC2, 1);
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FEleve2 = FArticles.Eleve(QStringLiteral("Bernard"));
        auto& niveaux = FBase.Xi<TXiNiveauDAcquisition>("NiveauDAcquisition");
        TypeNiveauDAcquisition n;
        niveaux.InitialiserArticle(n);
        n.Libelle = QStringLiteral("Acquis");
        n.Ordre = 1;
        FAcquis = niveaux.Creer(n);
    }

    uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
        TypeElementPilierDeCompetence e;
        e.NumeroPilierDeCompetence = APilier;
        e.NumeroPalier = APalier;
        e.Ordre = AOrdre;
        return FBase.Xi<TXiElementPilierDeCompetence>("ElementPilierDeCompetence").Creer(e);
    }
    uint32_t Competence(uint32_t AElement, int32_t AOrdre) {
        TypeCompetence c;
        c.NumeroElementPilierDeCompetence = AElement;
        c.Ordre = AOrdre;
        c.IdCompetence = TXiCompetence::NouvelIdCompetence();
        return FBase.Xi<TXiCompetence>("Competence").Creer(c);
    }
    uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre) {
        TypeSousItem s;
        s.NumeroCompetence = ACompetence;
        s.Ordre = AOrdre;
        s.Libelle = QStringLiteral("Sous-item %1/%2").arg(ACompetence).arg(AOrdre);
        s.IdSousItem = s.Libelle;
        return FBase.Xi<TXiSousItem>("SousItem").Creer(s);
    }
    uint32_t Item(uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence,
                  TypeGenreEvaluation AGenre = tGE_Evaluation) {
        TypeRelationEvaluationSousItem i;
        Items().InitialiserArticle(i);
        i.GenreEvaluation = AGenre;
        i.NumeroEvaluation = AEvaluation;
        i.NumeroSousItem = ASousItem;
        i.NumeroCompetence = ACompetence;
        return Items().Creer(i);
    }
    uint32_t Resultat(uint32_t AItem, uint32_t AEleve, uint32_t ANiveau = 0) {
        TypeRelationEvaluationEleve r;
        Resultats().InitialiserArticle(r);
        r.NumeroRelationEvaluationSousItem = AItem;
        r.NumeroEleve = AEleve;
        r.NumeroNiveauDAcquisition = ANiveau;
        r.DateEvaluation = Jour;
        return Resultats().Creer(r);
    }
    uint32_t EvaluationHistorique(const QString& ALibelle) {
        auto& niveaux = FBase.Xi<TXiNiveau>("Niveau");
        if (!FNiveau) {
            TypeNiveau n;
            niveaux.InitialiserArticle(n);
            n.Libelle = QStringLiteral("3e");
            FNiveau = niveaux.Creer(n);
        }
        TypeEvaluationHistorique h;
        H().InitialiserArticle(h);
        // Kept evaluations carry the GUID of the evaluation they come from.
        h.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
        h.Libelle = ALibelle;
        h.GenreIndividu = tGI_Professeur;
        h.NumeroIndividu = FDupont;
        h.NumeroMatiere = FMaths;
        h.NumeroNiveau = FNiveau;
        return H().Creer(h);
    }

    uint32_t FPalier = 0, FPalier2 = 0, FPilier = 0, FPilier2 = 0, FC1 = 0, FC2 = 0, FC3 = 0, FS1 = 0, FS2 = 0, FS3 = 0;
    uint32_t FEleve = 0, FEleve2 = 0, FAcquis = 0, FNiveau = 0;
};

TEST_F(ItemsDEvaluation, UnItemParCleEtEvaluationVerifieeParGenre) {
    const uint32_t e = Evaluation(QStringLiteral("Fractions"), FS3A);
    const uint32_t h = EvaluationHistorique(QStringLiteral("Ancienne"));
    const uint32_t i = Item(e, FS1, 0);
    EXPECT_THROW(Item(e, FS1, 0), EExceptionCreationImpossible);
    // The same number in the other kind is another evaluation.
    const uint32_t iH = Item(h, FS1, 0, tGE_EvaluationHistorique);
    EXPECT_THROW(Item(h + 10, FS2, 0, tGE_EvaluationHistorique), EOperationImpossibleCS);
    EXPECT_THROW(Item(0, FS2, 0), EOperationImpossibleCS);
    EXPECT_THROW(E().Supprimer(e), EOperationImpossibleCS) << "an item points to it";

    EXPECT_EQ(Items().ChercherParCle(tGE_Evaluation, e, FS1, 0), i);
    EXPECT_EQ(Items().ChercherParCle(tGE_EvaluationHistorique, h, FS1, 0), iH);
    EXPECT_EQ(Items().ChercherParCle(tGE_EvaluationHistorique, h, FS2, 0), 0u);
    EXPECT_EQ(Items().ChercherParEvaluationEtSousItem(tGE_Evaluation, e, FS1), i);
    EXPECT_EQ(Items().ChercherParEvaluationEtCompetence(tGE_Evaluation, e, FC1), 0u);
    TypeGenreEvaluation genre;
    uint32_t numero = 0;
    EXPECT_FALSE(Items().GetEvaluation(999, genre, numero));
    EXPECT_EQ(genre, tGE_Evaluation);
    EXPECT_EQ(Items().GetGenreEvaluation(999), tGE_Evaluation);
    EXPECT_FALSE(Items().EstEvaluationHistorique(i));
    EXPECT_FALSE(Items().EstEvaluationHistorique(999));
}

TEST_F(ItemsDEvaluation, ItemsPlacesDansLeReferentiel) {
    const uint32_t e = Evaluation(QStringLiteral("Fractions"), FS3A);
    const uint32_t vide = Evaluation(QStringLiteral("Sans item"), FS3A);
    const uint32_t iC2 = Item(e, 0, FC2);
    const uint32_t iS2 = Item(e, FS2, 0);
    const uint32_t iS1 = Item(e, FS1, 0);
    const uint32_t iC3 = Item(e, 0, FC3);

    // By sub-item then competence: competence items (sub-item 0) first.
    EXPECT_EQ(Vecteur(Items().ListerParEvaluation(e, tGE_Evaluation)), (V{iC2, iC3, iS1, iS2}));
    EXPECT_EQ(Items().NumeroPilier(iS1), FPilier);
    EXPECT_EQ(Items().NumeroPilier(iC3), FPilier2);
    EXPECT_EQ(Items().NumeroPalier(iS2), FPalier);
    EXPECT_EQ(Items().NumeroPalier(iC3), FPalier2);
    EXPECT_EQ(Items().NumeroPalier(999), 0u);
    EXPECT_EQ(Items().PalierDEvaluation(tGE_Evaluation, e), FPalier);
    EXPECT_EQ(Items().PalierDEvaluation(tGE_Evaluation, vide), 0u);
    EXPECT_TRUE(Items().EvaluationConcernePalier(tGE_Evaluation, e, FPalier2));
    EXPECT_FALSE(Items().EvaluationConcernePalier(tGE_Evaluation, vide, FPalier));
    EXPECT_EQ(Vecteur(Items().ListerPiliersDEvaluation(tGE_Evaluation, e)), (V{FPilier, FPilier2}));

    // Competences of the pillar first, then its sub-items, in the framework's order.
    EXPECT_EQ(Vecteur(Items().ListerParEvaluationPilierPalier(tGE_Evaluation, e, FPilier, FPalier)),
              (V{iC2, iS1, iS2}));
    EXPECT_FALSE(Items().ExisteItemPourPilierPalier(tGE_Evaluation, e, FPilier, FPalier2));
    EXPECT_EQ(Items().NumeroServiceDeItem(iS1), FS3A);
    EXPECT_EQ(Items().NumeroServiceDeItem(999), 0u);

    const V items{iS1, 999, iC2};
    EXPECT_EQ(Vecteur(Items().ListerEvaluationsDeItems(tGE_Evaluation, Vue(items))), (V{e}));
    EXPECT_TRUE(Items().ListerEvaluationsDeItems(tGE_EvaluationHistorique, Vue(items)).empty());
    const V sousItems{FS2, FS1, FS3};
    EXPECT_EQ(Vecteur(Items().ListerParSousItemsEtGenre(tGE_Evaluation, Vue(sousItems))), (V{iS2, iS1}));
}

TEST_F(ItemsDEvaluation, ItemsDeClassePilierPalier) {
    EXPECT_TRUE(Items().ListerItemsDeClassePilierPalier(F3A, FPilier, FPalier).empty());
    const uint32_t e = Evaluation(QStringLiteral("Fractions"), FS3A);
    const uint32_t iC1 = Item(e, 0, FC1);
    const uint32_t iS2 = Item(e, FS2, 0);
    const uint32_t iS1 = Item(e, FS1, 0);
    Item(Evaluation(QStringLiteral("Autre classe"), FS3B), FS1, 0);
    EXPECT_EQ(Vecteur(Items().ListerItemsDeClassePilierPalier(F3A, FPilier, FPalier)), (V{iS1, iS2, iC1}));
    EXPECT_TRUE(Items().ListerItemsDeClassePilierPalier(F3A, FPilier2, FPalier2).empty());
}

TEST_F(ItemsDEvaluation, ResultatsDesEleves) {
    const uint32_t e = Evaluation(QStringLiteral("Fractions"), FS3A);
    const uint32_t h1 = EvaluationHistorique(QStringLiteral("Ancienne 1"));
    const uint32_t h2 = EvaluationHistorique(QStringLiteral("Ancienne 2"));
    const uint32_t iCourant = Item(e, FS1, 0);
    const uint32_t iH1 = Item(h1, FS1, 0, tGE_EvaluationHistorique);
    const uint32_t iH2 = Item(h2, FS1, 0, tGE_EvaluationHistorique);
    const uint32_t iH2c = Item(h2, 0, FC1, tGE_EvaluationHistorique);

    const uint32_t r1 = Resultat(iH2, FEleve, FAcquis);
    const uint32_t r2 = Resultat(iCourant, FEleve2);
    const uint32_t r3 = Resultat(iCourant, FEleve);
    Resultat(iH1, FEleve2);
    Resultat(iH2c, FEleve);
    EXPECT_THROW(Resultat(iCourant, FEleve), EExceptionCreationImpossible) << "one result per item and student";
    EXPECT_THROW(Resultat(iCourant, 0), EOperationImpossibleCS);
    EXPECT_THROW(Resultat(999, FEleve), EOperationImpossibleCS);
    EXPECT_THROW(FBase.Xi<TXiNiveauDAcquisition>("NiveauDAcquisition").Supprimer(FAcquis), EOperationImpossibleCS);

    EXPECT_EQ(Resultats().ChercherParItemEtEleve(iCourant, FEleve), r3);
    EXPECT_EQ(Resultats().ChercherParItemEtEleve(iH1, FEleve), 0u);
    // By student number, whatever the order of entry.
    ASSERT_LT(FEleve, FEleve2);
    EXPECT_EQ(Vecteur(Resultats().ListerParItem(iCourant)), (V{r3, r2}));
    EXPECT_EQ(Vecteur(Resultats().ListerElevesDeItem(iCourant)), (V{FEleve, FEleve2}));
    EXPECT_TRUE(Resultats().EnsembleElevesDeItem(iCourant).IsEqual({FEleve, FEleve2}));
    EXPECT_EQ(Vecteur(Resultats().ListerParNiveauDAcquisition(FAcquis)), (V{r1}));
    EXPECT_EQ(Resultats().GetNumeroNiveauDAcquisition(999), 0u);

    // Earlier-year items only, and only those the student has a result for.
    EXPECT_EQ(Vecteur(Resultats().ListerItemsHistoriquesDeSousItemPourEleve(FEleve, FS1)), (V{iH2}));
    EXPECT_EQ(Vecteur(Resultats().ListerEvaluationsHistoriquesDeSousItemPourEleve(FEleve, FS1)), (V{h2}));
    EXPECT_EQ(Vecteur(Resultats().ListerEvaluationsHistoriquesDeSousItemPourEleve(FEleve2, FS1)), (V{h1}));
    EXPECT_EQ(Vecteur(Resultats().ListerItemsHistoriquesDeCompetencePourEleve(FEleve, FC1)), (V{iH2c}));
    EXPECT_TRUE(Resultats().ListerItemsHistoriquesDeCompetencePourEleve(FEleve2, FC1).empty());
    EXPECT_TRUE(Resultats().ListerItemsHistoriquesDeSousItemPourEleve(FEleve, 0).empty());
}

TEST_F(ItemsDEvaluation, EvaluationsHistoriques) {
    const uint32_t h1 = EvaluationHistorique(QStringLiteral("B"));
    const uint32_t h2 = EvaluationHistorique(QStringLiteral("A"));
    EXPECT_EQ(Vecteur(H().ListerParIndividu(FDupont, tGI_Professeur)), (V{h2, h1}));
    EXPECT_TRUE(H().EstIndividu(h1, tGI_Professeur, FDupont));
    EXPECT_FALSE(H().EstIndividu(999, tGI_Administratif, 0));
    EXPECT_FALSE(H().EstEvaluationDePersonnel(h1));
    EXPECT_EQ(Vecteur(H().ListerParMatiere(FMaths)), (V{h1, h2}));
    EXPECT_EQ(Vecteur(H().ListerParNiveau(FNiveau)), (V{h1, h2}));
    EXPECT_EQ(H().GetNumeroNiveau(999), 0u);
    EXPECT_TRUE(H().DefinirEstExtraitPourToutes(true));
    EXPECT_TRUE(H().GetEstExtrait(h2));
    EXPECT_TRUE(H().ModifierEstExtrait(h2, false));
    EXPECT_FALSE(H().ModifierEstExtrait(h2, false));

    TypeEvaluationHistorique sansMatiere;
    H().InitialiserArticle(sansMatiere);
    sansMatiere.GenreIndividu = tGI_Professeur;
    sansMatiere.NumeroIndividu = FDupont;
    sansMatiere.NumeroNiveau = FNiveau;
    EXPECT_THROW(H().Creer(sansMatiere), EOperationImpossibleCS) << "the subject is required";
}

} // namespace
} // namespace vsm
