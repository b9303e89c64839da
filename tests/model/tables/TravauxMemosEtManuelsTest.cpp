// Homework models (built-in models unique by origin and locked, labels unique
// per teacher, labels of older files), course memos (one per course and set
// of weeks, lookup by shared weeks), digital textbooks, their licences
// (activation keys, holders checked by kind) and the resources using them.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_IManuel.h"
#include "model/tables/TableAmb_MemoCours.h"
#include "model/tables/TableAmb_ModeleTravailAFaire.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationIManuelProprietaire.h"
#include "model/tables/TableAmb_RelationIManuelRessource.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesDistincts.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using G = TypeGenreRessource;

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    TypeDomaine d;
    for (int32_t s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

class TravauxMemosEtManuels : public ::testing::Test {
protected:
    TravauxMemosEtManuels()
        : FBase(
              TablesAmb(), {{"TParametresContact", nullptr}},
              [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                  AAssoc.Declarer(&TypeInfoTypeGenreRessource,
                                  {ABase.Table("Professeur"), ABase.Table("Groupe"), ABase.Table("Classe"),
                                   ABase.Table("PartieDeClasse"), ABase.Table("Salle")});
                  AAssoc.Declarer(&TypeInfoTypeProprietaireIManuel, {ABase.Table("Professeur"), ABase.Table("Eleve")});
              }) {}

    TXiModeleTravailAFaire& M() { return FBase.Xi<TXiModeleTravailAFaire>("ModeleTravailAFaire"); }
    TXiMemoCours& Memos() { return FBase.Xi<TXiMemoCours>("MemoCours"); }
    TXiIManuel& Manuels() { return FBase.Xi<TXiIManuel>("IManuel"); }
    TXiRelationIManuelProprietaire& Licences() {
        return FBase.Xi<TXiRelationIManuelProprietaire>("RelationIManuelProprietaire");
    }
    TXiRelationIManuelRessource& Ressources() {
        return FBase.Xi<TXiRelationIManuelRessource>("RelationIManuelRessource");
    }

    // An article of another table as it stands in its table, without the checks of its own.
    template <class T>
    uint32_t Article(const char* ATable) {
        return FArticles.Ajouter<T>(FBase.Table(ATable));
    }
    uint32_t Professeur() { return Article<TypeProfesseur>("Professeur"); }
    uint32_t Eleve() { return Article<TypeEleve>("Eleve"); }

    uint32_t Modele(uint32_t AProfesseur, const QString& ALibelle,
                    TypeOrigineCreationModeleTravailAFaire AOrigine = OCMTAF_Utilisateur) {
        TypeModeleTravailAFaire m;
        M().InitialiserArticle(m);
        m.NumeroProfesseur = AProfesseur;
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        return M().Creer(m);
    }
    // The five built-in models a new base holds.
    void ModelesPredefinis() {
        for (int o = OCMTAF_Pre_LeconDuJour; o <= OCMTAF_Pre_Redaction; ++o) {
            const auto origine = TypeOrigineCreationModeleTravailAFaire(o);
            TypeModeleTravailAFaire m;
            M().InitialiserArticle(m);
            m.OrigineCreation = origine;
            m.Libelle = TXiModeleTravailAFaire::LibelleDOrigine(origine);
            m.GenreTAF = TXiModeleTravailAFaire::GenreTAFDOrigine(origine);
            FPredefinis.push_back(M().Creer(m));
        }
    }
    uint32_t Memo(uint32_t ACours, const QString& ALibelle, const TypeDomaine& ADomaine) {
        TypeMemoCours m;
        Memos().InitialiserArticle(m);
        m.NumeroCours = ACours;
        m.Libelle = ALibelle;
        m.Domaine = ADomaine;
        return Memos().Creer(m);
    }
    uint32_t Manuel(uint32_t AProfesseur, const QString& ATitre = QStringLiteral("Mathématiques 4e")) {
        TypeIManuel m;
        Manuels().InitialiserArticle(m);
        m.NumeroProfesseur = AProfesseur;
        m.Titre = ATitre;
        return Manuels().Creer(m);
    }
    uint32_t Licence(uint32_t AManuel, TypeProprietaireIManuel AGenre, uint32_t AProprietaire,
                     const QString& ACle = QString()) {
        TypeRelationIManuelProprietaire l;
        Licences().InitialiserArticle(l);
        l.NumeroIManuel = AManuel;
        l.GenreProprietaire = AGenre;
        l.NumeroProprietaire = AProprietaire;
        l.CleActivation = ACle;
        return Licences().Creer(l);
    }
    uint32_t Lien(uint32_t AManuel, G AGenre, uint32_t ARessource) {
        TypeRelationIManuelRessource r;
        Ressources().InitialiserArticle(r);
        r.NumeroIManuel = AManuel;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        return Ressources().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    essai::TArticlesDistincts FArticles;
    std::vector<uint32_t> FPredefinis;
};

// --- Homework models

TEST_F(TravauxMemosEtManuels, NouveauxArticles) {
    TypeModeleTravailAFaire m;
    m.OrigineCreation = OCMTAF_Pre_Chapitre;
    m.Libelle = QStringLiteral("reste");
    m.GenreTAF = G2_AFaire;
    M().InitialiserArticle(m);
    EXPECT_EQ(m.OrigineCreation, OCMTAF_Utilisateur);
    EXPECT_TRUE(m.Libelle.isEmpty());
    EXPECT_EQ(m.GenreTAF, G0_Tous);

    TypeIManuel i;
    i.Statut = 7;
    i.Titre = QStringLiteral("reste");
    Manuels().InitialiserArticle(i);
    EXPECT_EQ(i.Statut, 0);
    EXPECT_TRUE(i.Titre.isEmpty());

    TypeRelationIManuelProprietaire l;
    l.DateFinValidite = 46000;
    l.CleActivation = QStringLiteral("reste");
    Licences().InitialiserArticle(l);
    EXPECT_EQ(l.Statut, 4);
    EXPECT_EQ(l.DateFinValidite, 0);
    EXPECT_TRUE(l.CleActivation.isEmpty());
}

TEST_F(TravauxMemosEtManuels, LibellesUniquesParProfesseur) {
    ModelesPredefinis();
    const uint32_t dupont = Professeur(), durand = Professeur();
    Modele(dupont, QStringLiteral("Fiche"));
    EXPECT_NE(Modele(durand, QStringLiteral("Fiche")), 0u);
    EXPECT_THROW(Modele(dupont, QStringLiteral("Fiche")), EExceptionCreationImpossible);
    // A teacher's model may take a built-in model's label; a second shared one may not.
    EXPECT_NE(Modele(dupont, QStringLiteral("Révisions")), 0u);
    EXPECT_THROW(Modele(0, QStringLiteral("Révisions")), EExceptionCreationImpossible);
    // A second built-in model of one kind, whatever its label.
    EXPECT_THROW(Modele(0, QStringLiteral("Autre chapitre"), OCMTAF_Pre_Chapitre), EExceptionCreationImpossible);
    EXPECT_THROW(Modele(Professeur() + 1, QStringLiteral("Sans professeur")), EExceptionReferencementInvalide);
}

TEST_F(TravauxMemosEtManuels, ModelesPredefinisParOrigineEtVerrouilles) {
    const uint32_t dupont = Professeur();
    EXPECT_EQ(M().GetNumeroParOrigine(OCMTAF_Pre_Revision), 0u);
    ModelesPredefinis();
    const uint32_t propre = Modele(dupont, QStringLiteral("Fiche"));
    for (int o = OCMTAF_Pre_LeconDuJour; o <= OCMTAF_Pre_Redaction; ++o) {
        const uint32_t n = M().GetNumeroParOrigine(TypeOrigineCreationModeleTravailAFaire(o));
        EXPECT_EQ(n, FPredefinis[o - 1]) << o;
        EXPECT_FALSE(M().EstModifiable(n)) << o;
        EXPECT_FALSE(M().EstSupprimable(n)) << o;
    }
    EXPECT_EQ(M().GetNumeroParOrigine(OCMTAF_Utilisateur), 0u);
    EXPECT_TRUE(M().EstModifiable(propre));
    EXPECT_TRUE(M().EstSupprimable(propre));
    EXPECT_FALSE(M().EstModifiable(propre + 100));
    EXPECT_FALSE(M().EstSupprimable(propre + 100));
    EXPECT_EQ(M().GetGenreTAF(FPredefinis[3]), G2_AFaire);
    EXPECT_EQ(M().GetGenreTAF(FPredefinis[0]), G1_AApprendre);
}

TEST_F(TravauxMemosEtManuels, ModelesDUnProfesseurParLibelle) {
    const uint32_t dupont = Professeur(), durand = Professeur();
    const uint32_t z = Modele(dupont, QStringLiteral("Zoologie"));
    const uint32_t a = Modele(dupont, QStringLiteral("Algèbre"));
    Modele(durand, QStringLiteral("Bilan"));
    ModelesPredefinis();
    TCardinalDynArray numeros;
    M().GetNumerosParNumeroProfesseur(dupont, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, z}));
    M().GetNumerosParNumeroProfesseur(0, numeros);
    EXPECT_EQ(Vecteur(numeros).size(), 5u);
    M().GetNumerosParNumeroProfesseur(durand + 1, numeros);
    EXPECT_TRUE(Vecteur(numeros).empty());
    EXPECT_EQ(M().GetNumeroParProfesseurEtLibelle(dupont, QStringLiteral("Algèbre")), a);
    EXPECT_EQ(M().GetNumeroParProfesseurEtLibelle(durand, QStringLiteral("Algèbre")), 0u);
}

