// What imports leave in a base and the teachers' AHE items: import reports by
// name and date and the presence of their content file, the order of the
// automatic-import log, correspondences unique per labels and kind and
// checked by ident in the table of their kind, and AHE items per teacher.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Correspondance.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationProfAHE.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableCP_RapportDImport.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

class ImportsEtAHE : public ::testing::Test {
protected:
    ImportsEtAHE()
        : FBase(TablesAmb(), {{"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    // Until the school base declares it.
                    AAssoc.Declarer(&TypeInfoTypeCorrespondanceRessourceTev,
                                    {ABase.Table("Matiere"), ABase.Table("Professeur"), ABase.Table("Classe"),
                                     ABase.Table("Groupe")});
                }) {}

    TXiRapportDImport& R() { return FBase.Xi<TXiRapportDImport>("RapportDImport"); }
    TXiFichierExterne& F() { return FBase.Xi<TXiFichierExterne>("FichierExterne"); }
    TXiSourceImportAuto& SIA() { return FBase.Xi<TXiSourceImportAuto>("SourceImportAuto"); }
    TXiCorrespondance& C() { return FBase.Xi<TXiCorrespondance>("Correspondance"); }
    TXiAHE& AHE() { return FBase.Xi<TXiAHE>("AHE"); }
    TXiRelationProfAHE& RP() { return FBase.Xi<TXiRelationProfAHE>("RelationProfAHE"); }

    // An article added raw with a fresh ident: what its own table requires is not the subject here.
    template <class T>
    uint32_t Brut(const char* ATable, uint32_t* AIdent = nullptr) {
        T a;
        a.Ident = ++FIdents;
        // Distinct names: a table may refuse a second article of the same name.
        const QString nom = QStringLiteral("A%1").arg(a.Ident);
        if constexpr (requires { a.Nom; })
            a.Nom = nom;
        if constexpr (requires { a.Libelle; })
            a.Libelle = nom;
        if constexpr (requires { a.NomTEV; })
            a.NomTEV = a.NomKORVANE = nom;
        if (AIdent)
            *AIdent = a.Ident;
        return FBase.Table(ATable)->AjouterArticle(&a);
    }
    uint32_t Fichier(uint32_t AGenre, const QString& AChemin) {
        TypeFichierExterne f;
        F().InitialiserArticle(f);
        f.Genre = AGenre;
        f.CheminRelatif = AChemin;
        return F().Creer(f);
    }
    uint32_t Rapport(const QString& ALibelle, TDateTime ADate, uint32_t AFichier = 0) {
        TypeRapportDImport r;
        R().InitialiserArticle(r);
        r.Libelle = ALibelle;
        r.Date = ADate;
        r.NumeroFichierExterne = AFichier;
        return R().Creer(r);
    }
    uint32_t Execution(const QString& ADonnees, bool ASansErreur, TDateTime ADate) {
        TypeSourceImportAuto s;
        SIA().InitialiserArticle(s);
        s.TypeDonnees = ADonnees;
        s.SansErreur = ASansErreur;
        s.DateDImport = ADate;
        return SIA().Creer(s);
    }
    uint32_t Correspondance(TypeCorrespondanceRessourceTev AGenre, uint32_t AIdent, const QString& ALibelle1,
                            const QString& ALibelle2 = QString()) {
        TypeCorrespondance c;
        C().InitialiserArticle(c);
        c.Genre = AGenre;
        c.IdentKOR = AIdent;
        c.Libelle1Tev = ALibelle1;
        c.Libelle2Tev = ALibelle2;
        return C().Creer(c);
    }
    uint32_t Item(const QString& ACode, const QString& ALibelle) {
        TypeAHE a;
        AHE().InitialiserArticle(a);
        a.Code = ACode;
        a.Libelle = ALibelle;
        a.Genre = TypeGenreAHE::Academie;
        return AHE().Creer(a);
    }
    uint32_t Relation(uint32_t AProfesseur, uint32_t AAHE) {
        TypeRelationProfAHE r;
        RP().InitialiserArticle(r);
        r.NumeroProfesseur = AProfesseur;
        r.NumeroAHE = AAHE;
        return RP().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    // Idents far from article numbers, so a number taken for an ident shows.
    uint32_t FIdents = 100;
};

// --- Import reports

TEST_F(ImportsEtAHE, RapportsDuMemeNom) {
    EXPECT_EQ(TXiRapportDImport::NomFichierRapport(QStringLiteral("Import du 3 mars")),
              QStringLiteral("Import du 3 mars.xml"));
    EXPECT_EQ(R().ChercherParLibelle(QStringLiteral("Import")), 0u);
    Rapport(QStringLiteral("Import"), 300);
    const uint32_t ancien = Rapport(QStringLiteral("Import"), 100);
    Rapport(QStringLiteral("Import B"), 50);
    EXPECT_EQ(R().ChercherParLibelle(QStringLiteral("Import")), ancien);
    EXPECT_EQ(R().ChercherParLibelle(QStringLiteral("Impor")), 0u);
}

TEST_F(ImportsEtAHE, PresenceDuFichierDeRapport) {
    const uint32_t genre = TXiRapportDImport::GenreFichierRapport;
    const uint32_t bilan = Fichier(genre, QStringLiteral("Bilan.xml"));
    const uint32_t ailleursWin = Fichier(3, QStringLiteral("C:\\import\\Bilan.xml"));
    const uint32_t ailleursUnix = Fichier(3, QStringLiteral("import/Bilan.xml"));
    const uint32_t seul = Fichier(3, QStringLiteral("Seul.xml"));
    const struct {
        const char* Cas;
        uint32_t Rapport;
        bool Present;
    } cas[] = {
        {"its own content file", Rapport(QStringLiteral("a"), 1, bilan), true},
        {"a file named alike, backslashes", Rapport(QStringLiteral("b"), 1, ailleursWin), true},
        {"a file named alike, slashes", Rapport(QStringLiteral("c"), 1, ailleursUnix), true},
        {"no report content of that name", Rapport(QStringLiteral("d"), 1, seul), false},
        {"no file", Rapport(QStringLiteral("e"), 1), false},
        {"no report", 999, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(R().FichierRapportPresent(c.Rapport), c.Present) << c.Cas;
}

TEST_F(ImportsEtAHE, RapportDontLeFichierAEteRetire) {
    const uint32_t fichier = Fichier(TXiRapportDImport::GenreFichierRapport, QStringLiteral("R.xml"));
    const uint32_t rapport = Rapport(QStringLiteral("R"), 1, fichier);
    EXPECT_TRUE(R().FichierRapportPresent(rapport));
    EXPECT_THROW(F().Supprimer(fichier), EExceptionReferencementArticleSurSuppression);
    TypeRapportDImport r;
    R().LireArticle(rapport, r);
    r.NumeroFichierExterne = 0;
    R().Modifier(rapport, r);
    F().Supprimer(fichier);
    EXPECT_FALSE(R().FichierRapportPresent(rapport));
    r.NumeroFichierExterne = fichier;
    EXPECT_THROW(R().Modifier(rapport, r), EExceptionReferencementInvalide);
}

// --- Automatic imports

TEST_F(ImportsEtAHE, JournalDesImportsAutomatiques) {
    const uint32_t ok1 = Execution(QStringLiteral("Eleves"), true, 100);
    const uint32_t ko1 = Execution(QStringLiteral("Eleves"), false, 150);
    const uint32_t ok2 = Execution(QStringLiteral("Eleves"), true, 300);
    const uint32_t ko2 = Execution(QStringLiteral("Eleves"), false, 200);
    const uint32_t autre = Execution(QStringLiteral("Absences"), true, 100);
    // The same instant with the other result, or for another kind, is another run.
    const uint32_t meme = Execution(QStringLiteral("Eleves"), false, 300);
    EXPECT_THROW(Execution(QStringLiteral("Eleves"), true, 300), EExceptionCreationImpossible);
    EXPECT_EQ(Vecteur(SIA().IndexDonneesResultatDate()->Numeros()), (V{autre, meme, ko2, ko1, ok2, ok1}));
}

// --- Correspondences

TEST_F(ImportsEtAHE, CorrespondancesUniquesParGenre) {
    uint32_t prof = 0, classe = 0, prof2 = 0;
    Brut<TypeProfesseur>("Professeur", &prof);
    Brut<TypeClasse>("Classe", &classe);
    Brut<TypeProfesseur>("Professeur", &prof2);
    const uint32_t p = Correspondance(ProfTev, prof, QStringLiteral("MARTIN"), QStringLiteral("Jean"));
    const uint32_t c = Correspondance(ClasseTev, classe, QStringLiteral("MARTIN"), QStringLiteral("Jean"));
    EXPECT_NE(p, c);
    EXPECT_THROW(Correspondance(ProfTev, prof2, QStringLiteral("MARTIN"), QStringLiteral("Jean")),
                 EExceptionCreationImpossible);
    EXPECT_EQ(C().GetNumeroParLibelles(QStringLiteral("MARTIN"), QStringLiteral("Jean"), ClasseTev), c);
    const uint32_t p2 = Correspondance(ProfTev, prof, QStringLiteral("MARTIN J."));
    TCardinalDynArray n;
    C().ListerParRessource(ProfTev, prof, n);
    EXPECT_EQ(Vecteur(n), (V{p, p2}));
    C().ListerParRessource(ClasseTev, prof, n);
    EXPECT_TRUE(n.empty());
}

TEST_F(ImportsEtAHE, CorrespondanceVersUneRessourceDeSonGenre) {
    uint32_t prof = 0, classe = 0, matiere = 0, groupe = 0;
    const uint32_t numeroProf = Brut<TypeProfesseur>("Professeur", &prof);
    Brut<TypeClasse>("Classe", &classe);
    Brut<TypeMatiere>("Matiere", &matiere);
    Brut<TypeGroupe>("Groupe", &groupe);
    ASSERT_NE(numeroProf, prof);
    const struct {
        const char* Cas;
        TypeCorrespondanceRessourceTev Genre;
        uint32_t Ident;
        bool Accepte;
    } cas[] = {
        {"teacher", ProfTev, prof, true},       {"class", ClasseTev, classe, true},
        {"subject", MatiereTev, matiere, true}, {"group", GroupeTev, groupe, true},
        {"a class ident as a teacher", ProfTev, classe, false},
        {"a teacher's article number", ProfTev, numeroProf, false},
        {"none", ProfTev, 0, false},
    };
    int i = 0;
    for (const auto& c : cas) {
        const QString libelle = QString::number(++i);
        if (c.Accepte)
            EXPECT_NE(Correspondance(c.Genre, c.Ident, libelle), 0u) << c.Cas;
        else
            EXPECT_THROW(Correspondance(c.Genre, c.Ident, libelle), EExceptionReferencementInvalide) << c.Cas;
    }
}

// --- AHE

TEST_F(ImportsEtAHE, ItemsEtRelationsDesProfesseurs) {
    const uint32_t a = Item(QStringLiteral("A1"), QStringLiteral("Tutorat"));
    EXPECT_NE(Item(QStringLiteral("A2"), QStringLiteral("Tutorat")), 0u);
    EXPECT_THROW(Item(QStringLiteral("A1"), QStringLiteral("Tutorat")), EExceptionCreationImpossible);
    const uint32_t b = Item(QStringLiteral("B"), QStringLiteral("Coordination"));
    const uint32_t dupont = Brut<TypeProfesseur>("Professeur");
    const uint32_t durand = Brut<TypeProfesseur>("Professeur");

    const uint32_t db = Relation(dupont, b);
    const uint32_t da = Relation(dupont, a);
    const uint32_t ra = Relation(durand, a);
    EXPECT_THROW(Relation(dupont, a), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(dupont, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(0, a), EExceptionReferencementInvalide);

    TCardinalDynArray n;
    RP().ListerParProfesseur(dupont, n);
    EXPECT_EQ(Vecteur(n), (V{da, db}));
    RP().ListerParAHE(a, n);
    EXPECT_EQ(Vecteur(n), (V{da, ra}));
    EXPECT_THROW(AHE().Supprimer(a), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ImportsEtAHE, PasDItemPourLeProfesseurParDefaut) {
    const uint32_t a = Item(QStringLiteral("A"), QStringLiteral("Tutorat"));
    const uint32_t parDefaut = Brut<TypeProfesseur>("Professeur");
    FBase.Xi<TXiProfesseur>("Professeur").SetNumeroProfesseurParDefaut(parDefaut);
    // As a base opens: the built-in articles, then the forbidden values.
    RP().DeclarerValeursInterdites();
    EXPECT_THROW(Relation(parDefaut, a), EExceptionReferencementInvalide);
    EXPECT_NE(Relation(Brut<TypeProfesseur>("Professeur"), a), 0u);
}

} // namespace
} // namespace vsm