TEST_F(TravauxMemosEtManuels, OrigineParLibelle) {
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationModeleTravailAFaire Origine;
    } cas[] = {
        {u"Leçon du jour", OCMTAF_Pre_LeconDuJour}, {u"Révisions", OCMTAF_Pre_Revision},
        {u"Chapitre", OCMTAF_Pre_Chapitre},         {u"Exercices n°", OCMTAF_Pre_Exercices},
        {u"Rédaction", OCMTAF_Pre_Redaction},       {u"révisions", OCMTAF_Pre_Revision},
        {u"LEÇON DU JOUR", OCMTAF_Pre_LeconDuJour}, {u"Révision", OCMTAF_Utilisateur},
        {u"Révisions du soir", OCMTAF_Utilisateur}, {u" Chapitre", OCMTAF_Utilisateur},
        {u"Chapitre ", OCMTAF_Utilisateur},         {u"Exercices", OCMTAF_Utilisateur},
        {u"Revisions", OCMTAF_Utilisateur},         {u"", OCMTAF_Utilisateur},
    };
    for (const auto& c : cas) {
        const QString libelle = QString::fromUtf16(c.Libelle);
        EXPECT_EQ(TXiModeleTravailAFaire::OrigineParLibelle(libelle), c.Origine) << libelle.toStdString();
    }
}

// --- Course memos

TEST_F(TravauxMemosEtManuels, MemosDUnCours) {
    const uint32_t maths = Article<TypeCours>("Cours"), anglais = Article<TypeCours>("Cours");
    const uint32_t rentree = Memo(maths, QStringLiteral("Rentrée"), Semaines({1, 2, 3}));
    const uint32_t calculatrice = Memo(maths, QStringLiteral("Calculatrice"), Semaines({10, 11}));
    const uint32_t sortie = Memo(maths, QStringLiteral("Sortie"), Semaines({20}));
    const uint32_t oral = Memo(anglais, QStringLiteral("Oral"), Semaines({1, 10, 20}));
    EXPECT_THROW(Memo(maths, QStringLiteral("Autre texte"), Semaines({1, 2, 3})), EExceptionCreationImpossible);
    EXPECT_THROW(Memo(0, QStringLiteral("Sans cours"), Semaines({5})), EExceptionReferencementInvalide);
    const uint32_t rappel = Memo(maths, QStringLiteral("Rentrée"), Semaines({1, 2})); // same text, other weeks

    TCardinalDynArray numeros;
    Memos().GetNumerosParNumeroCours(anglais, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{oral}));
    Memos().GetNumerosParNumeroCours(maths, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{calculatrice, rentree, rappel, sortie}));

    const struct {
        TypeDomaine Demande;
        std::vector<uint32_t> Attendus;
    } cas[] = {
        {Semaines({3}), {rentree}},
        {Semaines({2, 11, 20}), {rentree, calculatrice, sortie, rappel}},
        {Semaines({4, 5, 12}), {}},
        {TypeDomaine(), {}},
        {DomaineIntervalle(1, 52), {rentree, calculatrice, sortie, rappel}},
    };
    for (const auto& c : cas) {
        Memos().GetNumerosParCoursEtDomaine(maths, c.Demande, numeros);
        EXPECT_EQ(Vecteur(numeros), c.Attendus) << c.Demande.ToString().toStdString();
    }
    Memos().GetNumerosParCoursEtDomaine(anglais + 1, DomaineIntervalle(1, 52), numeros);
    EXPECT_TRUE(Vecteur(numeros).empty());
}

// --- Textbooks, licences, resources

TEST_F(TravauxMemosEtManuels, ManuelsDUnProfesseur) {
    const uint32_t dupont = Professeur(), durand = Professeur();
    const uint32_t a = Manuel(dupont), b = Manuel(durand), c = Manuel(dupont, QStringLiteral("Physique"));
    EXPECT_THROW(Manuel(0), EExceptionReferencementInvalide);
    TCardinalDynArray numeros;
    Manuels().GetNumerosParNumeroProfesseur(dupont, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, c}));
    Manuels().GetNumerosParNumeroProfesseur(durand, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{b}));
    EXPECT_THROW(FBase.Table("Professeur")->Supprimer(dupont), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TravauxMemosEtManuels, LicencesEtClesDActivation) {
    const uint32_t dupont = Professeur(), durand = Professeur(), martin = Eleve();
    const uint32_t maths = Manuel(dupont), physique = Manuel(dupont, QStringLiteral("Physique"));
    const uint32_t prof = Licence(maths, PIM_Professeur, dupont, QStringLiteral("K-1"));
    const uint32_t eleve = Licence(maths, PIM_Eleve, martin, QStringLiteral("K-2"));
    // The same key on another textbook, or the same holder twice for one textbook.
    EXPECT_THROW(Licence(physique, PIM_Eleve, martin, QStringLiteral("K-1")), EExceptionCreationImpossible);
    EXPECT_THROW(Licence(maths, PIM_Eleve, martin, QStringLiteral("K-3")), EExceptionCreationImpossible);
    EXPECT_EQ(Licences().GetNumeroParCleActivation(QStringLiteral("K-2")), eleve);
    EXPECT_EQ(Licences().GetNumeroParCleActivation(QStringLiteral("K-9")), 0u);
    EXPECT_EQ(Licences().GetNumeroParManuelProprietaire(maths, PIM_Professeur, dupont), prof);
    EXPECT_EQ(Licences().GetNumeroParManuelProprietaire(maths, PIM_Eleve, martin), eleve);
    EXPECT_EQ(Licences().GetNumeroParManuelProprietaire(maths, PIM_Professeur, durand), 0u);
    EXPECT_EQ(Licences().GetNumeroParManuelProprietaire(physique, PIM_Eleve, martin), 0u);

    // Licences still waiting for their key: several may, and no key finds them.
    const uint32_t attente1 = Licence(physique, PIM_Eleve, martin);
    const uint32_t attente2 = Licence(physique, PIM_Professeur, dupont);
    EXPECT_NE(attente1, attente2);
    EXPECT_EQ(Licences().GetNumeroParCleActivation(QString()), 0u);
    // Once handed out, the key is held like any other.
    TypeRelationIManuelProprietaire l;
    Licences().LireArticle(attente1, l);
    l.CleActivation = QStringLiteral("K-2");
    EXPECT_THROW(Licences().Modifier(attente1, l), EExceptionModificationImpossible);
    l.CleActivation = QStringLiteral("K-4");
    Licences().Modifier(attente1, l);
    EXPECT_EQ(Licences().GetNumeroParCleActivation(QStringLiteral("K-4")), attente1);

    TCardinalDynArray numeros;
    Licences().GetNumerosParNumeroIManuel(maths, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{prof, eleve}));
    EXPECT_THROW(Manuels().Supprimer(maths), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TravauxMemosEtManuels, TitulairesSelonLeurGenre) {
    // Teacher 1 and student 1 share a number; the kind tells them apart.
    const uint32_t dupont = Professeur(), martin = Eleve();
    ASSERT_EQ(dupont, martin);
    const uint32_t seulEleve = Eleve();
    const uint32_t maths = Manuel(dupont), physique = Manuel(dupont, QStringLiteral("Physique"));
    const uint32_t a = Licence(maths, PIM_Eleve, martin), b = Licence(physique, PIM_Eleve, martin);
    const uint32_t c = Licence(maths, PIM_Professeur, dupont);
    EXPECT_THROW(Licence(maths, PIM_Professeur, seulEleve), EExceptionReferencementInvalide);
    EXPECT_THROW(Licence(maths, PIM_Eleve, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Licence(0, PIM_Eleve, seulEleve), EExceptionReferencementInvalide);
    TCardinalDynArray numeros;
    Licences().GetNumerosParProprietaire(martin, PIM_Eleve, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, b}));
    Licences().GetNumerosParProprietaire(dupont, PIM_Professeur, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{c}));
    EXPECT_THROW(FBase.Table("Eleve")->Supprimer(martin), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TravauxMemosEtManuels, RessourcesDUnManuel) {
    const uint32_t dupont = Professeur();
    const uint32_t maths = Manuel(dupont), physique = Manuel(dupont, QStringLiteral("Physique"));
    Article<TypeClasse>("Classe");
    const uint32_t quatriemeA = Article<TypeClasse>("Classe");
    const uint32_t latinistes = Article<TypeGroupe>("Groupe");
    const uint32_t l1 = Lien(physique, G::Classe, quatriemeA);
    const uint32_t l2 = Lien(maths, G::Groupe, latinistes);
    const uint32_t l3 = Lien(maths, G::Classe, quatriemeA);
    const uint32_t l4 = Lien(maths, G::Professeur, dupont);
    EXPECT_THROW(Lien(maths, G::Classe, quatriemeA), EExceptionCreationImpossible);
    EXPECT_THROW(Lien(maths, G::Groupe, latinistes + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Lien(maths, G::Salle, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Lien(maths, G::Classe, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(Ressources().GetNumeroParManuelRessource(maths, G::Classe, quatriemeA), l3);
    EXPECT_EQ(Ressources().GetNumeroParManuelRessource(maths, G::Groupe, quatriemeA), 0u);
    TCardinalDynArray numeros;
    Ressources().GetNumerosParRessource(quatriemeA, G::Classe, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{l1, l3}));
    Ressources().GetNumerosParRessource(quatriemeA, G::Groupe, numeros);
    EXPECT_TRUE(Vecteur(numeros).empty());
    // By kind (teacher, group, class), then resource.
    Ressources().GetNumerosParNumeroIManuel(maths, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{l4, l2, l3}));
    EXPECT_THROW(FBase.Table("Groupe")->Supprimer(latinistes), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
